#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/date_time.hpp"

namespace sitework::core {

// The game's texts were written against the C# runtime's composite formatting, and players see them
// exactly as that runtime (.NET Core 3.0 and later, invariant culture) printed them: "{0}" and "{1:F0}"
// placeholders, booleans as "True"/"False", floats as the shortest text that reads back, "F"/"N" rounded
// on the exact binary value, custom patterns such as "0.0" and "#,##0", ISO 8601 dates. Where this module
// departs from that runtime it says so beside the rule.
//
// Supported specifiers: numbers "" "G" "R" "Fn" "Nn" and custom patterns (0 # . , % ‰ quotes \ and up to
// three
// ';' sections); integers also "Dn". DateTime "" "o" "O"; TimeSpan "" "c" "t" "T". Booleans, characters
// and texts ignore the specifier, as the runtime did. Any other specifier is a fault: one error line in the
// log.

template <typename T>
concept FormatInteger =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// One argument of a format call. Texts are held as views: an argument lives only as long as the call
// it was made for.
class FormatArg {
 public:
  using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, char, std::string_view,
                             DateTime, TimeSpan>;

  // Templates, so that a pointer or an enum does not slip in as a bool or an integer.
  template <std::same_as<bool> T>
  FormatArg(T value) : value_(value) {}
  template <FormatInteger T>
  FormatArg(T value) : value_(widen(value)) {}
  template <std::same_as<float> T>
  FormatArg(T value) : value_(value) {}
  template <std::same_as<double> T>
  FormatArg(T value) : value_(value) {}
  template <std::same_as<char> T>
  FormatArg(T value) : value_(value) {}
  FormatArg(const char* text) : value_(text == nullptr ? std::string_view() : std::string_view(text)) {}
  FormatArg(const std::string& text) : value_(std::string_view(text)) {}
  FormatArg(std::string_view text) : value_(text) {}
  FormatArg(DateTime time) : value_(time) {}
  FormatArg(TimeSpan span) : value_(span) {}

  const Value& value() const { return value_; }

 private:
  template <FormatInteger T>
  static Value widen(T value) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<std::int64_t>(value);
    } else {
      return static_cast<std::uint64_t>(value);
    }
  }

  Value value_;
};

// Fills "{index[,alignment][:specifier]}" placeholders; "{{" and "}}" print single braces. A fault (an index
// out of range, a brace left open or unmatched, a specifier that does not fit the argument) writes one error
// line naming the pattern, and the faulty placeholder stays in the text as written.
std::string format_list(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return format_list(pattern, list);
}

// One value, by the same rules as a placeholder. A specifier that does not fit the value writes one error
// line and the value prints as it would with no specifier.
std::string to_text(const FormatArg& value);
std::string to_text(const FormatArg& value, std::string_view specifier);

}  // namespace sitework::core
