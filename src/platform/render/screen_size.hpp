#pragma once

#include "platform/core/engine.hpp"

namespace sitework::render {

// The size of the screen in pixels, as cameras and screen-space canvases see it. The host's
// application layer sets it from its settings; tests set it directly.
class ScreenSize : public core::Service {
 public:
  static constexpr int kDefaultWidth = 1920;
  static constexpr int kDefaultHeight = 1080;

  explicit ScreenSize(core::Engine&) {}

  int width() const { return width_; }
  int height() const { return height_; }
  void set(int width, int height);

  // The size of the current engine's screen, or the default size when no engine runs.
  static int current_width();
  static int current_height();

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
};

}  // namespace sitework::render
