/*
 * Binds the texture and size of a sprite as fields for content.
 */
#include "platform/render/sprite.hpp"

#include "platform/core/field_types.hpp"

namespace sitework::render {

void Sprite::bind(core::ClassBuilder<Sprite>& c) {
  c.field("texture", &Sprite::texture_).field("size", &Sprite::size_);
}

}  // namespace sitework::render
