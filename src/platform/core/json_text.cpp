#include "platform/core/json_text.hpp"

#include <fmt/format.h>

namespace sitework::core {

namespace {

using Json = nlohmann::json;

// The library's texts start with an id in brackets, and parse errors also with a place that is
// given again, in our own words, by the caller.
std::string reason_of(const Json::exception& e) {
  std::string what = e.what();
  if (const auto end = what.find("] "); end != std::string::npos) what.erase(0, end + 2);
  if (what.rfind("parse error", 0) == 0) {
    if (const auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

// Finds where the parser gave up when its exception does not say (a number out of range): a second
// pass that builds nothing and only keeps the place.
class ErrorPlace final : public nlohmann::json_sax<Json> {
 public:
  std::size_t offset = 0;
  std::string token;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string& last_token,
                   const nlohmann::detail::exception&) override {
    // `position` counts the characters read, the token and one past it; the place is its start.
    offset = position > last_token.size() ? position - last_token.size() : 0;
    token = last_token;
    return false;
  }
};

}  // namespace

JsonTextError place_of_offset(std::string_view text, std::size_t offset) {
  JsonTextError place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

std::optional<JsonTextError> check_json_depth(std::string_view text, int max_depth) {
  int depth = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c == '"') {
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
      // The parser ends a line comment at either line break.
      while (i < n && text[i] != '\n' && text[i] != '\r') ++i;
    } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
      for (i += 2; i + 1 < n && !(text[i] == '*' && text[i + 1] == '/');) ++i;
      ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) {
        JsonTextError error = place_of_offset(text, i);
        error.message = fmt::format("lists and objects are nested deeper than {} levels", max_depth);
        return error;
      }
    } else if (c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
  }
  return std::nullopt;
}

std::optional<Json> parse_json_text(std::string_view text, bool comments, JsonTextError& error) {
  if (auto deep = check_json_depth(text)) {
    error = std::move(*deep);
    return std::nullopt;
  }
  try {
    return Json::parse(text, nullptr, true, comments);
  } catch (const Json::parse_error& e) {
    error = place_of_offset(text, e.byte == 0 ? 0 : e.byte - 1);
    error.message = reason_of(e);
  } catch (const Json::exception& e) {
    ErrorPlace place;
    Json::sax_parse(text, &place, nlohmann::detail::input_format_t::json, true, comments);
    error = place_of_offset(text, place.offset);
    // The only such failure of a parse is a number too large for a double.
    error.message = e.id == 406 ? fmt::format("the number {} is out of range", place.token) : reason_of(e);
  }
  return std::nullopt;
}

}  // namespace sitework::core
