/*
 * Schedules the object's removal on creation, with lifeTime as the delay.
 */
#include "roadclean/destroy_over_time.hpp"

#include "platform/core/engine.hpp"

namespace sitework::roadclean {

void DestroyOverTime::on_create() { core::destroy(game_object(), lifeTime); }

}  // namespace sitework::roadclean
