/*
 * Turns JSON values into typed fields and back, for single values and for records described by a
 * ClassInfo. The detail readers check a value's kind and range, report a failure to the
 * ReadContext and return false; the field types call them and assign their target only after
 * success, so a refused value leaves the field as it was. Records loop over their fields and hand
 * each one to its own FieldType, so nested records and lists recurse through the same functions.
 * The context also carries the path of the element being read, and each push needs its matching
 * pop before the next element.
 */
#include "platform/core/field_types.hpp"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace sitework::core {

std::string describe_object(const Object* object) {
  if (!object) return "null";
  const std::string cls = object->class_info() ? object->class_info()->name() : "Object";
  // A component is described by the object that holds it: a Light on an object named Door gives
  // "Door (Light)", while the object itself gives just "Door".
  if (const auto* c = dynamic_cast<const Component*>(object))
    return fmt::format("{} ({})", c->game_object().name(), cls);
  if (const auto* go = dynamic_cast<const GameObject*>(object)) return go->name();
  return fmt::format("{} ({})", object->name(), cls);
}

namespace detail {

std::string json_kind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float: return "a number";
    // Signed and unsigned integers are separate kinds in nlohmann::json, and both end up here.
    default: return "a whole number";
  }
}

// The bool field type passes the field itself as out, so out must stay untouched when the value is
// refused.
bool read_bool(const Json& j, ReadContext& ctx, bool& out) {
  if (!j.is_boolean()) {
    ctx.error("expected true or false, found " + json_kind(j));
    return false;
  }
  out = j.get<bool>();
  return true;
}

bool read_int(const Json& j, ReadContext& ctx, long long& out, long long lo, long long hi) {
  if (j.is_number_integer()) {
    // This check has to come before the conversion to long long: 18446744073709551615 would turn
    // into -1 there and pass the range test below.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(hi)) {
      ctx.error("whole number out of range");
      return false;
    }
    const long long v = j.get<long long>();
    if (v < lo || v > hi) {
      ctx.error(fmt::format("whole number {} out of range {}..{}", v, lo, hi));
      return false;
    }
    out = v;
    return true;
  }
  // A whole number written with a point or exponent is accepted, so 1e3 reads as 1000, while 2.5
  // falls through to the error at the end.
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // `hi + 1.0` rather than `hi`: the largest long long rounds up to 2^63 as a double, and 2^63
    // itself does not fit.
    if (std::floor(d) == d && d >= static_cast<double>(lo) && d < static_cast<double>(hi) + 1.0) {
      out = static_cast<long long>(d);
      return true;
    }
  }
  ctx.error("expected a whole number, found " + json_kind(j));
  return false;
}

bool read_float(const Json& j, ReadContext& ctx, double& out) {
  if (!j.is_number()) {
    ctx.error("expected a number, found " + json_kind(j));
    return false;
  }
  // out is overwritten before the finite check, so callers pass a local variable and copy it only
  // when this returns true.
  out = j.get<double>();
  if (!std::isfinite(out)) {
    ctx.error("number is not finite");
    return false;
  }
  return true;
}

bool read_float(const Json& j, ReadContext& ctx, float& out) {
  double wide = 0;
  if (!read_float(j, ctx, wide)) return false;
  // 1e39 is finite as a double and gets through the call above, yet has no float value.
  if (std::abs(wide) > static_cast<double>(std::numeric_limits<float>::max())) {
    ctx.error(fmt::format("the number {} is beyond the range of a float (about 3.4e38)", wide));
    return false;
  }
  out = static_cast<float>(wide);
  return true;
}

// Elements before a failing one are already written to out, so callers read into a local array and
// build their value only on success.
bool read_floats(const Json& j, ReadContext& ctx, float* out, std::size_t n, const char* what) {
  if (!j.is_array() || j.size() != n) {
    ctx.error(fmt::format("expected {} as a list of {} numbers, found {}", what, n, json_kind(j)));
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!j[i].is_number() || !std::isfinite(j[i].get<double>())) {
      ctx.error(
          fmt::format("expected {} as a list of {} numbers, element {} is {}", what, n, i, json_kind(j[i])));
      return false;
    }
    // The path part makes a range error name its element, such as "[2]"; the pop comes before the
    // early return so that the path stays balanced on failure too.
    ctx.push_path("[" + std::to_string(i) + "]");
    const bool fits = read_float(j[i], ctx, out[i]);
    ctx.pop_path();
    if (!fits) return false;
  }
  return true;
}

}  // namespace detail

void FieldTypeImpl<std::string>::read(void* v, const Json& j, ReadContext& ctx) const {
  if (!j.is_string()) {
    ctx.error("expected a string, found " + detail::json_kind(j));
    return;
  }
  *static_cast<std::string*>(v) = j.get<std::string>();
}

void FieldTypeImpl<Vec2>::read(void* v, const Json& j, ReadContext& ctx) const {
  float f[2];
  if (detail::read_floats(j, ctx, f, 2, "a vector2")) *static_cast<Vec2*>(v) = {f[0], f[1]};
}
Json FieldTypeImpl<Vec2>::write(const void* v) const {
  const Vec2& x = *static_cast<const Vec2*>(v);
  return Json::array({x.x, x.y});
}

void FieldTypeImpl<Vec3>::read(void* v, const Json& j, ReadContext& ctx) const {
  float f[3];
  if (detail::read_floats(j, ctx, f, 3, "a vector3")) *static_cast<Vec3*>(v) = {f[0], f[1], f[2]};
}
Json FieldTypeImpl<Vec3>::write(const void* v) const {
  const Vec3& x = *static_cast<const Vec3*>(v);
  return Json::array({x.x, x.y, x.z});
}

void FieldTypeImpl<Vec4>::read(void* v, const Json& j, ReadContext& ctx) const {
  float f[4];
  if (detail::read_floats(j, ctx, f, 4, "a vector4")) *static_cast<Vec4*>(v) = {f[0], f[1], f[2], f[3]};
}
Json FieldTypeImpl<Vec4>::write(const void* v) const {
  const Vec4& x = *static_cast<const Vec4*>(v);
  return Json::array({x.x, x.y, x.z, x.w});
}

void FieldTypeImpl<Quat>::read(void* v, const Json& j, ReadContext& ctx) const {
  // The element count chooses the form: four numbers are a quaternion, and anything else is tried
  // as three Euler angles, whose reader reports the wrong shape.
  if (j.is_array() && j.size() == 4) {
    float f[4];
    if (detail::read_floats(j, ctx, f, 4, "a quaternion")) {
      // The JSON order is x, y, z, w, but this constructor takes w first.
      const Quat q(f[3], f[0], f[1], f[2]);
      const float length = glm::length(q);
      if (length < 1e-6f) {
        ctx.error("a quaternion of length zero is not a rotation");
        return;
      }
      // Its length overflows: normalised, it would be no rotation at all.
      if (!std::isfinite(length)) {
        ctx.error("a quaternion this long is not a rotation");
        return;
      }
      *static_cast<Quat*>(v) = glm::normalize(q);
    }
    // Ends the quaternion case even after a failure; going on would report the same value a second
    // time as bad Euler angles.
    return;
  }
  float f[3];
  if (detail::read_floats(j, ctx, f, 3, "a rotation (Euler angles in degrees)"))
    *static_cast<Quat*>(v) = euler_to_quat({f[0], f[1], f[2]});
}
// Writes three angles whichever form was read, so a quaternion given as four numbers does not come
// back as four.
Json FieldTypeImpl<Quat>::write(const void* v) const {
  const Vec3 e = quat_to_euler(*static_cast<const Quat*>(v));
  return Json::array({e.x, e.y, e.z});
}

void FieldTypeImpl<Color>::read(void* v, const Json& j, ReadContext& ctx) const {
  Color& c = *static_cast<Color*>(v);
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // Checking every character after the '#' means std::stoi below sees only pairs of hex digits,
    // so it cannot throw or accept a sign or space.
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) {
      ctx.error("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
      return;
    }
    // "#FF8000" gives FF = 255/255 = 1, 80 = 128/255, about 0.502, and 00 = 0; with seven
    // characters there is no alpha pair, so alpha is 1.
    const auto channel = [&](std::size_t at) {
      return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    c = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  if (j.is_array() && j.size() == 3) {
    float f[3];
    if (detail::read_floats(j, ctx, f, 3, "a colour")) c = {f[0], f[1], f[2], 1.0f};
    return;
  }
  float f[4];
  if (detail::read_floats(j, ctx, f, 4, "a colour")) c = {f[0], f[1], f[2], f[3]};
}
Json FieldTypeImpl<Color>::write(const void* v) const {
  const Color& c = *static_cast<const Color*>(v);
  return Json::array({c.r, c.g, c.b, c.a});
}

void read_record(const ClassInfo& info, void* record, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.error("expected " + info.name() + " as an object of fields, found " + detail::json_kind(j));
    return;
  }
  // The loop follows the JSON keys, not the class's fields: a field the JSON leaves out keeps its
  // present value, and an unknown key is reported without stopping the rest.
  for (const auto& [key, value] : j.items()) {
    const FieldInfo* f = info.find_field(key);
    if (!f) {
      ctx.push_path(key);
      ctx.error(info.name() + " has no field \"" + key + "\"");
      ctx.pop_path();
      continue;
    }
    ctx.push_path(key);
    f->type->read(f->address(record), value, ctx);
    ctx.pop_path();
  }
}

Json write_record(const ClassInfo& info, const void* record) {
  Json out = Json::object();
  // The const_cast is there because address() is given a mutable pointer; write() takes the field
  // as const.
  for (const FieldInfo& f : info.fields()) out[f.name] = f.type->write(f.address(const_cast<void*>(record)));
  return out;
}

// Both records must be of the class that info describes, since the same field addresses are
// applied to each. Passing ctx down lets reference fields, even inside lists and nested records,
// point at the copies.
void copy_record(const ClassInfo& info, void* dst, const void* src, const CopyContext& ctx) {
  for (const FieldInfo& f : info.fields())
    f.type->copy(f.address(dst), f.address(const_cast<void*>(src)), ctx);
}

}  // namespace sitework::core
