/*
 * Adds in 64 bits and clamps before narrowing, because the int sum itself could overflow:
 * 2147483600 + 100 is stored as 2147483647.
 */
#include "flow/stored_counts.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/storage/prefs.hpp"

namespace sitework::game {

void add_to_stored_count(std::string_view key, int amount) {
  const std::int64_t sum = static_cast<std::int64_t>(storage::Prefs::get_int(key, 0)) + amount;
  storage::Prefs::set_int(
      key, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max())));
}

}  // namespace sitework::game
