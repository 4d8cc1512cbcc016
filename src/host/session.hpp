#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/scene/build_list.hpp"

namespace sitework::host {

// An engine set up the way every command needs it: classes registered, the content folder and its
// build list read, the store opened over the data directory (or kept in memory).
class Session {
 public:
  // Null, with the reason in `error`, when the content or the data directory cannot be used.
  static std::unique_ptr<Session> open(const std::filesystem::path& content,
                                       const std::filesystem::path& data_dir, unsigned long long seed,
                                       std::string& error);
  ~Session();

  core::Engine& engine() { return *engine_; }
  // The scene manager's build list.
  const scene::BuildList& build_list() const;
  // A build index from a name or a number; -1 (with the reason) when there is no such scene.
  int find_scene(const std::string& name_or_index, std::string& error) const;

 private:
  Session() = default;
  std::unique_ptr<core::Engine> engine_;
};

// Frame lengths for a frame rate, in whole microseconds that add up exactly over a second.
class FramePacer {
 public:
  explicit FramePacer(int fps) : fps_(fps > 0 ? fps : 60) {}
  std::int64_t next();

 private:
  int fps_;
  long long frame_ = 0;
};

}  // namespace sitework::host
