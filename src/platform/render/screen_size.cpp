/*
 * Keeps the screen size at one pixel or more per side and answers with the default size when there
 * is no engine.
 */
#include "platform/render/screen_size.hpp"

#include <algorithm>

namespace sitework::render {

void ScreenSize::set(int width, int height) {
  // set(0, 600) stores 1 by 600.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

int ScreenSize::current_width() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? engine->service<ScreenSize>().width() : kDefaultWidth;
}

int ScreenSize::current_height() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? engine->service<ScreenSize>().height() : kDefaultHeight;
}

}  // namespace sitework::render
