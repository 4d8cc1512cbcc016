/*
 * Types a mission statement into a text field unit by unit and later enables the start button.
 * Statements::on_start stores the level index, then starts the typing routine and a separate timer
 * for the button, so neither waits for the other. The routine splits the statement with
 * typed_units, which keeps each UTF-8 character whole.
 */
#include "flow/statements.hpp"

#include "flow/global_scripts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/ui/button.hpp"

namespace sitework::game {

namespace {

constexpr float kFirstCharacterDelay = 0.5f;
constexpr float kCharacterDelay = 0.08f;
constexpr float kStartButtonDelay = 1.5f;

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot start one.
int sequence_length(unsigned char lead) {
  // The gaps are bytes that cannot start a character: 0x80 to 0xBF continue one, 0xC0 and 0xC1
  // would only spell ASCII the long way, and 0xF5 upwards lies beyond the Unicode range.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Checks the length before any byte, so nothing past the end is read: a three-byte lead at offset
// 4 of a 6-byte text fails as 4 + 3 > 6, and the caller then types that lead byte alone.
bool continues(std::string_view text, std::size_t at, int length) {
  if (at + static_cast<std::size_t>(length) > text.size()) return false;
  for (int i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

// An "a" followed by a four-byte character gives three units: "a", an empty string and the whole
// character. The empty one still costs a delay and a typing sound.
std::vector<std::string> typed_units(std::string_view text) {
  std::vector<std::string> units;
  std::size_t at = 0;
  while (at < text.size()) {
    int length = sequence_length(static_cast<unsigned char>(text[at]));
    // A byte that is not good UTF-8 is typed as one unit of its own, as it stands.
    if (length == 0 || !continues(text, at, length)) length = 1;
    const std::string character(text.substr(at, static_cast<std::size_t>(length)));
    if (length == 4) units.emplace_back();  // the first half of a pair shows nothing yet
    units.push_back(character);
    at += static_cast<std::size_t>(length);
  }
  return units;
}

core::Routine MissionTypewriter::missionbottomread() {
  if (ui::Text* text = scene::require(missionbottom, *this, "missionbottom")) text->set_text("");
  co_await core::wait_seconds(kFirstCharacterDelay);

  // The index is read after the wait, so a change to it during the first half second still counts.
  const int index = statement_index();
  if (index < 0 || index >= static_cast<int>(bottomstatements.size())) {
    scene::report_field(*this, "bottomstatements",
                        core::format("has no statement {0} ({1} given)", index, bottomstatements.size()));
    co_return;
  }
  // The routine keeps its own copy of the units, so changing the statements during typing does not
  // disturb the loop.
  const std::vector<std::string> units = typed_units(bottomstatements[static_cast<std::size_t>(index)]);
  for (const std::string& unit : units) {
    // The wait comes before each unit, so the first appears about 0.58 s after the start.
    co_await core::wait_seconds(kCharacterDelay);
    if (auto* source = get_component<audio::AudioSource>()) {
      source->play_one_shot(typingsound);
    } else {
      scene::report_field(*this, "typingsound", "no audio source on the object");
    }
    // Tested again for every unit because the field may go away during a wait; without it the
    // sounds play on.
    if (missionbottom) missionbottom->set_text(missionbottom->text() + unit);
  }
}

void Statements::bind(core::ClassBuilder<Statements>& c) {
  c.field("level", &Statements::level)
      .field("n", &Statements::n)
      .field("missionbottom", &Statements::missionbottom)
      .field("bottomstatements", &Statements::bottomstatements)
      .field("typingsound", &Statements::typingsound)
      .field("play", &Statements::play);
  c.method("startbutton", &Statements::startbutton);
}

// A level starts with time running, whatever the scene before left the time scale at.
void Statements::on_start() {
  // Must come before the routine starts, since statement_index() returns n.
  n = GlobalScripts::CurrLevelIndex;
  core::Time::setTimeScale(1.0f);
  start_routine(missionbottomread());
  invoke("startbutton", kStartButtonDelay);
}

void Statements::startbutton() {
  core::GameObject* start = scene::require(play, *this, "play");
  if (!start) return;
  // Button and animator are looked up separately, so a missing one does not keep the other from
  // being enabled.
  if (auto* button = scene::require_part<ui::Button>(start, *this, "play", "button"))
    button->set_interactable(true);
  if (auto* animator = scene::require_part<anim::Animator>(start, *this, "play", "animation state machine"))
    animator->set_enabled(true);
}

}  // namespace sitework::game
