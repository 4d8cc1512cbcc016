#include "flow/level_manger.hpp"

#include "flow/global_scripts.hpp"
#include "flow/level_count.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

void LevelManger::bind(core::ClassBuilder<LevelManger>& c) {
  c.field("ActiveLevels", &LevelManger::ActiveLevels)
      .field("clip", &LevelManger::clip)
      .field("remainder", &LevelManger::remainder)
      .field("ToSetStaticlevelIndex", &LevelManger::ToSetStaticlevelIndex);
  c.method("playSound", &LevelManger::playSound).method("StaticLevelValue", &LevelManger::StaticLevelValue);
}

void LevelManger::on_create() {
  remainder = GlobalScripts::CurrLevelIndex;
  switch_on_current_level();
}

// The same two steps run again before the first frame; that is how the level has always been
// brought up, and switching the same root on twice does nothing more.
void LevelManger::on_start() {
  remainder = GlobalScripts::CurrLevelIndex;
  switch_on_current_level();
  Instance = this;
}

void LevelManger::switch_on_current_level() {
  const int index = GlobalScripts::CurrLevelIndex;
  // An index outside the levels switches nothing on; the level setup says so once in the log.
  if (!is_level_index(index)) return;
  const auto slot = static_cast<std::size_t>(index);
  if (slot >= ActiveLevels.size() || !ActiveLevels[slot]) {
    scene::report_field(*this, core::format("ActiveLevels[{0}]", index), "has no level root for this level");
    return;
  }
  ActiveLevels[slot]->set_active(true);
}

void LevelManger::playSound() {
  auto* source = get_component<audio::AudioSource>();
  if (!source || !clip) {
    scene::report_field(*this, "clip", "playSound needs a clip and an AudioSource on the same object");
    return;
  }
  source->play_one_shot(clip);
}

void LevelManger::StaticLevelValue() { GlobalScripts::CurrLevelIndex = ToSetStaticlevelIndex; }

}  // namespace sitework::game
