#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/storage/key_value_store.hpp"

namespace sitework::storage {

// The current engine's store. It starts in memory; the host opens it over the data directory.
class StoreService : public core::Service {
 public:
  explicit StoreService(core::Engine&);

  KeyValueStore& store() { return *store_; }
  void open(std::shared_ptr<Backend> backend);

 private:
  std::unique_ptr<KeyValueStore> store_;
};

// What game code calls: the engine's key-value store.
struct Prefs {
  static std::int32_t get_int(std::string_view key, std::int32_t fallback = 0);
  static float get_float(std::string_view key, float fallback = 0.0f);
  static std::string get_string(std::string_view key, std::string_view fallback = {});
  static bool has_key(std::string_view key);
  static void set_int(std::string_view key, std::int32_t value);
  static void set_float(std::string_view key, float value);
  static void set_string(std::string_view key, std::string value);
  static void delete_key(std::string_view key);
  static void delete_all();
  static bool save();
};

// Holds back every save of the current engine's store while it lives, and saves once at its end
// when any was asked for: for a group of writes that must reach the disk together or not at all.
class SaveBatch {
 public:
  SaveBatch();
  ~SaveBatch();
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  KeyValueStore& store_;
};

}  // namespace sitework::storage
