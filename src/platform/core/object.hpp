#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace sitework::core {

class ClassInfo;

// Every object the game can hold a reference to (scene objects, components, assets) lives in one
// slot table. A slot is reused after its object dies, with a new generation, so a handle can tell in
// O(1) that its target is gone.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  virtual void set_name(std::string name) { name_ = std::move(name); }

  // The registered class of this object, when it has one (set by whoever created it).
  const ClassInfo* class_info() const { return class_info_; }
  void set_class_info(const ClassInfo* info) { class_info_ = info; }

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

 protected:
  std::string name_;

 private:
  std::uint64_t id_;
  std::uint32_t slot_;
  std::uint32_t generation_;
  const ClassInfo* class_info_ = nullptr;
};

class ObjectTable {
 public:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };

  static Object* resolve(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = table().slots_;
    if (slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.object : nullptr;
  }

 private:
  friend class Object;
  static ObjectTable& table();
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::uint64_t next_id_ = 1;
};

// A handle to an object that may die. It reads as empty once its target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit, as the game code passes raw objects freely
    if (object) {
      slot_ = static_cast<const Object*>(object)->slot();
      generation_ = static_cast<const Object*>(object)->generation();
    }
  }
  Ref(T& object) : Ref(&object) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(ObjectTable::resolve(slot_, generation_));
  }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferencing a destroyed or empty reference");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  // True when this handle was pointed at something, alive or not.
  bool assigned() const { return generation_ != 0; }

  // The target as another class, or empty when it is not one.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace sitework::core
