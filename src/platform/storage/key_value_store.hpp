#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/backend.hpp"
#include "platform/storage/stored_value.hpp"

namespace sitework::storage {

// The engine's key-value store. Every value lives in memory; save() writes all of them, so a write
// made by one part of the game reaches the disk with the next save by any other part, and is lost
// if the process ends first. Main thread only.
class KeyValueStore {
 public:
  // Loads what the backend holds. A problem with the stored copy is logged once as an error and the
  // store starts empty.
  explicit KeyValueStore(std::shared_ptr<Backend> backend);
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  KeyValueStore(KeyValueStore&&) = default;
  KeyValueStore& operator=(KeyValueStore&&) = default;

  // A key that holds another type reads as the fallback: nothing is converted.
  std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;
  bool has_key(std::string_view key) const;

  // Writing a key replaces whatever it held, of any type.
  void set_int(std::string_view key, std::int32_t value);
  void set_float(std::string_view key, float value);
  void set_string(std::string_view key, std::string value);

  void delete_key(std::string_view key);
  void delete_all();

  // On failure the error is logged once and every value stays in memory for the next try. Inside a
  // batch the save waits for the batch's end (and reports success).
  bool save();

  // Saves asked for while a batch is open wait for its end, where one save writes everything: writes
  // that must reach the disk together cannot be split by a save some other part asks for between
  // them. Batches nest; the outermost end saves, when a save was asked for.
  void begin_batch() { ++batch_depth_; }
  bool end_batch();

  const StoredValues& values() const { return values_; }

 private:
  void set(std::string_view key, StoredValue value);

  std::shared_ptr<Backend> backend_;
  StoredValues values_;
  int batch_depth_ = 0;
  bool save_held_ = false;
};

}  // namespace sitework::storage
