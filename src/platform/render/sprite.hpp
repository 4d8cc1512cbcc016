#pragma once

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/render/texture.hpp"

namespace sitework::render {

// A picture for the user interface: a part of a texture.
class Sprite : public core::Asset {
 public:
  Texture* texture() const { return texture_.get(); }
  void set_texture(core::Ref<Texture> texture) { texture_ = texture; }
  // Pixel size of the picture.
  core::Vec2 size() const { return size_; }
  void set_size(core::Vec2 size) { size_ = size; }

  static void bind(core::ClassBuilder<Sprite>& c);

 private:
  core::Ref<Texture> texture_;
  core::Vec2 size_{0.0f};
};

}  // namespace sitework::render
