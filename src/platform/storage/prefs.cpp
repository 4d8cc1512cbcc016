/*
 * Passes static calls on to the key-value store of whichever engine is current, looked up afresh
 * on each call. The store starts over a memory backend, so reads and writes work before a host
 * opens another.
 */
#include "platform/storage/prefs.hpp"

#include "platform/storage/memory_backend.hpp"

namespace sitework::storage {

StoreService::StoreService(core::Engine&)
    : store_(std::make_unique<KeyValueStore>(std::make_shared<MemoryBackend>())) {}

// The old store is destroyed with whatever it had not saved, and references to it end here, so no
// SaveBatch may span this call.
void StoreService::open(std::shared_ptr<Backend> backend) {
  store_ = std::make_unique<KeyValueStore>(std::move(backend));
}

namespace {
KeyValueStore& store() { return core::Engine::current().service<StoreService>().store(); }
}  // namespace

std::int32_t Prefs::get_int(std::string_view key, std::int32_t fallback) {
  return store().get_int(key, fallback);
}
float Prefs::get_float(std::string_view key, float fallback) { return store().get_float(key, fallback); }
std::string Prefs::get_string(std::string_view key, std::string_view fallback) {
  return store().get_string(key, fallback);
}
bool Prefs::has_key(std::string_view key) { return store().has_key(key); }
void Prefs::set_int(std::string_view key, std::int32_t value) { store().set_int(key, value); }
void Prefs::set_float(std::string_view key, float value) { store().set_float(key, value); }
void Prefs::set_string(std::string_view key, std::string value) { store().set_string(key, std::move(value)); }
void Prefs::delete_key(std::string_view key) { store().delete_key(key); }
void Prefs::delete_all() { store().delete_all(); }
bool Prefs::save() { return store().save(); }

// Keeps the store found now, so the destructor closes the batch on the same one even if the
// current engine changes.
SaveBatch::SaveBatch() : store_(store()) { store_.begin_batch(); }
SaveBatch::~SaveBatch() { store_.end_batch(); }

}  // namespace sitework::storage
