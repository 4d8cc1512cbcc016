#pragma once

#include <span>

#include "platform/core/field_types.hpp"
#include "platform/render/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace sitework::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
std::span<const core::EnumName> enum_names(ImageType);

// A picture on the screen: a sprite, tinted by its colour, filled to a fraction (0..1; values
// outside are clamped) when it is a filled image.
class Image : public Graphic {
 public:
  render::Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(core::Ref<render::Sprite> sprite) { sprite_ = sprite; }
  ImageType type() const { return type_; }
  void set_type(ImageType type) { type_ = type; }
  float fill_amount() const;
  void set_fill_amount(float amount);

  static void bind(core::ClassBuilder<Image>& c);

 private:
  core::Ref<render::Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  float fill_amount_ = 1.0f;
};

}  // namespace sitework::ui
