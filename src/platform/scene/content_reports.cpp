/*
 * Collects faults found while a scene runs and works out which content file to name for them.
 * report_content_problem asks ContentSources for the file of the object, falls back to the active
 * scene, and passes the finished error to ContentReports, which logs and keeps it unless it holds
 * the same one.
 */
#include "platform/scene/content_reports.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::scene {

void ContentReports::report(ContentError error) {
  // All four parts must match, so a second, different message about the same field is still
  // logged. After clear() a fault is logged anew.
  const bool seen = std::any_of(errors_.begin(), errors_.end(), [&](const ContentError& e) {
    return e.file == error.file && e.object == error.object && e.field == error.field &&
           e.message == error.message;
  });
  if (seen) return;
  core::log_error(error.text());
  errors_.push_back(std::move(error));
}

std::string ContentSources::file_of(const core::GameObject& object) const {
  // The search starts at the object itself, so an included file's root wins over the scene root
  // above it.
  for (const core::GameObject* o = &object; o; o = o->parent()) {
    auto it = files_.find(o->id());
    if (it != files_.end()) return it->second;
  }
  return {};
}

void report_content_problem(const core::GameObject& object, std::string field, std::string message) {
  core::Engine& engine = core::Engine::current();
  std::string file = engine.service<ContentSources>().file_of(object);
  if (file.empty()) {
    // Made at run time: the scene's own file is the nearest place to look.
    file = engine.active_scene().name();
    if (auto* manager = engine.find_service<SceneManager>()) {
      // at() gives null for a scene whose index is not in the build list; the scene's name then
      // stands in for the file.
      if (const BuildEntry* entry = manager->build_list().at(engine.active_scene().build_index()))
        file = entry->file;
    }
  }
  engine.service<ContentReports>().report(
      {file, core::object_path(object), std::move(field), std::move(message)});
}

}  // namespace sitework::scene
