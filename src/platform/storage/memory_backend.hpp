#pragma once

#include <optional>
#include <string>

#include "platform/storage/backend.hpp"

namespace sitework::storage {

// Keeps the saved copy in memory, for tests. Dropping a store and opening a new one over the same
// backend is how a test plays a process that was killed before its next save.
class MemoryBackend final : public Backend {
 public:
  MemoryBackend() = default;
  explicit MemoryBackend(StoredValues saved) : saved_(std::move(saved)) {}

  LoadResult load() override { return {saved_, std::nullopt}; }
  std::optional<std::string> write(const StoredValues& values) override;

  // The next write fails with this reason and leaves the saved copy as it was.
  void fail_next_write(std::string reason) { next_failure_ = std::move(reason); }

  const StoredValues& saved() const { return saved_; }
  int write_count() const { return write_count_; }

 private:
  StoredValues saved_;
  std::optional<std::string> next_failure_;
  int write_count_ = 0;
};

}  // namespace sitework::storage
