#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// Shows the level's last objects (its final parking zone) once a progress text reads a finished
// task: the first time the whole number it starts with ("100 %", "100%", "105%") is at least
// Percent. It is for the levels whose counting task ends on its percentage alone and leaves the
// end of the level to the next step; it reads the text as the player sees it, once per frame.
class ShowAtPercent : public core::Component {
 public:
  core::Ref<ui::Text> Percentage_Text;
  float Percent = 100.0f;
  std::vector<core::Ref<core::GameObject>> Objects;

  static void bind(core::ClassBuilder<ShowAtPercent>& c);

  void on_create() override;
  void on_update() override;
};

}  // namespace sitework::game
