#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/stored_value.hpp"

namespace sitework::storage {

// The text of a saved store: a versioned JSON object whose values carry their type, so an int and a
// float never merge and floats read back bit for bit.
std::string encode_values(const StoredValues& values);

// Either the values or the reason the text is not a saved store.
std::variant<StoredValues, std::string> decode_values(std::string_view text);

}  // namespace sitework::storage
