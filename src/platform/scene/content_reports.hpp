#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

// Faults in the content that only show once a scene runs (a child index, a list element or a
// reference that a behaviour needs and the content does not give). Each is logged once as an error
// and kept, so that `sitework validate` can name it.
class ContentReports : public core::Service {
 public:
  explicit ContentReports(core::Engine&) {}
  void report(ContentError error);
  const ContentErrors& all() const { return errors_; }
  void clear() { errors_.clear(); }

 private:
  ContentErrors errors_;
};

// Which content file an object was read from, kept for the roots of each file (a scene's and each
// included file's), so that a fault found at run time names the file to mend.
class ContentSources : public core::Service {
 public:
  explicit ContentSources(core::Engine&) {}
  void note(const core::GameObject& object, const std::string& file) { files_[object.id()] = file; }
  // The file of the nearest object up the tree that has one noted; empty when none has.
  std::string file_of(const core::GameObject& object) const;

 private:
  std::unordered_map<std::uint64_t, std::string> files_;
};

// Reports a fault of the object's content in the running scene: field is "Class.field".
void report_content_problem(const core::GameObject& object, std::string field, std::string message);

}  // namespace sitework::scene
