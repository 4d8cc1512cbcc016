/*
 * Keeps typed values in memory and writes them through a backend only on a save. The constructor
 * loads the stored copy once; getters and setters then work on the map alone. A save inside a
 * batch is only noted, and the end_batch that closes the outermost batch carries it out.
 */
#include "platform/storage/key_value_store.hpp"

#include "platform/core/log.hpp"

namespace sitework::storage {
namespace {

// Null both for a missing key and for a value of another type, so get_int on a stored float
// returns the fallback.
template <typename T>
const T* find_as(const StoredValues& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

KeyValueStore::KeyValueStore(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {
  auto loaded = backend_->load();
  values_ = std::move(loaded.values);
  if (loaded.problem) core::log_error(std::move(*loaded.problem));
}

std::int32_t KeyValueStore::get_int(std::string_view key, std::int32_t fallback) const {
  const auto* value = find_as<std::int32_t>(values_, key);
  return value ? *value : fallback;
}

float KeyValueStore::get_float(std::string_view key, float fallback) const {
  const auto* value = find_as<float>(values_, key);
  return value ? *value : fallback;
}

std::string KeyValueStore::get_string(std::string_view key, std::string_view fallback) const {
  const auto* value = find_as<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

bool KeyValueStore::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::set_int(std::string_view key, std::int32_t value) { set(key, value); }
void KeyValueStore::set_float(std::string_view key, float value) { set(key, value); }
void KeyValueStore::set_string(std::string_view key, std::string value) { set(key, std::move(value)); }

// An overwrite may change the type too: set_string over an int leaves only the string.
void KeyValueStore::set(std::string_view key, StoredValue value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void KeyValueStore::delete_key(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void KeyValueStore::delete_all() { values_.clear(); }

bool KeyValueStore::save() {
  if (batch_depth_ > 0) {
    // True here means held, not written; a failed write shows up in end_batch's result.
    save_held_ = true;
    return true;
  }
  auto error = backend_->write(values_);
  if (!error) return true;
  core::log_error(std::move(*error));
  return false;
}

bool KeyValueStore::end_batch() {
  // With depth 2 and a held save, the first call drops to 1 and returns true; the second reaches 0
  // and writes.
  if (batch_depth_ == 0 || --batch_depth_ > 0 || !save_held_) return true;
  save_held_ = false;
  return save();
}

}  // namespace sitework::storage
