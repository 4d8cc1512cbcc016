#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sitework::core {

// Where a JSON text could not be read, and why, for a message a person can act on.
struct JsonTextError {
  std::size_t line = 1;
  std::size_t column = 1;
  std::string message;  // "syntax error while parsing value - ...", "the number 1e400 is out of range"
};

// Deeper than anything the game writes by far; below what the recursive readers, copies and
// printers of a tree can take on any thread's stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses JSON that comes from outside the program (content, scripts, stored files). Nothing is
// thrown: a syntax error, a number no double can hold, or lists and objects nested deeper than
// kMaxJsonDepth give nullopt and the place and reason in `error`.
std::optional<nlohmann::json> parse_json_text(std::string_view text, bool comments, JsonTextError& error);

// The first list or object opened deeper than `max_depth`, found without parsing (strings and
// comments are skipped as the parser skips them); nullopt when there is none.
std::optional<JsonTextError> check_json_depth(std::string_view text, int max_depth = kMaxJsonDepth);

// Line and column (both from 1) of a byte offset.
JsonTextError place_of_offset(std::string_view text, std::size_t offset);

}  // namespace sitework::core
