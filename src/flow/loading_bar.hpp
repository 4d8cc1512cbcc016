#pragma once

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// The parts of a level list's loading screen that the bar switches and fills.
struct LoadingScreen {
  core::Ref<core::GameObject> back;         // hidden when loading starts
  core::Ref<core::GameObject> loading;      // the loading screen itself, shown
  core::Ref<core::GameObject> button_back;  // the back button, hidden
  core::Ref<ui::Slider> slider;             // the bar, 0 to 1
  core::Ref<ui::Text> text;                 // its percentage
};

// How fast the bar fills: a tenth per second of game time, so it takes 10 s to fill whatever the load.
inline constexpr float kLoadingBarPerSecond = 0.1f;

// "<size=160>{0}%</size>" with the bar value as a whole percentage.
std::string loading_bar_text(float bar);

// Loads the scene behind the bar. The load runs with activation held back while the bar rises
// with scaled frame time; the scene may replace the screen only once the load has reached 0.9 and
// the bar is full. A quick load therefore still shows the whole bar, and a slow one holds it at
// 100 % until it is ready. `owner`, the screen whose fields the parts are, names them in content
// reports.
core::Routine load_behind_bar(core::Ref<core::Component> owner, LoadingScreen screen, std::string scene);

}  // namespace sitework::game
