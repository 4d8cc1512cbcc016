#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace sitework::sdk {

using ConfigValue = std::variant<bool, std::int64_t, double, std::string>;

std::string_view config_value_type_name(const ConfigValue& value);  // "bool", "integer", "float", "string"

// The remote configuration as the server sends it and as the cache keeps it:
//
//     {"settings": {"AdBanner": true, "InGameADTime": 30, "privacyPolicy": "https://..."}}
//
// Every setting is a bool, a number or a string. Other members of the outer object are ignored, so
// a server may add its own; anything else (not JSON, not an object, no "settings" object, a setting
// that holds an array, an object or null) rejects the whole document.
class ConfigDocument {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;

  struct Parsed;
  static Parsed parse(std::string_view text);

  // Settings in the order the document first named them; a repeated key keeps its last value.
  const std::vector<std::pair<std::string, ConfigValue>>& settings() const { return settings_; }
  const ConfigValue* find(std::string_view key) const;
  bool empty() const { return settings_.empty(); }

  // The document written back in the same format; parse(to_json()) gives the same settings.
  std::string to_json() const;

  void set(std::string key, ConfigValue value);
  friend bool operator==(const ConfigDocument& a, const ConfigDocument& b) {
    return a.settings_ == b.settings_;
  }

 private:
  std::vector<std::pair<std::string, ConfigValue>> settings_;
  std::unordered_map<std::string, std::size_t> index_;
};

struct ConfigDocument::Parsed {
  std::optional<ConfigDocument> document;
  std::string error;  // why there is no document
};

}  // namespace sitework::sdk
