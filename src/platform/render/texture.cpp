/*
 * Binds the width and height of a texture as fields for content.
 */
#include "platform/render/texture.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::render {

void Texture::bind(core::ClassBuilder<Texture>& c) {
  c.field("width", &Texture::width_).field("height", &Texture::height_);
}

}  // namespace sitework::render
