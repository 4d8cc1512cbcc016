/*
 * Binds the image's fields by name and keeps the fill fraction within 0..1.
 */
#include "platform/ui/image.hpp"

#include <algorithm>

namespace sitework::ui {

void Image::bind(core::ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite_)
      .field("image_type", &Image::type_)
      .field("fill_amount", &Image::fill_amount_);
}

std::span<const core::EnumName> enum_names(ImageType) {
  static constexpr core::EnumName kNames[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
  return kNames;
}

float Image::fill_amount() const { return std::clamp(fill_amount_, 0.0f, 1.0f); }
void Image::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace sitework::ui
