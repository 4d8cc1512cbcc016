#pragma once

namespace sitework::game {

// The content index the gameplay scene will play (the host's --level, validate's level variants).
void set_current_level(int content_index);
int current_level();

}  // namespace sitework::game
