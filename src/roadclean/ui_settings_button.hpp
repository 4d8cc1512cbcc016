#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/image.hpp"

namespace sitework::roadclean {

// A sound switch ("SFX" or "Music"). It starts as on with every scene load, whatever is stored,
// and keeps its scene colour until pressed: with the setting stored off, the first press stores
// off again. Players know the switch by that quirk, so it stays.
class UISettingsButton : public core::Component {
 public:
  std::string settingName;
  core::Ref<ui::Image> img;
  core::Color inactive;
  core::Color active;
  bool settingState = true;

  void ChangeSetting();

  static void bind(core::ClassBuilder<UISettingsButton>& c);
};

}  // namespace sitework::roadclean
