#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/class_registry.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"

namespace sitework::core {

using Json = nlohmann::json;

// What a reference field may point at, and how to take that from a scene object.
struct RefTarget {
  enum class Kind { GameObject, Component, Asset };
  Kind kind;
  std::type_index type;
  std::string type_name;
  // Picks the target from an object (its transform, its first component of the type); null if none.
  Object* (*from_object)(GameObject&) = nullptr;
  bool (*accepts)(Object&) = nullptr;
};

// Reading content: resolves references and collects errors for the field being read.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  virtual void error(std::string message) = 0;
  // Null (with an error reported) when the reference does not resolve; null without an error for
  // an explicit null.
  virtual Object* resolve(const Json& value, const RefTarget& target) = 0;
  // Entering an element of a list or a field of a record, for the error's place.
  virtual void push_path(std::string part) = 0;
  virtual void pop_path() = 0;
};

// Copying: references into the copied tree point at the copies.
class CopyContext {
 public:
  virtual ~CopyContext() = default;
  virtual Object* remap(Object* original) const = 0;
};

class FieldType {
 public:
  virtual ~FieldType() = default;
  virtual std::string name() const = 0;
  virtual void read(void* value, const Json& text, ReadContext& ctx) const = 0;
  virtual Json write(const void* value) const = 0;
  virtual void copy(void* dst, const void* src, const CopyContext& ctx) const = 0;
};

// A short description of an object for inspection output: "Name" or "Name (Class)".
std::string describe_object(const Object* object);

namespace detail {
bool read_bool(const Json& j, ReadContext& ctx, bool& out);
bool read_int(const Json& j, ReadContext& ctx, long long& out, long long lo, long long hi);
bool read_float(const Json& j, ReadContext& ctx, double& out);
// A number a float can hold: beyond its range, narrowing is undefined and the value is refused.
bool read_float(const Json& j, ReadContext& ctx, float& out);
bool read_floats(const Json& j, ReadContext& ctx, float* out, std::size_t n, const char* what);
std::string json_kind(const Json& j);
}  // namespace detail

template <class V, class = void>
struct FieldTypeImpl;

template <class V>
const FieldType& field_type_of() {
  static const FieldTypeImpl<V> instance;
  return instance;
}

// Plain values copy as values.
template <class V>
class ValueFieldType : public FieldType {
 public:
  void copy(void* dst, const void* src, const CopyContext&) const override {
    *static_cast<V*>(dst) = *static_cast<const V*>(src);
  }
};

template <>
struct FieldTypeImpl<bool> : ValueFieldType<bool> {
  std::string name() const override { return "bool"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    detail::read_bool(j, ctx, *static_cast<bool*>(v));
  }
  Json write(const void* v) const override { return *static_cast<const bool*>(v); }
};

template <class I>
struct FieldTypeImpl<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    : ValueFieldType<I> {
  std::string name() const override { return "int"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    long long out = 0;
    if (detail::read_int(j, ctx, out, static_cast<long long>(std::numeric_limits<I>::min()),
                         static_cast<long long>(std::numeric_limits<I>::max())))
      *static_cast<I*>(v) = static_cast<I>(out);
  }
  Json write(const void* v) const override { return *static_cast<const I*>(v); }
};

template <class F>
struct FieldTypeImpl<F, std::enable_if_t<std::is_floating_point_v<F>>> : ValueFieldType<F> {
  std::string name() const override { return "float"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    F out = 0;
    if (detail::read_float(j, ctx, out)) *static_cast<F*>(v) = out;
  }
  Json write(const void* v) const override { return *static_cast<const F*>(v); }
};

template <>
struct FieldTypeImpl<std::string> : ValueFieldType<std::string> {
  std::string name() const override { return "string"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override { return *static_cast<const std::string*>(v); }
};

template <>
struct FieldTypeImpl<Vec2> : ValueFieldType<Vec2> {
  std::string name() const override { return "vector2"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override;
};
template <>
struct FieldTypeImpl<Vec3> : ValueFieldType<Vec3> {
  std::string name() const override { return "vector3"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override;
};
template <>
struct FieldTypeImpl<Vec4> : ValueFieldType<Vec4> {
  std::string name() const override { return "vector4"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override;
};
// Rotations are written as Euler angles in degrees ([x, y, z]) or as a quaternion ([x, y, z, w]).
template <>
struct FieldTypeImpl<Quat> : ValueFieldType<Quat> {
  std::string name() const override { return "rotation"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override;
};
// Colours are [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTypeImpl<Color> : ValueFieldType<Color> {
  std::string name() const override { return "color"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override;
  Json write(const void* v) const override;
};

// Enumerations are written as their number, or as a name when the enum lists its names with
// `static std::span<const EnumName> enum_names(E)` found by lookup.
struct EnumName {
  const char* name;
  int value;
};

template <class E>
concept HasEnumNames = requires(E e) {
  enum_names(e);
};

template <class E>
struct FieldTypeImpl<E, std::enable_if_t<std::is_enum_v<E>>> : ValueFieldType<E> {
  std::string name() const override { return "enum"; }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    if constexpr (HasEnumNames<E>) {
      if (j.is_string()) {
        for (const EnumName& n : enum_names(E{})) {
          if (j.get_ref<const std::string&>() == n.name) {
            *static_cast<E*>(v) = static_cast<E>(n.value);
            return;
          }
        }
        ctx.error("unknown value \"" + j.get<std::string>() + "\"");
        return;
      }
    }
    long long out = 0;
    if (detail::read_int(j, ctx, out, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
      *static_cast<E*>(v) = static_cast<E>(out);
  }
  Json write(const void* v) const override {
    const int value = static_cast<int>(*static_cast<const E*>(v));
    if constexpr (HasEnumNames<E>) {
      for (const EnumName& n : enum_names(E{}))
        if (n.value == value) return n.name;
    }
    return value;
  }
};

template <class T>
RefTarget ref_target_of() {
  RefTarget t{RefTarget::Kind::Asset, std::type_index(typeid(T)), "", nullptr, nullptr};
  if constexpr (std::is_same_v<T, GameObject>) {
    t.kind = RefTarget::Kind::GameObject;
    t.type_name = "GameObject";
    t.from_object = [](GameObject& go) -> Object* { return &go; };
  } else if constexpr (std::is_base_of_v<Component, T>) {
    t.kind = RefTarget::Kind::Component;
    const ClassInfo* info = ClassRegistry::instance().find<T>();
    t.type_name = info ? info->name() : std::string(typeid(T).name());
    t.from_object = [](GameObject& go) -> Object* { return go.get_component<T>(); };
  } else {
    const ClassInfo* info = ClassRegistry::instance().find<T>();
    t.type_name = info ? info->name() : std::string(typeid(T).name());
  }
  t.accepts = [](Object& o) { return dynamic_cast<T*>(&o) != nullptr; };
  return t;
}

// References to scene objects, components and assets: {"ref": "id"}, {"ref": "id/Child/Path"},
// {"asset": "path"}, {"prefab": "path"} or null.
template <class T>
struct FieldTypeImpl<Ref<T>> : FieldType {
  std::string name() const override { return "reference to " + ref_target_of<T>().type_name; }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    static const RefTarget target = ref_target_of<T>();
    Object* o = ctx.resolve(j, target);
    *static_cast<Ref<T>*>(v) = o ? dynamic_cast<T*>(o) : nullptr;
  }
  Json write(const void* v) const override {
    const T* o = static_cast<const Ref<T>*>(v)->get();
    return o ? Json(describe_object(o)) : Json(nullptr);
  }
  void copy(void* dst, const void* src, const CopyContext& ctx) const override {
    T* o = static_cast<const Ref<T>*>(src)->get();
    *static_cast<Ref<T>*>(dst) = o ? dynamic_cast<T*>(ctx.remap(o)) : nullptr;
  }
};

template <class V>
struct FieldTypeImpl<std::vector<V>> : FieldType {
  std::string name() const override { return "list of " + field_type_of<V>().name(); }
  void read(void* v, const Json& j, ReadContext& ctx) const override {
    auto& out = *static_cast<std::vector<V>*>(v);
    if (!j.is_array()) {
      ctx.error("expected a list, found " + detail::json_kind(j));
      return;
    }
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      ctx.push_path("[" + std::to_string(i) + "]");
      field_type_of<V>().read(&out[i], j[i], ctx);
      ctx.pop_path();
    }
  }
  Json write(const void* v) const override {
    Json out = Json::array();
    for (const V& e : *static_cast<const std::vector<V>*>(v)) out.push_back(field_type_of<V>().write(&e));
    return out;
  }
  void copy(void* dst, const void* src, const CopyContext& ctx) const override {
    const auto& in = *static_cast<const std::vector<V>*>(src);
    auto& out = *static_cast<std::vector<V>*>(dst);
    out.resize(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) field_type_of<V>().copy(&out[i], &in[i], ctx);
  }
};

// Plain records registered with ClassRegistry::add_record: a JSON object of their fields.
void read_record(const ClassInfo& info, void* record, const Json& j, ReadContext& ctx);
Json write_record(const ClassInfo& info, const void* record);
void copy_record(const ClassInfo& info, void* dst, const void* src, const CopyContext& ctx);

template <class R>
concept IsRecord = std::is_class_v<R> && HasBind<R> && !std::is_base_of_v<Object, R>;

template <class R>
struct FieldTypeImpl<R, std::enable_if_t<IsRecord<R>>> : FieldType {
  static const ClassInfo& info() {
    const ClassInfo* i = ClassRegistry::instance().find<R>();
    assert(i && "record type used in a field before it was registered");
    return *i;
  }
  std::string name() const override { return info().name(); }
  void read(void* v, const Json& j, ReadContext& ctx) const override { read_record(info(), v, j, ctx); }
  Json write(const void* v) const override { return write_record(info(), v); }
  void copy(void* dst, const void* src, const CopyContext& ctx) const override {
    copy_record(info(), dst, src, ctx);
  }
};

}  // namespace sitework::core
