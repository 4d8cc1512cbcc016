/*
 * Writes the run controller's level number into the label each time the object is enabled.
 */
#include "roadclean/level_complete_text.hpp"

#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "roadclean/game_manager.hpp"

namespace sitework::roadclean {

void LevelCompleteText::bind(core::ClassBuilder<LevelCompleteText>& c) {
  c.field("text", &LevelCompleteText::text);
}

// The level just won, not the stored next one.
void LevelCompleteText::on_enable() {
  // Both references are required before the test, so a missing label is checked even when the
  // instance is missing too.
  GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager");
  ui::Text* label = scene::require(text, *this, "text");
  if (run && label) label->set_text(core::format("LEVEL {0} COMPLETED!", run->currentLevel));
}

}  // namespace sitework::roadclean
