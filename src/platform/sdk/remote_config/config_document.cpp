/*
 * Reads a JSON body into a flat, ordered list of settings and writes it back. parse feeds the text
 * to SettingsReader, whose callbacks follow the nesting and store what lies directly inside the
 * top-level "settings" object; the first problem ends the parse with a message. settings_ keeps
 * the order and index_ maps a key to its place there, so both have to change together in set.
 */
#include "platform/sdk/remote_config/config_document.hpp"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace sitework::sdk {

namespace {

using Json = nlohmann::json;

// Reads the document without building a tree of it: only the settings are kept, and anything deep
// outside them is merely counted past, so no body can make the parser build something large.
class SettingsReader final : public nlohmann::json_sax<Json> {
 public:
  ConfigDocument document;
  std::string error;
  bool saw_settings = false;

  bool null() override { return scalar(std::nullopt, "null"); }
  bool boolean(bool value) override { return scalar(ConfigValue(value), "bool"); }
  bool number_integer(number_integer_t value) override {
    return scalar(ConfigValue(static_cast<std::int64_t>(value)), "integer");
  }
  bool number_unsigned(number_unsigned_t value) override {
    // Integers are kept as signed 64-bit values. 9223372036854775807 still fits; one more becomes
    // a float and may lose its last digits.
    if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      return scalar(ConfigValue(static_cast<std::int64_t>(value)), "integer");
    return scalar(ConfigValue(static_cast<double>(value)), "float");
  }
  bool number_float(number_float_t value, const string_t&) override {
    if (!std::isfinite(value)) return fail("a setting holds a number out of range");
    return scalar(ConfigValue(static_cast<double>(value)), "float");
  }
  bool string(string_t& value) override { return scalar(ConfigValue(value), "string"); }
  bool binary(binary_t&) override { return fail("the body holds binary data"); }

  // Depth 0 is outside the body, 1 inside the top object and 2 inside its direct members.
  // "settings" counts only at depth 1, so in {"x": {"settings": {}}} the inner one is passed over.
  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      ++depth_;
      return true;
    }
    if (depth_ == 1 && key_ == "settings") {
      if (saw_settings) return fail("the document has \"settings\" twice");
      saw_settings = true;
      in_settings_ = true;
      ++depth_;
      return true;
    }
    if (in_settings_)
      return fail("setting \"" + key_ + "\" holds an object; settings hold a bool, number or string");
    ++depth_;
    return true;
  }
  bool end_object() override {
    --depth_;
    // Objects inside the settings are refused, so the first end that returns to depth 1 while the
    // flag is set is that of "settings" itself.
    if (depth_ == 1) in_settings_ = false;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return fail("the body is an array, not an object with \"settings\"");
    if (in_settings_)
      return fail("setting \"" + key_ + "\" holds an array; settings hold a bool, number or string");
    if (depth_ == 1 && key_ == "settings") return fail("\"settings\" is an array, not an object");
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool key(string_t& value) override {
    // Nested keys overwrite this too, which does no harm: the next member of the outer object sets
    // it again before its value arrives.
    key_ = value;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // The library's text starts with its own bracketed tag; the reader wants the rest.
    std::string what = ex.what();
    if (const auto end = what.find("] "); what.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    return fail("the body is not JSON: " + what);
  }

 private:
  bool scalar(std::optional<ConfigValue> value, const char* type) {
    if (depth_ == 0)
      return fail(std::string("the body is a JSON ") + type + ", not an object with \"settings\"");
    if (depth_ == 1 && key_ == "settings")
      return fail(std::string("\"settings\" is a ") + type + ", not an object");
    // Scalars elsewhere in the document are skipped without an error, null among them; null is
    // refused only as the value of a setting.
    if (!in_settings_ || depth_ != 2) return true;
    if (!value) return fail("setting \"" + key_ + "\" is null; settings hold a bool, number or string");
    document.set(key_, std::move(*value));
    return true;
  }
  bool fail(std::string why) {
    // The first reason is kept, and returning false makes the parser stop.
    if (error.empty()) error = std::move(why);
    return false;
  }

  int depth_ = 0;
  bool in_settings_ = false;
  std::string key_;
};

nlohmann::ordered_json to_json_value(const ConfigValue& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

std::string_view config_value_type_name(const ConfigValue& value) {
  // index() picks the name, so the list must follow the order of the alternatives in ConfigValue
  // and grow with them.
  static constexpr std::string_view kNames[] = {"bool", "integer", "float", "string"};
  return kNames[value.index()];
}

ConfigDocument::Parsed ConfigDocument::parse(std::string_view text) {
  // Checked before any parsing, so an oversized body costs no more than a length comparison.
  if (text.size() > kMaxBytes) return {std::nullopt, "the body is larger than 1 MiB"};
  SettingsReader reader;
  // The last argument makes the parser strict: text after the closing brace is an error. On
  // failure the settings read so far are dropped with the reader.
  const bool ok = Json::sax_parse(text, &reader, Json::input_format_t::json, true);
  if (!ok) return {std::nullopt, reader.error.empty() ? "the body is not JSON" : reader.error};
  // {} ends here, while {"settings": {}} passes and gives a document without settings.
  if (!reader.saw_settings) return {std::nullopt, "the document has no \"settings\" object"};
  return {std::move(reader.document), {}};
}

// Returns null for an unknown key. The pointer leads into settings_, so a later set may change or
// move what it points at.
const ConfigValue* ConfigDocument::find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &settings_[it->second].second;
}

// A repeated key takes the new value but keeps its first place: a=1, b=2, a=3 is stored as a=3,
// b=2.
void ConfigDocument::set(std::string key, ConfigValue value) {
  if (auto it = index_.find(key); it != index_.end()) {
    settings_[it->second].second = std::move(value);
    return;
  }
  // Must come before the append: the current size is the index the new entry will get, and key is
  // moved away on the next line.
  index_.emplace(key, settings_.size());
  settings_.emplace_back(std::move(key), std::move(value));
}

std::string ConfigDocument::to_json() const {
  // Started as an object so that a document without settings is written as {} and not null; the
  // ordered type keeps the settings in stored order.
  nlohmann::ordered_json settings = nlohmann::ordered_json::object();
  for (const auto& [name, value] : settings_) settings[name] = to_json_value(value);
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  document["settings"] = std::move(settings);
  // Invalid UTF-8 in a string is written as the replacement character, where the default handler
  // would throw.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace sitework::sdk
