#include "game/hooks.hpp"

namespace sitework::game {

namespace {
int g_level = 0;
}

void set_current_level(int content_index) { g_level = content_index; }
int current_level() { return g_level; }

}  // namespace sitework::game
