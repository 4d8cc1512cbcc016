#include "platform/core/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace sitework::core {

namespace {

// A text, or nothing when the specifier does not apply to the value.
using Text = std::optional<std::string>;

// A decimal number as the runtime's formatter kept it: value = 0.d1d2d3... x 10^scale.
struct Decimal {
  std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
  int scale = 0;
  bool negative = false;
  bool floating = false;  // floating-point zero keeps its sign; an integer's cannot have one

  bool is_zero() const { return digits.empty(); }
};

enum class Tie { AwayFromZero, ToEven };

// Digit counts of the runtime. The shortest form takes an exponent once the value has more digits before
// the point than kRoundTrip (or than its own shortest digits, if more): 1e16 prints in full, 1e17 as
// "1E+17". Custom patterns see the value cut to kCustom significant digits first, which is why 16777216f
// prints "16777220" with "0".
template <typename T>
struct FloatDigits;
template <>
struct FloatDigits<double> {
  static constexpr int kRoundTrip = 17;
  static constexpr int kCustom = 15;
};
template <>
struct FloatDigits<float> {
  static constexpr int kRoundTrip = 9;
  static constexpr int kCustom = 7;
};

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // the per-mille sign in UTF-8
constexpr int kMaxPrecision = 99;
constexpr int kMaxIndexOrWidth = 1'000'000;

void trim_trailing_zeros(std::string& digits) { digits.erase(digits.find_last_not_of('0') + 1); }

// Builds a Decimal from a plain digit string with the decimal point after int_length digits.
Decimal decimal_from_text(std::string_view all, int int_length, bool negative, bool floating) {
  Decimal d;
  d.negative = negative;
  d.floating = floating;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string_view::npos) return d;
  d.digits = std::string(all.substr(first));
  trim_trailing_zeros(d.digits);
  d.scale = int_length - static_cast<int>(first);
  return d;
}

Decimal integer_decimal(bool negative, std::uint64_t magnitude) {
  std::array<char, 24> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude).ptr;
  const std::string_view all(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  return decimal_from_text(all, static_cast<int>(all.size()), negative, false);
}

// Every digit of the double's binary value. Its fraction ends at the lowest set bit of the mantissa, so
// that many decimals print it without any rounding.
Decimal exact_decimal(double value) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  int decimals = 0;
  if (magnitude != 0.0) {
    int exponent = 0;
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
    exponent -= 53;
    while ((mantissa & 1) == 0) {
      mantissa >>= 1;
      ++exponent;
    }
    decimals = exponent < 0 ? -exponent : 0;
  }
  std::string text = fmt::format("{:.{}f}", magnitude, decimals);
  const std::size_t point = text.find('.');
  const int int_length = static_cast<int>(point == std::string::npos ? text.size() : point);
  if (point != std::string::npos) text.erase(point, 1);
  return decimal_from_text(text, int_length, negative, true);
}

// The value rounded to `decimals` places, halves away from zero on its exact binary value, without
// printing every binary digit. An exact half at this many places is an odd multiple of
// 2^-(decimals + 1) (a tie needs a fraction that ends there); the next double outwards is then just
// past the half, and what is left is a plain correctly rounded print.
Decimal rounded_decimal(double value, int decimals) {
  const bool negative = std::signbit(value);
  double magnitude = std::fabs(value);
  const double scaled = std::ldexp(magnitude, decimals + 1);
  if (scaled < 0x1p53 && std::floor(scaled) == scaled && std::fmod(scaled, 2.0) == 1.0)
    magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
  std::array<char, 512> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                 std::chars_format::fixed, decimals)
                       .ptr;
  std::string text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t point = text.find('.');
  const int int_length = static_cast<int>(point == std::string::npos ? text.size() : point);
  if (point != std::string::npos) text.erase(point, 1);
  Decimal d = decimal_from_text(text, int_length, negative, true);
  if (d.is_zero()) d.scale = 0;
  return d;
}

// The shortest digits that read back as the same value of its own type.
template <std::floating_point T>
Decimal shortest_decimal(T value) {
  Decimal d;
  d.negative = std::signbit(value);
  d.floating = true;
  if (value == 0) return d;
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                 std::chars_format::scientific)
                       .ptr;
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c != '.') d.digits += c;
  }
  trim_trailing_zeros(d.digits);
  int exponent = 0;
  const std::string_view exponent_text = text.substr(e + 1);
  std::from_chars(exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0),
                  exponent_text.data() + exponent_text.size(), exponent);
  d.scale = exponent + 1;
  return d;
}

// Keeps the first `keep` digits, rounding on the digits dropped.
void round_at(Decimal& d, int keep, Tie tie) {
  const int length = static_cast<int>(d.digits.size());
  if (keep >= length) return;
  bool up = false;
  if (keep >= 0) {
    const char next = d.digits[keep];
    const bool past_half = next > '5' || (next == '5' && keep + 1 < length);
    const bool odd_before = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    up = tie == Tie::AwayFromZero ? next >= '5' : past_half || (next == '5' && odd_before);
    d.digits.resize(static_cast<std::size_t>(keep));
  } else {
    d.digits.clear();
  }
  if (up) {
    const std::size_t last_not_nine = d.digits.find_last_not_of('9');
    if (last_not_nine == std::string::npos) {
      d.digits.assign(1, '1');
      ++d.scale;
    } else {
      ++d.digits[last_not_nine];
      d.digits.resize(last_not_nine + 1);
    }
  } else {
    trim_trailing_zeros(d.digits);
  }
  if (d.is_zero()) {
    d.scale = 0;
    if (!d.floating) d.negative = false;
  }
}

std::string group_thousands(std::string_view digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// "F" and "N": d already rounded to `decimals` places. The sign stays on a value that rounded to zero
// ("-0" for -0.4 with "F0"): .NET Core 3.0 made negative zero print as "-0" and kept the sign of negative
// floats that round away to nothing, so the game's texts show it too.
std::string fixed_text(const Decimal& d, int decimals, bool grouped) {
  std::string integer;
  for (int i = 0; i < d.scale; ++i) {
    integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  }
  if (integer.empty()) integer.push_back('0');
  std::string out(d.negative ? 1 : 0, '-');
  out += grouped ? group_thousands(integer) : integer;
  if (decimals > 0) {
    out += '.';
    for (int k = 0; k < decimals; ++k) {
      const int at = d.scale + k;
      out += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[at] : '0';
    }
  }
  return out;
}

// "G" with no precision, "R" and the default: d holds the shortest digits.
std::string general_text(const Decimal& d, int round_trip_digits, char exponent_char) {
  const int max_digits = std::max(static_cast<int>(d.digits.size()), round_trip_digits);
  const bool scientific = d.scale > max_digits || d.scale < -3;
  int point = scientific ? 1 : d.scale;
  std::string out(d.negative ? 1 : 0, '-');
  std::size_t next = 0;
  if (point > 0) {
    for (; point > 0; --point) out += next < d.digits.size() ? d.digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < d.digits.size() || point < 0) {
    out += '.';
    for (; point < 0; ++point) out += '0';
    out += d.digits.substr(next);
  }
  if (scientific) {
    const int exponent = d.scale - 1;
    out += fmt::format("{}{}{:02}", exponent_char, exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  return out;
}

// ---- custom numeric patterns ----

// Moves past a quoted run or an escaped character starting at `at`; returns the index after it.
std::size_t skip_literal(std::string_view pattern, std::size_t at) {
  const char c = pattern[at];
  if (c == '\\') return std::min(at + 2, pattern.size());
  if (c == '\'' || c == '"') {
    const std::size_t close = pattern.find(c, at + 1);
    return close == std::string_view::npos ? pattern.size() : close + 1;
  }
  return at + 1;
}

// Start of section n (0 positive, 1 negative, 2 zero); an absent or empty section means the first.
std::size_t find_section(std::string_view pattern, int n) {
  std::size_t at = 0;
  while (n > 0 && at < pattern.size()) {
    if (pattern[at] == ';') {
      --n;
      ++at;
      if (n == 0) return at < pattern.size() && pattern[at] != ';' ? at : 0;
    } else {
      at = skip_literal(pattern, at);
    }
  }
  return 0;
}

std::string_view section_at(std::string_view pattern, std::size_t start) {
  std::size_t at = start;
  while (at < pattern.size() && pattern[at] != ';') at = skip_literal(pattern, at);
  return pattern.substr(start, at - start);
}

struct PatternLayout {
  int placeholders = 0;  // '0' and '#'
  int decimal_at = -1;   // placeholders before the decimal point
  int first_zero = -1;   // index of the first '0'
  int last_zero = 0;     // placeholders up to and including the last '0'
  bool grouped = false;
  int scale_shift = 0;  // powers of ten from '%', per-mille and scaling commas
  bool scientific = false;
};

PatternLayout read_layout(std::string_view section) {
  PatternLayout layout;
  int comma_at = -1;
  int comma_count = 0;
  for (std::size_t at = 0; at < section.size();) {
    const char c = section[at];
    switch (c) {
      case '0':
        if (layout.first_zero < 0) layout.first_zero = layout.placeholders;
        layout.last_zero = ++layout.placeholders;
        break;
      case '#': ++layout.placeholders; break;
      case '.':
        if (layout.decimal_at < 0) layout.decimal_at = layout.placeholders;
        break;
      case ',':
        // Commas group only between placeholders; commas right before the decimal point divide by
        // 1000 each instead.
        if (layout.placeholders > 0 && layout.decimal_at < 0) {
          if (comma_at == layout.placeholders) {
            ++comma_count;
            break;
          }
          if (comma_at >= 0) layout.grouped = true;
          comma_at = layout.placeholders;
          comma_count = 1;
        }
        break;
      case '%': layout.scale_shift += 2; break;
      case 'E':
      case 'e': {
        const std::string_view rest = section.substr(at + 1);
        layout.scientific =
            layout.scientific || rest.starts_with('0') || rest.starts_with("+0") || rest.starts_with("-0");
        break;
      }
      default:
        if (section.substr(at).starts_with(kPerMille)) layout.scale_shift += 3;
        break;
    }
    at = skip_literal(section, at);
  }
  if (layout.decimal_at < 0) layout.decimal_at = layout.placeholders;
  if (comma_at >= 0) {
    if (comma_at == layout.decimal_at) {
      layout.scale_shift -= 3 * comma_count;
    } else {
      layout.grouped = true;
    }
  }
  return layout;
}

// Custom patterns round half away from zero on the digits they are given (for floats, the value
// already cut to 15 or 7 significant digits), as the runtime did.
Text custom_text(Decimal d, std::string_view pattern) {
  std::size_t section = find_section(pattern, d.is_zero() ? 2 : d.negative ? 1 : 0);
  PatternLayout layout;
  while (true) {
    layout = read_layout(section_at(pattern, section));
    if (layout.scientific) return std::nullopt;
    if (d.is_zero()) {
      if (!d.floating) d.negative = false;
      d.scale = 0;
      break;
    }
    d.scale += layout.scale_shift;
    round_at(d, d.scale + layout.placeholders - layout.decimal_at, Tie::AwayFromZero);
    if (!d.is_zero()) break;
    const std::size_t zero_section = find_section(pattern, 2);
    if (zero_section == section) break;
    section = zero_section;
  }

  // The integer digits, padded to the zeros the pattern asks for, and the fraction digits.
  std::string integer;
  for (int i = 0; i < d.scale; ++i) integer += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
  const int min_integer = layout.first_zero >= 0 && layout.first_zero < layout.decimal_at
                              ? layout.decimal_at - layout.first_zero
                              : 0;
  if (static_cast<int>(integer.size()) < min_integer) integer.insert(0, min_integer - integer.size(), '0');
  std::string fraction(d.scale < 0 ? static_cast<std::size_t>(-d.scale) : 0, '0');
  if (d.scale < static_cast<int>(d.digits.size())) fraction += d.digits.substr(std::max(d.scale, 0));
  const int min_fraction = std::max(layout.last_zero - layout.decimal_at, 0);

  // Digits fill the integer placeholders from the right; any that do not fit go out with the first.
  const int integer_length = static_cast<int>(integer.size());
  const int overflow = integer_length - layout.decimal_at;
  std::string out;
  bool overflow_written = overflow <= 0;
  bool point_seen = false;
  int placeholder = 0;
  const auto write_integer_digit = [&](int index) {
    out += integer[index];
    const int from_right = integer_length - index;
    if (layout.grouped && from_right > 1 && (from_right - 1) % 3 == 0) out += ',';
  };
  const auto write_overflow = [&] {
    for (int i = 0; !overflow_written && i < overflow; ++i) write_integer_digit(i);
    overflow_written = true;
  };
  const std::string_view text = section_at(pattern, section);
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    const std::size_t next = skip_literal(text, at);
    switch (c) {
      case '0':
      case '#':
        if (placeholder < layout.decimal_at) {
          write_overflow();
          const int index = placeholder - layout.decimal_at + integer_length;
          if (index >= 0) write_integer_digit(index);
        } else {
          const int k = placeholder - layout.decimal_at;
          if (k < static_cast<int>(fraction.size())) {
            out += fraction[k];
          } else if (k < min_fraction) {
            out += '0';
          }
        }
        ++placeholder;
        break;
      case '.':
        write_overflow();
        if (!point_seen &&
            (min_fraction > 0 || (layout.placeholders > layout.decimal_at && !fraction.empty()))) {
          out += '.';
        }
        point_seen = true;
        break;
      case ',': break;
      case '\\': out += text.substr(at + 1, next - at - 1); break;
      case '\'':
      case '"': {
        const std::size_t close = std::min(next, text.size());
        const std::size_t end = close > at + 1 && text[close - 1] == c ? close - 1 : close;
        out += text.substr(at + 1, end - at - 1);
        break;
      }
      default: out += c; break;
    }
    at = next;
  }
  // A value that rounded to zero in the first section keeps its sign (see fixed_text); a pattern that
  // printed nothing prints no lone sign.
  if (d.negative && section == 0 && (d.scale != 0 || !out.empty())) out.insert(out.begin(), '-');
  return out;
}

// ---- standard specifiers ----

struct StandardSpec {
  char letter;
  int precision;  // -1 when none is given
};

// A letter followed only by digits is a standard specifier; anything else is a custom pattern. An empty
// specifier is "G".
std::optional<StandardSpec> standard_spec(std::string_view specifier) {
  if (specifier.empty()) return StandardSpec{'G', -1};
  const char letter = specifier.front();
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  const std::string_view digits = specifier.substr(1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int precision = -1;
  if (!digits.empty()) {
    precision = 0;
    for (const char c : digits) precision = std::min(precision * 10 + (c - '0'), kMaxPrecision + 1);
  }
  return StandardSpec{letter, precision};
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

Text integer_text(bool negative, std::uint64_t magnitude, std::string_view specifier) {
  const Decimal d = integer_decimal(negative, magnitude);
  const auto standard = standard_spec(specifier);
  if (!standard) return custom_text(d, specifier);
  if (standard->precision > kMaxPrecision) return std::nullopt;
  switch (upper(standard->letter)) {
    case 'G':
    case 'R':
      if (standard->precision > 0) return std::nullopt;
      return fixed_text(d, 0, false);
    case 'D': {
      std::string digits = fmt::format("{}", magnitude);
      if (static_cast<int>(digits.size()) < standard->precision)
        digits.insert(0, standard->precision - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    case 'F':
    case 'N': {
      const bool grouped = upper(standard->letter) == 'N';
      return fixed_text(d, standard->precision < 0 ? 2 : standard->precision, grouped);
    }
    default: return std::nullopt;
  }
}

template <std::floating_point T>
Text floating_text(T value, std::string_view specifier) {
  // NaN and infinities print the same whatever the specifier, as the runtime checked them first.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  const auto standard = standard_spec(specifier);
  if (!standard) {
    Decimal d = exact_decimal(static_cast<double>(value));
    round_at(d, FloatDigits<T>::kCustom, Tie::ToEven);
    return custom_text(std::move(d), specifier);
  }
  if (standard->precision > kMaxPrecision) return std::nullopt;
  switch (upper(standard->letter)) {
    case 'G':
    case 'R': {
      if (standard->letter != 'R' && standard->letter != 'r' && standard->precision > 0) return std::nullopt;
      const char exponent_char = standard->letter >= 'a' ? 'e' : 'E';
      return general_text(shortest_decimal(value), FloatDigits<T>::kRoundTrip, exponent_char);
    }
    case 'F':
    case 'N': {
      // Halves round away from zero on the exact binary value: 12.5 gives "13", and 2.675, which is
      // 2.67499999999999982..., gives "2.67" with "F2". The runtime itself rounds exact halves of "F"
      // and "N" to the even digit ("12"), but the game's rule is away from zero, as decided for its
      // texts; custom patterns round away from zero in both.
      const int decimals = standard->precision < 0 ? 2 : standard->precision;
      return fixed_text(rounded_decimal(static_cast<double>(value), decimals), decimals,
                        upper(standard->letter) == 'N');
    }
    default: return std::nullopt;
  }
}

// No regional settings here: a date with no specifier prints the round-trip form, not a culture's form.
Text date_time_text(DateTime time, std::string_view specifier) {
  if (specifier.empty() || specifier == "o" || specifier == "O") return time.to_iso8601();
  return std::nullopt;
}

Text time_span_text(TimeSpan span, std::string_view specifier) {
  if (specifier.empty() || specifier == "c" || specifier == "t" || specifier == "T")
    return span.to_constant_text();
  return std::nullopt;
}

template <typename... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

Text value_text(const FormatArg& arg, std::string_view specifier) {
  return std::visit(Overloaded{
                        [](bool value) -> Text { return value ? "True" : "False"; },
                        [&](std::int64_t value) -> Text {
                          const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                                    : static_cast<std::uint64_t>(value);
                          return integer_text(value < 0, magnitude, specifier);
                        },
                        [&](std::uint64_t value) -> Text { return integer_text(false, value, specifier); },
                        [&](float value) -> Text { return floating_text(value, specifier); },
                        [&](double value) -> Text { return floating_text(value, specifier); },
                        [](char value) -> Text { return std::string(1, value); },
                        [](std::string_view value) -> Text { return std::string(value); },
                        [&](DateTime value) -> Text { return date_time_text(value, specifier); },
                        [&](TimeSpan value) -> Text { return time_span_text(value, specifier); },
                    },
                    arg.value());
}

// Named by variant index, for error lines.
constexpr std::array<std::string_view, std::variant_size_v<FormatArg::Value>> kKindNames = {
    "a bool", "an integer", "an integer", "a float",   "a double",
    "a char", "a text",     "a DateTime", "a TimeSpan"};

std::string unfit_spec(std::string_view specifier, const FormatArg& arg) {
  return fmt::format("\"{}\" is not a format for {}", specifier, kKindNames[arg.value().index()]);
}

// Alignment pads to a width in characters, not bytes, so texts with accents line up as they did.
std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string aligned(std::string text, int alignment) {
  const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
  const std::size_t length = character_count(text);
  if (length >= width) return text;
  const std::string padding(width - length, ' ');
  return alignment < 0 ? text + padding : padding + text;
}

struct Placeholder {
  int index = 0;
  int alignment = 0;
  std::string specifier;
  std::size_t end = 0;  // index after the closing brace
};

std::optional<int> read_number(std::string_view pattern, std::size_t& at) {
  const std::size_t start = at;
  int value = 0;
  while (at < pattern.size() && pattern[at] >= '0' && pattern[at] <= '9') {
    value = std::min(value * 10 + (pattern[at] - '0'), kMaxIndexOrWidth);
    ++at;
  }
  if (at == start || value >= kMaxIndexOrWidth) return std::nullopt;
  return value;
}

void skip_spaces(std::string_view pattern, std::size_t& at) {
  while (at < pattern.size() && pattern[at] == ' ') ++at;
}

// Reads "{index[,alignment][:specifier]}" starting at the opening brace. Inside the specifier, "{{" and "}}"
// stand for single braces.
std::optional<Placeholder> read_placeholder(std::string_view pattern, std::size_t open) {
  Placeholder p;
  std::size_t at = open + 1;
  const auto index = read_number(pattern, at);
  if (!index) return std::nullopt;
  p.index = *index;
  skip_spaces(pattern, at);
  if (at < pattern.size() && pattern[at] == ',') {
    ++at;
    skip_spaces(pattern, at);
    const bool left = at < pattern.size() && pattern[at] == '-';
    if (left) ++at;
    const auto width = read_number(pattern, at);
    if (!width) return std::nullopt;
    p.alignment = left ? -*width : *width;
    skip_spaces(pattern, at);
  }
  if (at < pattern.size() && pattern[at] == ':') {
    for (++at; at < pattern.size(); ++at) {
      const char c = pattern[at];
      const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == c;
      if (c == '{' && !doubled) return std::nullopt;
      if (c == '}' && !doubled) break;
      if (c == '{' || c == '}') ++at;
      p.specifier += c;
    }
  }
  if (at >= pattern.size() || pattern[at] != '}') return std::nullopt;
  p.end = at + 1;
  return p;
}

}  // namespace

std::string format_list(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  std::string fault;  // the first one; the line names the pattern once
  const auto note = [&](std::string text) {
    if (fault.empty()) fault = std::move(text);
  };
  for (std::size_t at = 0; at < pattern.size();) {
    const char c = pattern[at];
    const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      at += 2;
      continue;
    }
    if (c == '}') {
      note(fmt::format("unmatched \"}}\" at {}", at));
      out += c;
      ++at;
      continue;
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    const std::size_t close = pattern.find('}', at);
    const auto placeholder = read_placeholder(pattern, at);
    if (!placeholder) {
      // Left as written: up to its closing brace, or the rest of the pattern when it never closes.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close + 1;
      note(close == std::string_view::npos
               ? fmt::format("unclosed \"{{\" at {}", at)
               : fmt::format("bad placeholder \"{}\"", pattern.substr(at, end - at)));
      out += pattern.substr(at, end - at);
      at = end;
      continue;
    }
    const std::string_view written = pattern.substr(at, placeholder->end - at);
    at = placeholder->end;
    if (placeholder->index >= static_cast<int>(args.size())) {
      note(fmt::format("{} names argument {} but there {} {}", written, placeholder->index,
                       args.size() == 1 ? "is" : "are", args.size()));
      out += written;
      continue;
    }
    const FormatArg& arg = args[static_cast<std::size_t>(placeholder->index)];
    const Text text = value_text(arg, placeholder->specifier);
    if (!text) {
      note(fmt::format("{} in {}", unfit_spec(placeholder->specifier, arg), written));
      out += written;
      continue;
    }
    out += aligned(*text, placeholder->alignment);
  }
  if (!fault.empty()) log_error(fmt::format("Format error in \"{}\": {}", pattern, fault));
  return out;
}

std::string to_text(const FormatArg& value) { return to_text(value, {}); }

std::string to_text(const FormatArg& value, std::string_view specifier) {
  if (Text text = value_text(value, specifier)) return std::move(*text);
  log_error(fmt::format("Format error: {}", unfit_spec(specifier, value)));
  return *value_text(value, {});
}

}  // namespace sitework::core
