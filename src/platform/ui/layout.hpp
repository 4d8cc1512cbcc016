#pragma once

#include "platform/core/game_object.hpp"

namespace sitework::ui {

// Lays out the interface under an object: screen canvases take the screen, every rectangle is
// placed from its anchored position, content size fitters and grids size and place their parts.
// Parents go before their children.
void update_layout(core::GameObject& root);

// Lays out every canvas of the current engine now, as the frame's layout pass would (the game calls
// this before it reads positions that a layout change has just moved).
void force_update_canvases();

}  // namespace sitework::ui
