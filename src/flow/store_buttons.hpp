#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// The menu's store links: the game's own page in the app store and the more-games page of the
// remote configuration. Both need the network.
class shop : public core::Component {
 public:
  static void bind(core::ClassBuilder<shop>& c);

  void Rateus();
  void moregames();
};

// A promotion button: opens the maker's page in the app store, then hides itself. Without the
// network nothing happens and the button stays.
class Cross_Promotion : public core::Component {
 public:
  static void bind(core::ClassBuilder<Cross_Promotion>& c);

  void on_create() override;
  void Button_Pressed();
};

}  // namespace sitework::game
