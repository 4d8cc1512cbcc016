/*
 * Passes the level index through to GlobalScripts, with no range check or copy.
 */
#include "game/hooks.hpp"

#include "flow/global_scripts.hpp"

namespace sitework::game {

void set_current_level(int content_index) { GlobalScripts::CurrLevelIndex = content_index; }
int current_level() { return GlobalScripts::CurrLevelIndex; }

}  // namespace sitework::game
