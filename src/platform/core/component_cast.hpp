#pragma once

#include <typeinfo>
#include <unordered_map>

namespace sitework::core {

// Whether an object of one most-derived class is a T never changes, so it is worked out once per
// class with dynamic_cast and remembered; the components are then reached with a static_cast.
// Component lookups happen every frame (layout, contacts, game code), and the cast was most of the
// time they took. Main thread only, like every lookup of scene objects.
template <class T, class Base>
T* cached_cast(Base* object) {
  if (!object) return nullptr;
  static std::unordered_map<const std::type_info*, bool> known;
  // Lookups run in streaks over objects of one class; the last answer is kept at hand.
  static const std::type_info* last_type = nullptr;
  static bool last_is_t = false;
  const std::type_info* type = &typeid(*object);
  if (type != last_type) {
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(object) != nullptr).first;
    last_type = type;
    last_is_t = it->second;
  }
  return last_is_t ? static_cast<T*>(object) : nullptr;
}

}  // namespace sitework::core
