/*
 * Reads JSON values into the fields of an object and turns references into pointers, while keeping
 * track of the place for error messages. The field types do the reading and call back into the
 * session to report errors, resolve references and mark nested parts. A reference is looked up
 * first, as a scene object, asset or prefab, and then fitted to the type the field wants. Errors
 * pile up in one list and reading goes on.
 */
#include "platform/scene/read_session.hpp"

#include <fmt/format.h>

#include "platform/scene/assets.hpp"

namespace sitework::scene {

using core::GameObject;
using core::Object;
using core::RefTarget;

// Nested parts follow the field, with a dot unless they are an index: field "Lamp.colors" with
// parts "[2]" and "x" gives "Lamp.colors[2].x".
ContentPlace ReadSession::place() const {
  std::string where = field_;
  for (const std::string& part : parts_) {
    if (!part.empty() && part.front() != '[' && !where.empty()) where += ".";
    where += part;
  }
  return {file_, object_, std::move(where)};
}

void ReadSession::error(std::string message) {
  ContentPlace here = place();
  errors_.push_back(
      {std::move(here.file), std::move(here.object), std::move(here.field), std::move(message)});
}

void ReadSession::read_fields(const core::ClassInfo& info, Object& target, const core::Json& fields,
                              const std::string& file, const std::string& object, const std::string& prefix) {
  for (const auto& [key, value] : fields.items()) {
    // Set anew for each key, which also clears nested parts left by the key before.
    at(file, object, prefix + "." + key);
    const core::FieldInfo* f = info.find_field(key);
    if (!f) {
      error(fmt::format("{} has no field \"{}\"", info.name(), key));
      continue;
    }
    // The type writes straight into the target's field and reports bad values through this
    // session.
    f->type->read(f->in(target), value, *this);
  }
}

namespace {
std::string kind_name(const Object& o) {
  if (o.class_info()) return o.class_info()->name();
  if (dynamic_cast<const GameObject*>(&o)) return "GameObject";
  return "object";
}
}  // namespace

// Fits a found object to the wanted type; `found` must not be null. A wanted game object may be
// given as one of its components, and a wanted component as its object or as another component on
// that object. Assets have to match as they are.
Object* ReadSession::pick(Object* found, const std::string& what, const RefTarget& target) {
  switch (target.kind) {
    case RefTarget::Kind::GameObject:
      if (auto* go = dynamic_cast<GameObject*>(found)) return go;
      if (auto* c = dynamic_cast<core::Component*>(found)) return &c->game_object();
      break;
    case RefTarget::Kind::Component:
      if (target.accepts(*found)) return found;
      if (auto* go = dynamic_cast<GameObject*>(found)) {
        if (Object* picked = target.from_object(*go)) return picked;
        error(fmt::format("{} has no {}", what, target.type_name));
        // Returns here because the message is already recorded; a break would add a second one.
        return nullptr;
      }
      if (auto* c = dynamic_cast<core::Component*>(found)) {
        if (Object* picked = target.from_object(c->game_object())) return picked;
      }
      break;
    case RefTarget::Kind::Asset:
      if (target.accepts(*found)) return found;
      break;
  }
  error(fmt::format("{} is a {}, not a {}", what, kind_name(*found), target.type_name));
  return nullptr;
}

// A null result without an error comes only from a JSON null, which clears the reference on
// purpose; every other null has an error in the list.
Object* ReadSession::resolve(const core::Json& value, const RefTarget& target) {
  if (value.is_null()) return nullptr;
  if (!value.is_object() || value.size() != 1 || !value.begin().value().is_string()) {
    error(fmt::format(
        "expected a reference to a {} ({{\"ref\": ...}}, {{\"asset\": ...}}, {{\"prefab\": ...}} or null), "
        "found {}",
        target.type_name, core::detail::json_kind(value)));
    return nullptr;
  }
  // The checks above leave exactly one key with a string value, such as {"ref": "door/Handle"}.
  const std::string& key = value.begin().key();
  const std::string& text = value.begin().value().get_ref<const std::string&>();
  if (key == "ref") {
    if (!scene_refs_) {
      error(fmt::format("an asset cannot refer to the scene object \"{}\"", text));
      return nullptr;
    }
    Object* found = find_by_ref(text);
    if (!found) {
      error(fmt::format("the reference \"{}\" does not resolve", text));
      return nullptr;
    }
    return pick(found, fmt::format("\"{}\"", text), target);
  }
  if (key == "asset") {
    if (target.kind != RefTarget::Kind::Asset) {
      error(fmt::format("expected a reference to a {}, found the asset \"{}\"", target.type_name, text));
      return nullptr;
    }
    // The loader may add its own errors to the list. The count shows whether it did, so a failure
    // is neither silent nor reported twice.
    const std::size_t before = errors_.size();
    const ContentPlace here = place();
    Object* found = assets_.load(text, errors_, &here);
    if (!found) {
      if (errors_.size() == before) error(fmt::format("the asset \"{}\" cannot be loaded", text));
      return nullptr;
    }
    return pick(found, fmt::format("the asset \"{}\"", text), target);
  }
  if (key == "prefab") {
    if (target.kind == RefTarget::Kind::Asset) {
      error(fmt::format("expected an asset ({}), found the prefab \"{}\"", target.type_name, text));
      return nullptr;
    }
    const std::size_t before = errors_.size();
    const ContentPlace here = place();
    // The reference points at the prefab's template itself or at a component on it; nothing is
    // copied here.
    Object* found = assets_.prefab(text, errors_, &here);
    if (!found) {
      if (errors_.size() == before) error(fmt::format("the prefab \"{}\" cannot be loaded", text));
      return nullptr;
    }
    return pick(found, fmt::format("the prefab \"{}\"", text), target);
  }
  error(fmt::format("unknown reference kind \"{}\" (expected ref, asset or prefab)", key));
  return nullptr;
}

}  // namespace sitework::scene
