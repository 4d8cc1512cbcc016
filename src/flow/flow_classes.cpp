#include "flow/flow_classes.hpp"

#include "flow/level_playlist.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

void register_flow_classes() {
  auto& registry = core::ClassRegistry::instance();
  registry.add<LevelPlaylist>("LevelPlaylist");
}

}  // namespace sitework::game
