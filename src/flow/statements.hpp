#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/routine.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// The typewriter of the mission panels: clears the text field, waits 0.5 s, then types the
// statement one 16-bit text unit every 0.08 s with one play of the typing sound each, in scaled
// time (a dialog that stops time stops the typing too).
class MissionTypewriter : public core::Component {
 public:
  int level = 0;
  int n = 0;
  core::Ref<ui::Text> missionbottom;
  std::vector<std::string> bottomstatements;
  core::Ref<audio::AudioClip> typingsound;

  core::Routine missionbottomread();

 protected:
  // Which statement the typewriter types, read once the first wait is over.
  virtual int statement_index() const = 0;
};

// The mission panel of the gameplay scene: types the statement of the level being played and
// brings the start button to life 1.5 s after the level starts, typing or not.
class Statements : public MissionTypewriter {
 public:
  // The start button, with a button and an animation state machine.
  core::Ref<core::GameObject> play;

  static void bind(core::ClassBuilder<Statements>& c);
  void on_start() override;
  void startbutton();

 protected:
  int statement_index() const override { return n; }
};

// What typing a text puts into the field per 16-bit unit, in order: a character outside the basic
// plane takes two units and appears whole with the second (a lone half cannot be shown).
std::vector<std::string> typed_units(std::string_view text);

}  // namespace sitework::game
