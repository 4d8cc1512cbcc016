#include "flow/daily_rewards.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

using storage::Prefs;

namespace {

constexpr int kHoursPerDay = 24;
// A stored offset beyond a hundred years either way cannot have come from the game's own steps of
// days and hours, and would carry the clock out of the calendar.
constexpr int kLargestOffsetHours = 100 * 366 * kHoursPerDay;

// A stored claim time read into the device's own offset, as the runtime reads a round-trip local
// time back into the local zone: the wait is measured on one clock whatever offset the claim was
// stored with.
core::DateTime on_device_clock(const core::DateTime& stored) {
  const int offset = app::application().settings().utc_offset_minutes;
  const std::int64_t ticks = stored.to_utc().ticks() + offset * core::TimeSpan::kTicksPerMinute;
  if (ticks < 0 || ticks > core::DateTime::kMaxTicks - core::TimeSpan::kTicksPerDay) return stored;
  return core::DateTime::from_ticks(ticks, core::DateTimeKind::Local, offset);
}

}  // namespace

void Reward::bind(core::ClassBuilder<Reward>& c) {
  c.field("unit", &Reward::unit).field("reward", &Reward::reward).field("sprite", &Reward::sprite);
}

template <class T>
T& DailyRewardsCore<T>::instance() {
  if (T* live = _instance.get()) return *live;
  core::Engine& engine = core::Engine::current();
  for (core::Scene* scene : engine.loaded_scenes()) {
    for (const auto& root : scene->roots()) {
      for (T* found : root->template get_components_in_children<T>()) {
        if (found->pending_destroy()) continue;
        _instance = found;
        return *found;
      }
    }
  }
  const core::ClassInfo* info = core::ClassRegistry::instance().find<T>();
  core::GameObject& holder = core::GameObject::create(info ? info->name() : "DailyRewards");
  scene::dont_destroy_on_load(holder);
  T& made = holder.add_component<T>();
  _instance = &made;
  return made;
}

template <class T>
void DailyRewardsCore<T>::on_create() {
  T* self = static_cast<T*>(this);
  if (_instance && _instance.get() != self) {
    // A timer already runs: it came with an earlier visit of the menu and lives on. This copy used
    // to take its whole object with it, the new menu's window included, and the menu's reward
    // button then reached nothing; only the copy goes now, and the window on its object serves the
    // timer that runs.
    core::destroy(*this);
    return;
  }
  _instance = self;
  if (isSingleton) scene::dont_destroy_on_load(game_object());
}

template <class T>
void DailyRewardsCore<T>::on_application_pause(bool paused) {
  if (!paused) RefreshTime();
}

template <class T>
void DailyRewardsCore<T>::InitializeDate() {
  now = app::application().local_now();
  isInitialized = true;
}

template <class T>
void DailyRewardsCore<T>::RefreshTime() {
  now = app::application().local_now();
}

template <class T>
void DailyRewardsCore<T>::TickTime() {
  if (!isInitialized) return;
  // Whole microseconds of the frame, so that a day of frames is a day of the clock.
  now += core::TimeSpan(core::Engine::current().clock().unscaled_delta_us() * 10);
}

template <class T>
std::string DailyRewardsCore<T>::GetFormattedTime(core::TimeSpan span) {
  return core::format("{0:D2}:{1:D2}:{2:D2}", span.hours(), span.minutes(), span.seconds());
}

template class DailyRewardsCore<DailyRewards>;

void DailyRewards::bind(core::ClassBuilder<DailyRewards>& c) {
  bind_core(c);
  c.field("rewards", &DailyRewards::rewards)
      .field("availableReward", &DailyRewards::availableReward)
      .field("lastReward", &DailyRewards::lastReward)
      .field("keepOpen", &DailyRewards::keepOpen);
  c.method("InitializeTimer", &DailyRewards::InitializeTimer)
      .method("CheckRewards", &DailyRewards::CheckRewards)
      .method("ClaimPrize", &DailyRewards::ClaimPrize)
      .method("ClaimPrize2x", &DailyRewards::ClaimPrize2x)
      .method("Reset", &DailyRewards::Reset)
      .method("InitializeDate", &DailyRewards::InitializeDate)
      .method("RefreshTime", &DailyRewards::RefreshTime)
      .method("TickTime", &DailyRewards::TickTime);
}

void DailyRewards::on_start() { InitializeTimer(); }

void DailyRewards::on_application_pause(bool paused) {
  DailyRewardsCore::on_application_pause(paused);
  CheckRewards();
}

void DailyRewards::InitializeTimer() {
  InitializeDate();
  if (isErrorConnect) {
    onInitialize.raise(true, errorMessage);
    return;
  }
  int hours = Prefs::get_int(DebugTimeKey, 0);
  if (std::abs(static_cast<std::int64_t>(hours)) > kLargestOffsetHours) {
    core::log_warning(
        core::format("[DailyRewards] The stored \"{0}\" of {1} hours is out of range; the offset starts at 0",
                     DebugTimeKey, hours));
    hours = 0;
  }
  debugTime = core::TimeSpan::from_hours(hours);
  CheckRewards();
  onInitialize.raise(false, "");
}

// The last claimed day as stored, within the calendar: a value outside it (a table that was
// shortened, a store written by something else) would offer a day without a row.
int DailyRewards::stored_last_reward() {
  const int stored = Prefs::get_int(LastRewardKey, 0);
  const int days = static_cast<int>(rewards.size());
  const int day = stored < 0 ? 0 : (stored > days ? days : stored);
  if (day != stored && !range_reported_) {
    range_reported_ = true;
    core::log_warning(core::format(
        "[DailyRewards] The stored \"{0}\" {1} is not a day of the calendar (0 to {2}); it counts as {3}",
        LastRewardKey, stored, days, day));
  }
  return day;
}

// False when the stored text is not a date and time: that counts as no claim yet.
bool DailyRewards::read_last_claim(const std::string& text) {
  const std::optional<core::DateTime> stored = core::DateTime::parse_iso8601(text);
  // The wait ends a day after the claim, which must be a day of the calendar too.
  if (stored && stored->ticks() <= core::DateTime::kMaxTicks - core::TimeSpan::kTicksPerDay) {
    lastRewardTime = on_device_clock(*stored);
    return true;
  }
  // The store used to be trusted to hold only what the game wrote, and anything else stopped the
  // menu; it is said once and read as no claim yet.
  if (unreadable_reported_ != text) {
    unreadable_reported_ = text;
    core::log_warning(core::format(
        "[DailyRewards] The stored \"{0}\" \"{1}\" is not a date and time; it counts as no claim yet",
        LastRewardTimeKey, text));
  }
  return false;
}

void DailyRewards::CheckRewards() {
  const std::string last_claim = Prefs::get_string(LastRewardTimeKey, "");
  lastReward = stored_last_reward();
  if (last_claim.empty() || !read_last_claim(last_claim)) {
    availableReward = 1;
    return;
  }
  const double hours = (clock_time() - lastRewardTime).total_hours();
  core::log_info(core::format(" Last claim was {0} hours ago.", static_cast<std::int64_t>(hours)));
  // A clock that went back counts like one that went forward.
  const auto days = static_cast<std::int64_t>(std::abs(hours) / kHoursPerDay);
  const int table = static_cast<int>(rewards.size());
  if (days == 0) {
    availableReward = 0;
  } else if (days == 1) {
    if (lastReward == table) {
      // The cycle is complete: it starts again at day 1, in memory only until the next claim.
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      core::log_info(core::format(" Player can claim prize {0}", availableReward));
    }
  } else {
    // A gap does not restart the cycle.
    availableReward = lastReward + 1 > table ? table : lastReward + 1;
    core::log_info(" Prize advance after gap ");
  }
}

void DailyRewards::ClaimPrize() { claim("[DailyRewards] Day {0} claimed! Reward = {1} {2})"); }

void DailyRewards::ClaimPrize2x() { claim("[DailyRewards] Day {0} claimed! Reward = {1} {2} )"); }

// A claim is one unit on the disk. It used to be saved in pieces, or not at all (the single claim
// left it to the next save by anyone, the doubled one saved before it wrote the record), so a run
// that ended at the wrong moment lost a claim or paid one twice. Now the record is written, the
// listeners pay, and one save writes both: the file holds the old claim or the new one.
void DailyRewards::claim(const char* log_pattern) {
  if (availableReward <= 0) {
    if (availableReward == 0) core::log_error("Error! The player is trying to claim the same reward twice.");
    CheckRewards();
    return;
  }
  const int day = availableReward;
  const Reward* row = GetReward(day);
  if (!row) {
    CheckRewards();
    return;
  }
  const Reward paid = *row;  // a listener may change the table
  {
    storage::SaveBatch one_save;
    Prefs::set_int(LastRewardKey, day);
    Prefs::set_string(LastRewardTimeKey, clock_time().to_iso8601());
    Prefs::set_int(DebugTimeKey, static_cast<int>(debugTime.total_hours()));
    onClaimPrize.raise(day);
    core::log_info(core::format(log_pattern, day, paid.reward, paid.unit));
    Prefs::save();
  }
  CheckRewards();
}

const Reward* DailyRewards::GetReward(int day) {
  if (day >= 1 && day <= static_cast<int>(rewards.size())) return &rewards[static_cast<std::size_t>(day - 1)];
  scene::report_field(*this, "rewards",
                      core::format("has no row for day {0} ({1} given)", day, rewards.size()));
  return nullptr;
}

core::TimeSpan DailyRewards::GetTimeDifference() const {
  return (lastRewardTime + core::TimeSpan::from_hours(kHoursPerDay)) - clock_time();
}

void DailyRewards::Reset() {
  Prefs::delete_key(LastRewardKey);
  Prefs::delete_key(LastRewardTimeKey);
  Prefs::delete_key(DebugTimeKey);
}

}  // namespace sitework::game
