#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace sitework::storage {

// One key holds one of these at a time. The index order is the order of the type names in the file.
using StoredValue = std::variant<std::int32_t, float, std::string>;

// Sorted by key bytes, which is also the order keys are written in, so a save is deterministic.
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace sitework::storage
