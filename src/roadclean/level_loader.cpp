/*
 * Loads scene 0 when the bound Reload method is called.
 */
#include "roadclean/level_loader.hpp"

#include "platform/scene/scene_manager.hpp"

namespace sitework::roadclean {

void LevelLoader::Reload() { scene::load_scene(0); }

}  // namespace sitework::roadclean
