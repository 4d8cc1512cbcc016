/*
 * Connects a reward window to the calendar it shows and gives the concrete windows their common
 * helpers. `set_up_window` chooses the calendar, `on_enable` and `on_disable` attach and detach
 * the listeners on it, and button presses change the calendar and then call the window's own
 * `refresh`. The calendar has to be chosen before the window is enabled, because the listeners go
 * to whatever `dailyRewards` holds at that moment.
 */
#include "flow/daily_reward_window.hpp"

#include <cstdint>

#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::game {

namespace {
// Together with `this` these identify a listener, so `on_disable` can remove exactly what
// `on_enable` added.
constexpr std::uintptr_t kClaimListener = 1;
constexpr std::uintptr_t kStartListener = 2;
}  // namespace

void DailyRewardWindow::on_enable() {
  DailyRewards* timer = dailyRewards.get();
  if (!timer) return;
  timer->onClaimPrize.add(this, kClaimListener, [this](int day) { OnClaimPrize(day); });
  timer->onInitialize.add(this, kStartListener, [this](bool error, std::string message) {
    OnInitialize(error, std::move(message));
  });
}

// Removes from the calendar that `dailyRewards` names now, so that reference must not change while
// the window is enabled.
void DailyRewardWindow::on_disable() {
  DailyRewards* timer = dailyRewards.get();
  if (!timer) return;
  timer->onClaimPrize.remove(this, kClaimListener);
  timer->onInitialize.remove(this, kStartListener);
}

// The row's amount decides the wording but `paid` is what is printed: a row of 100 Coins paid out
// as 200 reads "You got 200 Coins!".
std::string DailyRewardWindow::you_got(int paid, const Reward& reward) {
  return reward.reward > 0 ? core::format("You got {0} {1}!", paid, reward.unit)
                           : "You got " + reward.unit + "!";
}

void DailyRewardWindow::set_up_window() {
  if (core::GameObject* window = scene::require(canvas, *this, "canvas")) window->set_active(false);
  DailyRewards* own = get_component<DailyRewards>();
  DailyRewards* running = DailyRewards::_instance.get();
  dailyRewards = own;
  // Without a calendar on this object `dailyRewards` stays empty, even if another one is running,
  // and `check_parts` reports it.
  if (!own || !running || own == running) return;
  // This object's calendar is a copy that makes way for the one already running, which came with an
  // earlier visit of the menu and carries its offset and clock: this window shows that one. The
  // window that came along with it belongs to a menu that has gone, and goes too, or both would pay
  // every claim.
  dailyRewards = running;
  for (DailyRewardWindow* old : running->game_object().get_components<DailyRewardWindow>())
    if (old != this) core::destroy(*old);
}

// The caller tests its own parts while building the list, so call this after the references are
// set and after `set_up_window`.
void DailyRewardWindow::check_parts(std::initializer_list<std::pair<bool, const char*>> own_parts) const {
  const std::pair<bool, const char*> shared[] = {{static_cast<bool>(panelReward), "panelReward"},
                                                 {static_cast<bool>(textReward), "textReward"},
                                                 {static_cast<bool>(buttonCloseReward), "buttonCloseReward"},
                                                 {static_cast<bool>(buttonClaim), "buttonClaim"},
                                                 {static_cast<bool>(textTimeDue), "textTimeDue"}};
  for (const auto& [set, field] : shared)
    if (!set) scene::report_field(*this, field, "is not set");
  for (const auto& [set, field] : own_parts)
    if (!set) scene::report_field(*this, field, "is not set");
  if (!dailyRewards) scene::report_field(*this, "dailyRewards", "the object has no DailyRewards");
}

void DailyRewardWindow::on_press(const core::Ref<ui::Button>& button, std::function<void()> action) {
  ui::Button* target = button.get();
  if (!target) return;
  // The button can outlive the window and `action` usually captures a bare `this`, so the
  // reference is tested before the action runs.
  const core::Ref<DailyRewardWindow> self(this);
  target->on_click().add([self, action = std::move(action)] {
    if (self) action();
  });
}

void DailyRewardWindow::bind_debug_buttons(bool refresh_after_reset) {
  show(panelDebug, isDebug);
  // The debug steps change the offset in memory only; it reaches the store with the next claim.
  on_press(buttonAdvanceDay, [this] {
    add_offset(core::TimeSpan::from_days(1));
    refresh();
  });
  on_press(buttonAdvanceHour, [this] {
    add_offset(core::TimeSpan::from_hours(1));
    refresh();
  });
  on_press(buttonReset, [this, refresh_after_reset] {
    if (DailyRewards* timer = dailyRewards.get()) {
      // `Reset` only deletes the stored keys, so the offset and the last claim time held in memory
      // are cleared here as well.
      timer->Reset();
      timer->debugTime = core::TimeSpan();
      timer->lastRewardTime = core::DateTime();
    }
    readyToClaim = false;
    if (refresh_after_reset) refresh();
  });
  on_press(buttonReloadScene, [] { scene::load_scene(scene::active_scene_name()); });
}

void DailyRewardWindow::show(const core::Ref<core::GameObject>& object, bool on) const {
  if (core::GameObject* target = object.get()) target->set_active(on);
}

// Switches the whole object that carries the button, not just the button component.
void DailyRewardWindow::show(const core::Ref<ui::Button>& button, bool on) const {
  if (ui::Button* target = button.get()) target->game_object().set_active(on);
}

void DailyRewardWindow::set_text(const core::Ref<ui::Text>& text, std::string value) const {
  if (ui::Text* target = text.get()) target->set_text(std::move(value));
}

// Offsets add up: one day and two hours pressed in any order make 26 hours.
void DailyRewardWindow::add_offset(core::TimeSpan span) {
  if (DailyRewards* timer = dailyRewards.get()) timer->debugTime += span;
}

}  // namespace sitework::game
