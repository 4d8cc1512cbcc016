/*
 * Copies the whole value map into a member on each write, unless a failure set beforehand uses up
 * that write.
 */
#include "platform/storage/memory_backend.hpp"

namespace sitework::storage {

std::optional<std::string> MemoryBackend::write(const StoredValues& values) {
  if (next_failure_) {
    std::string reason = std::move(*next_failure_);
    next_failure_.reset();
    return "Could not save stored values to memory: " + reason;
  }
  saved_ = values;
  ++write_count_;
  return std::nullopt;
}

}  // namespace sitework::storage
