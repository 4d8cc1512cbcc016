#pragma once

#include "platform/core/engine.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

// An ad that covers the game, or a click that opens a browser, takes the focus from the game and
// gives it back when the user returns; the game's app-open rule depends on seeing that return.
inline void pass_focus(core::Engine& engine, bool focused) {
  if (engine.service<SdkSettings>().full_screen_ads_take_focus()) engine.send_application_focus(focused);
}

}  // namespace sitework::sdk
