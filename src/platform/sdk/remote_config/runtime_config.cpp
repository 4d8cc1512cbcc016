/*
 * Reads typed values out of the fetched document, giving the caller's default when a key is absent
 * or holds another type. The getters share one pattern: find the key, take the matching
 * alternative, otherwise report through wrong_type. An absent key is not logged.
 */
#include "platform/sdk/remote_config/runtime_config.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"

namespace sitework::sdk {

void RuntimeConfig::wrong_type(std::string_view key, const ConfigValue& held, std::string_view wanted) const {
  // The set is shared by all getters, so a key warns once however many types it is asked for. It
  // is mutable because the getters are const.
  if (warned_.find(key) != warned_.end()) return;
  warned_.emplace(key);
  const auto with_article = [](std::string_view type) {
    return std::string(type == "integer" ? "an " : "a ") + std::string(type);
  };
  core::log_warning(fmt::format("Remote configuration: \"{}\" holds {}, not {}; the default is used.", key,
                                with_article(config_value_type_name(held)), with_article(wanted)));
}

bool RuntimeConfig::get_bool(std::string_view key, bool fallback) const {
  const ConfigValue* value = document_.find(key);
  if (!value) return fallback;
  if (const bool* b = std::get_if<bool>(value)) return *b;
  wrong_type(key, *value, "bool");
  return fallback;
}

float RuntimeConfig::get_float(std::string_view key, float fallback) const {
  const ConfigValue* value = document_.find(key);
  if (!value) return fallback;
  if (const double* d = std::get_if<double>(value)) return static_cast<float>(*d);
  // Whole numbers are accepted too, so a setting of 30 reads as 30.0f.
  if (const std::int64_t* i = std::get_if<std::int64_t>(value)) return static_cast<float>(*i);
  wrong_type(key, *value, "float");
  return fallback;
}

std::int64_t RuntimeConfig::get_long(std::string_view key, std::int64_t fallback) const {
  const ConfigValue* value = document_.find(key);
  if (!value) return fallback;
  // There is no conversion the other way: a held 2.5 is not cut to 2 but gives the default and a
  // warning.
  if (const std::int64_t* i = std::get_if<std::int64_t>(value)) return *i;
  wrong_type(key, *value, "integer");
  return fallback;
}

std::string RuntimeConfig::get_string(std::string_view key, std::string fallback) const {
  const ConfigValue* value = document_.find(key);
  if (!value) return fallback;
  if (const std::string* s = std::get_if<std::string>(value)) return *s;
  wrong_type(key, *value, "string");
  return fallback;
}

std::vector<std::string> RuntimeConfig::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : document_.settings()) out.push_back(key);
  return out;
}

}  // namespace sitework::sdk
