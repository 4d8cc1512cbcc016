/*
 * Destroys a scene's root objects through the pointers that own them.
 */
#include "platform/core/scene.hpp"

namespace sitework::core {

Scene::~Scene() = default;

}  // namespace sitework::core
