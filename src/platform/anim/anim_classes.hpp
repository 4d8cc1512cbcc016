#pragma once

namespace sitework::anim {

// Registers the animation classes content can name; safe to call more than once.
void register_anim_classes();

}  // namespace sitework::anim
