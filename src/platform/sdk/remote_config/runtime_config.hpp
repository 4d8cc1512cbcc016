#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/remote_config/config_document.hpp"

namespace sitework::sdk {

// Where the values of a completed fetch came from; the numbers are the service's own.
enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

// The fetched application configuration, read by key with a default. A key that holds another type
// than the one asked for gives the default, and the first such read of a key says so in the log.
class RuntimeConfig {
 public:
  RuntimeConfig() = default;
  RuntimeConfig(ConfigDocument document, ConfigOrigin origin)
      : document_(std::move(document)), origin_(origin) {}

  bool get_bool(std::string_view key, bool fallback = false) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::int64_t get_long(std::string_view key, std::int64_t fallback = 0) const;
  std::string get_string(std::string_view key, std::string fallback = {}) const;
  bool has_key(std::string_view key) const { return document_.find(key) != nullptr; }
  std::vector<std::string> keys() const;

  ConfigOrigin origin() const { return origin_; }
  const ConfigDocument& document() const { return document_; }

 private:
  void wrong_type(std::string_view key, const ConfigValue& held, std::string_view wanted) const;

  ConfigDocument document_;
  ConfigOrigin origin_ = ConfigOrigin::Default;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace sitework::sdk
