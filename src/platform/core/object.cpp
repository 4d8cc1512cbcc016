/*
 * Gives each object a table slot on construction and frees it on destruction, changing the
 * generation both times so that old handles stop matching.
 */
#include "platform/core/object.hpp"

namespace sitework::core {

ObjectTable& ObjectTable::table() {
  static ObjectTable t;
  return t;
}

Object::Object() {
  ObjectTable& t = ObjectTable::table();
  id_ = t.next_id_++;
  if (!t.free_.empty()) {
    slot_ = t.free_.back();
    t.free_.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots_.size());
    t.slots_.push_back({});
  }
  // A new slot's first object gets generation 1; its death makes that 2, and the next object there
  // gets 3.
  auto& s = t.slots_[slot_];
  // Generation 0 marks an empty handle, so live objects start at 1.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.object = this;
  generation_ = s.generation;
}

Object::~Object() {
  ObjectTable& t = ObjectTable::table();
  auto& s = t.slots_[slot_];
  s.object = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  t.free_.push_back(slot_);
}

}  // namespace sitework::core
