/*
 * Files a lookup fault as a content problem against the part's game object, labelled
 * "Class.field", or "Component.field" when no class info is found.
 */
#include "vehicles/part_lookups.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

void PartLookups::report(std::string_view field, std::string message) const {
  const core::ClassInfo* info = part_.class_info();
  scene::report_content_problem(
      part_.game_object(), core::format("{0}.{1}", info ? info->name() : std::string("Component"), field),
      std::move(message));
}

}  // namespace sitework::game
