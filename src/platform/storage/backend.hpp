#pragma once

#include <optional>
#include <string>

#include "platform/storage/stored_value.hpp"

namespace sitework::storage {

struct LoadResult {
  StoredValues values;
  // One line for the log when the stored copy could not be used; the values are then empty.
  std::optional<std::string> problem;
};

// Where the store's values live between runs. A backend never logs; it hands its one line to the store.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual LoadResult load() = 0;
  // Replaces the stored copy with exactly these values. Returns the error line when it could not.
  virtual std::optional<std::string> write(const StoredValues& values) = 0;
};

}  // namespace sitework::storage
