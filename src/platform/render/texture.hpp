#pragma once

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::render {

// An image asset. Headless, only its size is kept; materials and sprites refer to it.
class Texture : public core::Asset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  void set_size(int width, int height) {
    width_ = width;
    height_ = height;
  }

  static void bind(core::ClassBuilder<Texture>& c);

 private:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace sitework::render
