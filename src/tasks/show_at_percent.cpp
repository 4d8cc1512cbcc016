/*
 * Polls a progress text every frame and, at the first reading that reaches the threshold,
 * activates a list of objects and disables itself. Creation only reports gaps in the content; the
 * update tolerates them, so without a text nothing is shown, and an unset list entry is skipped.
 */
#include "tasks/show_at_percent.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "platform/scene/content_checks.hpp"
#include "tasks/prop_checks.hpp"

namespace sitework::game {

namespace {

// The whole number a text starts with, if it starts with one.
std::optional<int> leading_number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no leading blanks, so "105%" gives 105 while " 100" gives nothing. A number
  // too large for int is refused as well.
  if (error != std::errc() || stop == text.data()) return std::nullopt;
  return value;
}

}  // namespace

void ShowAtPercent::bind(core::ClassBuilder<ShowAtPercent>& c) {
  c.field("Percentage_Text", &ShowAtPercent::Percentage_Text)
      .field("Percent", &ShowAtPercent::Percent)
      .field("Objects", &ShowAtPercent::Objects);
}

void ShowAtPercent::on_create() {
  if (!Percentage_Text) scene::report_field(*this, "Percentage_Text", "is not set");
  check_prop_elements(*this, Objects, Objects.size(), "Objects");
}

void ShowAtPercent::on_update() {
  const ui::Text* text = Percentage_Text.get();
  if (!text || !text->game_object().active_in_hierarchy()) return;
  const std::optional<int> percent = leading_number(text->text());
  if (!percent || static_cast<float>(*percent) < Percent) return;
  for (const core::Ref<core::GameObject>& object : Objects)
    if (object) object->set_active(true);
  // Once: the objects are the level's from here on.
  set_enabled(false);
}

}  // namespace sitework::game
