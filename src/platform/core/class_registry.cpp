/*
 * Keeps one ClassInfo per registered class, found by name or by C++ type, and makes instances from
 * it. insert copies the base's fields and methods in before the class's own bind function adds to
 * them, so lookups need no walk up the bases. Each ClassInfo has its own allocation, so pointers
 * to it stay valid as the list grows.
 */
#include "platform/core/class_registry.hpp"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace sitework::core {

bool ClassInfo::is_a(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base_)
    if (c == &other) return true;
  return false;
}

const FieldInfo* ClassInfo::find_field(std::string_view name) const {
  for (const FieldInfo& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::find_method(std::string_view name) const {
  // Searched from the end so that a class's own method wins over a base's of the same name.
  for (auto it = methods_.rbegin(); it != methods_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::unique_ptr<Object> ClassInfo::create() const {
  // Records, abstract classes and classes without a default constructor get no factory, so callers
  // must expect null.
  if (!factory_) return nullptr;
  std::unique_ptr<Object> object = factory_();
  // Without this the object couldn't find its registered methods by name.
  object->set_class_info(this);
  return object;
}

ClassRegistry& ClassRegistry::instance() {
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::insert(std::string name, ClassKind kind, std::type_index type,
                                 const ClassInfo* base) {
  if (by_name_.contains(name)) {
    // Content names classes by this name; two of them would make content mean the wrong thing.
    std::fprintf(stderr, "sitework: two classes are registered as \"%s\"\n", name.c_str());
    std::abort();
  }
  auto info = std::make_unique<ClassInfo>(name, kind, type);
  info->base_ = base;
  if (base) {
    // These are copies: whatever is added to the base later doesn't reach this class.
    info->fields_ = base->fields_;
    info->methods_ = base->methods_;
  }
  ClassInfo& ref = *info;
  by_name_[name] = &ref;
  by_type_.emplace(type, &ref);
  classes_.push_back(std::move(info));
  return ref;
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::all() const {
  std::vector<const ClassInfo*> out;
  out.reserve(classes_.size());
  for (const auto& c : classes_) out.push_back(c.get());
  return out;
}

}  // namespace sitework::core
