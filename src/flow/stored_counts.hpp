#pragma once

#include <string_view>

namespace sitework::game {

// Adds to a count in the store (read with default 0), stopping at the ends of the int range: a
// stored count near the top, whoever wrote it, must not wrap round to a debt.
void add_to_stored_count(std::string_view key, int amount);

}  // namespace sitework::game
