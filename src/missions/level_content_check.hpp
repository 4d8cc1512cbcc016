#pragma once

#include "platform/core/game_object.hpp"

namespace sitework::game {

// Looks over the mission content of the level tree that holds `object` (its root object), once per
// tree and scene: every mission step, armed or dormant, makes its lookups, and every zone that a
// vehicle-side step parks on must carry the pose marker that step reads. The gaps are reported as
// content errors, so that they show when the level loads rather than when a player gets there.
void check_level_content(core::GameObject& object);

}  // namespace sitework::game
