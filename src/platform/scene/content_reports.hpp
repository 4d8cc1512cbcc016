#pragma once

#include <string>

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

// "Path/Of/Object" from its root.
std::string object_path(const core::GameObject& object);

// Reports a fault of the object's content in the running scene: field is "Class.field".
void report_content_problem(const core::GameObject& object, std::string field, std::string message);

}  // namespace sitework::scene
