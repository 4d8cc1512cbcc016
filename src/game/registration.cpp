#include "game/registration.hpp"

#include "flow/flow_classes.hpp"
#include "platform/core/core_classes.hpp"

namespace sitework::game {

void register_all_classes() {
  static const bool done = [] {
    core::register_core_classes();
    register_flow_classes();
    return true;
  }();
  (void)done;
}

}  // namespace sitework::game
