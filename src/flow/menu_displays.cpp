/*
 * Three small display components that redo their work every frame from a stored count, a target's
 * position or an image's fill amount. They share no state, and each skips its output when a
 * required reference is missing.
 */
#include "flow/menu_displays.hpp"

#include "platform/core/format.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

void Coin_Count::bind(core::ClassBuilder<Coin_Count>& c) { c.field("coin", &Coin_Count::coin); }

void Coin_Count::on_start() {
  // Reset comes before the first display, so a value left from an earlier run is not shown.
  storage::Prefs::set_int(CountKey, 0);
  show_count();
}

void Coin_Count::on_update() { show_count(); }

void Coin_Count::show_count() {
  if (ui::Text* text = scene::require(coin, *this, "coin"))
    text->set_text(core::to_text(storage::Prefs::get_int(CountKey, 0)));
}

void camrotate::bind(core::ClassBuilder<camrotate>& c) {
  c.field("Target", &camrotate::Target).field("speed", &camrotate::speed);
}

void camrotate::on_update() {
  const core::Transform* target = scene::require(Target, *this, "Target");
  if (!target) return;
  // Turning first makes the local x axis point sideways to the target, so the step below goes
  // around it. At speed 3, a 0.02 s frame moves 0.06 units.
  transform().look_at(*target);
  transform().translate(core::Vec3(1, 0, 0) * (speed * core::Time::deltaTime()), core::Space::Self);
}

void loadingtext::bind(core::ClassBuilder<loadingtext>& c) {
  c.field("loadingImage", &loadingtext::loadingImage).field("laodingText", &loadingtext::laodingText);
}

void loadingtext::on_update() {
  const ui::Image* image = scene::require(loadingImage, *this, "loadingImage");
  ui::Text* text = scene::require(laodingText, *this, "laodingText");
  if (image && text) text->set_text(core::to_text(image->fill_amount()));
}

}  // namespace sitework::game
