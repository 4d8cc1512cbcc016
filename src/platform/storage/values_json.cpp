#include "platform/storage/values_json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/json_text.hpp"

namespace sitework::storage {
namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;

constexpr double kLargestFloat = std::numeric_limits<float>::max();
// Half a step above the largest float: every double below it rounds to that float, this one to infinity.
constexpr double kFirstBeyondFloat = 0x1p128;

// Indexed like StoredValue's alternatives.
constexpr std::array<std::string_view, std::variant_size_v<StoredValue>> kTypeNames = {"int", "float",
                                                                                       "string"};

// JSON has no numbers for these, and the library would write them as null, which would make the
// whole file unreadable on the next start. They are rare enough to spell out.
struct NonFiniteName {
  float value;
  std::string_view name;
};
const std::array<NonFiniteName, 3> kNonFiniteFloats = {{
    {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    {std::numeric_limits<float>::infinity(), "Infinity"},
    {-std::numeric_limits<float>::infinity(), "-Infinity"},
}};

json float_to_json(float value) {
  if (std::isnan(value)) return kNonFiniteFloats[0].name;
  if (std::isinf(value)) return value > 0 ? kNonFiniteFloats[1].name : kNonFiniteFloats[2].name;
  // The file is read as doubles, and the library prints a double as the shortest text that reads
  // back to it. Written as the widened float, 0.1f would show as 0.10000000149011612; the double
  // nearest the float's own shortest text ("0.1") is used instead whenever it narrows back to the
  // same float, which is checked here rather than trusted, and the exact widening otherwise.
  std::array<char, 32> text{};
  const auto printed = std::to_chars(text.data(), text.data() + text.size(), value);
  double readable = 0.0;
  std::from_chars(text.data(), printed.ptr, readable);
  if (std::abs(readable) <= kLargestFloat && static_cast<float>(readable) == value) return readable;
  return static_cast<double>(value);
}

json value_to_json(const StoredValue& value) {
  return std::visit(
      [](const auto& held) -> json {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>) {
          return float_to_json(held);
        } else {
          return held;
        }
      },
      value);
}

// Each reader returns the value, or nullopt with `error` set.
using Reader = std::optional<StoredValue> (*)(const json& value, std::string& error);

std::optional<StoredValue> read_int(const json& value, std::string& error) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= kMin && number <= kMax) return static_cast<std::int32_t>(number);
  } else {
    error = "is not a whole number";
    return std::nullopt;
  }
  error = "is out of the 32-bit range";
  return std::nullopt;
}

std::optional<StoredValue> read_float(const json& value, std::string& error) {
  if (value.is_string()) {
    for (const auto& entry : kNonFiniteFloats) {
      if (value.get_ref<const std::string&>() == entry.name) return entry.value;
    }
  } else if (value.is_number()) {
    const auto number = value.get<double>();
    if (std::isfinite(number) && std::abs(number) >= kFirstBeyondFloat) {
      error = "is out of the float range";
      return std::nullopt;
    }
    // 3.4028235e38, the shortest text of the largest float, lies just above it as a double and
    // still means it; narrowing such a value directly would be undefined.
    if (number > kLargestFloat) return std::numeric_limits<float>::max();
    if (number < -kLargestFloat) return std::numeric_limits<float>::lowest();
    return static_cast<float>(number);
  }
  error = "is not a number";
  return std::nullopt;
}

std::optional<StoredValue> read_string(const json& value, std::string& error) {
  if (value.is_string()) return value.get<std::string>();
  error = "is not a string";
  return std::nullopt;
}

constexpr std::array<Reader, std::variant_size_v<StoredValue>> kReaders = {read_int, read_float, read_string};

std::optional<std::size_t> type_index(const json& type) {
  if (!type.is_string()) return std::nullopt;
  for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
    if (type.get_ref<const std::string&>() == kTypeNames[i]) return i;
  }
  return std::nullopt;
}

std::string key_text(std::string_view key) {
  return json(key).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The library's messages start with an id in brackets that says nothing to a reader of the log.
std::string without_exception_id(std::string_view what) {
  const auto end = what.find("] ");
  return std::string(end == std::string_view::npos ? what : what.substr(end + 2));
}

}  // namespace

std::string encode_values(const StoredValues& values) {
  json entries = json::object();
  for (const auto& [key, value] : values) {
    entries[key] = {{"type", kTypeNames[value.index()]}, {"value", value_to_json(value)}};
  }
  const json root = {{"version", kFormatVersion}, {"values", std::move(entries)}};
  // Text the game stores is UTF-8; a stray invalid byte is replaced rather than failing the whole save.
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::variant<StoredValues, std::string> decode_values(std::string_view text) {
  // A file nested without end would be parsed, but printing a part of it in the message below
  // recurses as deep as it goes.
  if (const auto deep = core::check_json_depth(text)) {
    return "not JSON (line " + std::to_string(deep->line) + ", column " + std::to_string(deep->column) +
           ": " + deep->message + ")";
  }
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& error) {  // syntax, and numbers too large for a double
    return "not JSON (" + without_exception_id(error.what()) + ")";
  }
  if (!root.is_object()) return std::string("the top level is not an object");
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() ||
      version->get<std::int64_t>() != kFormatVersion) {
    return "\"version\" is missing or not " + std::to_string(kFormatVersion);
  }
  const auto entries = root.find("values");
  if (entries == root.end() || !entries->is_object()) {
    return std::string("\"values\" is missing or not an object");
  }

  StoredValues values;
  for (const auto& [key, entry] : entries->items()) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
      return "the entry of key " + key_text(key) + " is not an object with \"type\" and \"value\"";
    }
    const auto& type = entry.at("type");
    const auto index = type_index(type);
    if (!index) return "the entry of key " + key_text(key) + " has an unknown type " + type.dump();
    std::string error;
    auto read = kReaders[*index](entry.at("value"), error);
    if (!read) {
      return "the " + std::string(kTypeNames[*index]) + " value of key " + key_text(key) + " " + error;
    }
    values.emplace(key, std::move(*read));
  }
  return values;
}

}  // namespace sitework::storage
