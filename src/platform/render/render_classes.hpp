#pragma once

namespace sitework::render {

// Registers the rendering classes content can name; safe to call more than once.
void register_render_classes();

}  // namespace sitework::render
