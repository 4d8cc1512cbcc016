#pragma once

#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::game {

// Starts the excavator's two operation rigs on the object that carries both: the boom and slew
// rig "FreeLookCam2" and then the arm and bucket rig "FreeLookCam1" are enabled, and the boom rig
// is aimed at the excavator's body. The rigs belong to the excavator's own code; once their
// classes are registered, a rig missing from the object is a content fault.
void start_operation_rigs(core::GameObject& holder, core::Transform& body);

}  // namespace sitework::game
