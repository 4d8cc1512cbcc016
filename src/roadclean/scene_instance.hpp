#pragma once

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::roadclean {

// The mode's shared objects are made anew with every load of its scene: the component becomes its
// class's instance when that is empty (one left from an earlier load reads as empty once it has
// gone), and a different copy removes itself. True when `self` is the instance.
template <class T>
bool claim_instance(core::Ref<T>& instance, T& self) {
  if (!instance) instance = &self;
  if (instance.get() == &self) return true;
  core::destroy(self);
  return false;
}

}  // namespace sitework::roadclean
