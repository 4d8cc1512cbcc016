/*
 * Passes messages unchanged to the engine's log at info level.
 */
#include "ads/ads_constants.hpp"

#include "platform/core/log.hpp"

namespace sitework::game {

void Logging::Log(const std::string& message) { core::log_info(message); }

}  // namespace sitework::game
