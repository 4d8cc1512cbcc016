#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/object.hpp"

namespace sitework::core {

class Component;
class FieldType;
class ClassRegistry;

enum class ClassKind { Component, Asset, Record };

// One editor field of a class: its exact name, its value type and where it lives in an instance.
struct FieldInfo {
  std::string name;
  const FieldType* type = nullptr;
  // From a pointer to the declaring class (as void*) to the field.
  std::function<void*(void*)> address;
  // From an Object to the declaring class (as void*); empty for records.
  void* (*self_of)(Object*) = nullptr;

  void* in(Object& object) const { return address(self_of(&object)); }
  const void* in(const Object& object) const { return address(self_of(const_cast<Object*>(&object))); }
};

// A method that buttons, delayed calls and animation events reach by its exact name. The member
// pointer is kept as bytes beside a plain thunk, so a call costs no more than calling the member
// pointer itself (delayed calls make many of them).
struct MethodInfo {
  using Thunk = void (*)(Object&, int, const void* member);

  std::string name;
  bool takes_int = false;
  Thunk thunk = nullptr;
  alignas(std::max_align_t) unsigned char member[16] = {};

  void call(Object& object, int argument) const { thunk(object, argument, member); }

  template <class M>
  void store(M m) {
    static_assert(sizeof(M) <= sizeof(member), "member pointer too large to keep");
    std::memcpy(member, &m, sizeof(M));
  }
  template <class M>
  static M load(const void* bytes) {
    M m;
    std::memcpy(&m, bytes, sizeof(M));
    return m;
  }
};

class ClassInfo {
 public:
  ClassInfo(std::string name, ClassKind kind, std::type_index type)
      : name_(std::move(name)), kind_(kind), type_(type) {}

  const std::string& name() const { return name_; }
  ClassKind kind() const { return kind_; }
  std::type_index type() const { return type_; }
  const ClassInfo* base() const { return base_; }
  bool is_a(const ClassInfo& other) const;

  const std::vector<FieldInfo>& fields() const { return fields_; }
  const std::vector<MethodInfo>& methods() const { return methods_; }
  const FieldInfo* find_field(std::string_view name) const;
  const MethodInfo* find_method(std::string_view name) const;

  // A new, unattached instance (components and assets).
  std::unique_ptr<Object> create() const;
  bool can_create() const { return static_cast<bool>(factory_); }
  std::uint8_t callback_mask() const { return callback_mask_; }

 private:
  friend class ClassRegistry;
  template <class T>
  friend class ClassBuilder;

  std::string name_;
  ClassKind kind_;
  std::type_index type_;
  const ClassInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::function<std::unique_ptr<Object>()> factory_;
  std::uint8_t callback_mask_ = 0;
};

template <class V>
const FieldType& field_type_of();

// What a class's bind function is given: `c.field("Next_ParkingPoint", &T::Next_ParkingPoint)`,
// `c.method("Success", &T::Success)`.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Members of T or of one of its bases.
  template <class V, class B>
  ClassBuilder& field(std::string name, V B::*member) {
    static_assert(std::is_base_of_v<B, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.type = &field_type_of<V>();
    f.address = [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    if constexpr (std::is_base_of_v<Object, T>) {
      f.self_of = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    add_field(std::move(f));
    return *this;
  }

  template <class R, class B>
  ClassBuilder& method(std::string name, R (B::*m)()) {
    static_assert(std::is_base_of_v<B, T>);
    using M = R (B::*)();
    MethodInfo info;
    info.name = std::move(name);
    info.store(m);
    info.thunk = [](Object& o, int, const void* member) {
      (static_cast<T&>(o).*MethodInfo::load<M>(member))();
    };
    add_method(std::move(info));
    return *this;
  }
  template <class R, class B>
  ClassBuilder& method(std::string name, R (B::*m)(int)) {
    static_assert(std::is_base_of_v<B, T>);
    using M = R (B::*)(int);
    MethodInfo info;
    info.name = std::move(name);
    info.takes_int = true;
    info.store(m);
    info.thunk = [](Object& o, int argument, const void* member) {
      (static_cast<T&>(o).*MethodInfo::load<M>(member))(argument);
    };
    add_method(std::move(info));
    return *this;
  }

 private:
  void add_field(FieldInfo f) {
    // A class may declare a field again under a base's name: the later one wins.
    for (FieldInfo& existing : info_.fields_) {
      if (existing.name == f.name) {
        existing = std::move(f);
        return;
      }
    }
    info_.fields_.push_back(std::move(f));
  }
  void add_method(MethodInfo m) { info_.methods_.push_back(std::move(m)); }
  ClassInfo& info_;
};

// Every class that content can name, with its fields and callable methods. Registration happens
// once per process, from one function per folder, before any content is read.
class ClassRegistry {
 public:
  static ClassRegistry& instance();

  // T has `static void bind(ClassBuilder<T>&)`; Base, when given, must be registered first and
  // its fields and methods come before T's.
  template <class T, class Base = void>
  ClassInfo& add(std::string name);
  template <class T>
  ClassInfo& add_record(std::string name);

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  template <class T>
  const ClassInfo* find() const {
    return find(std::type_index(typeid(T)));
  }
  std::vector<const ClassInfo*> all() const;

 private:
  ClassInfo& insert(std::string name, ClassKind kind, std::type_index type, const ClassInfo* base);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> by_name_;
  std::unordered_map<std::type_index, ClassInfo*> by_type_;
};

template <class T>
concept HasBind = requires(ClassBuilder<T>& b) {
  T::bind(b);
};

}  // namespace sitework::core

#include "platform/core/component.hpp"

namespace sitework::core {

template <class T, class Base>
ClassInfo& ClassRegistry::add(std::string name) {
  if (const ClassInfo* existing = find<T>()) return const_cast<ClassInfo&>(*existing);
  const ClassInfo* base = nullptr;
  if constexpr (!std::is_void_v<Base>) {
    static_assert(std::is_base_of_v<Base, T>);
    base = find<Base>();
  }
  constexpr ClassKind kind = std::is_base_of_v<Component, T> ? ClassKind::Component : ClassKind::Asset;
  ClassInfo& info = insert(std::move(name), kind, std::type_index(typeid(T)), base);
  if constexpr (std::is_base_of_v<Component, T>) info.callback_mask_ = callback_mask_of<T>();
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.factory_ = [] { return std::unique_ptr<Object>(new T()); };
  }
  if constexpr (HasBind<T>) {
    ClassBuilder<T> builder(info);
    T::bind(builder);
  }
  return info;
}

template <class T>
ClassInfo& ClassRegistry::add_record(std::string name) {
  if (const ClassInfo* existing = find<T>()) return const_cast<ClassInfo&>(*existing);
  ClassInfo& info = insert(std::move(name), ClassKind::Record, std::type_index(typeid(T)), nullptr);
  if constexpr (HasBind<T>) {
    ClassBuilder<T> builder(info);
    T::bind(builder);
  }
  return info;
}

}  // namespace sitework::core

// The value types fields can have; every bind function needs them.
#include "platform/core/field_types.hpp"
