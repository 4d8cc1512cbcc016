#include "flow/daily_rewards.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/integration_daily_rewards.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/memory_backend.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {
namespace {

using storage::Prefs;

// The clock of every case below, and moments around it.
constexpr const char* kClaimTime = "2026-03-01T09:00:00.0000000+01:00";

// A calendar of seven days worth 100, 200, ... 700 coins, on an engine whose store is kept in a
// backend the test can read, with the device clock starting where each case says.
class Calendar : public ::testing::Test {
 protected:
  Calendar() {
    register_all_classes();
    engine_.service<storage::StoreService>().open(backend_);
  }

  void clock_at(const char* local_time) { device().set_clock_start(*app::parse_clock_start(local_time)); }
  void stored_claim(int day, const std::string& time) {
    Prefs::set_int(DailyRewards::LastRewardKey, day);
    Prefs::set_string(DailyRewards::LastRewardTimeKey, time);
  }
  // The calendar's object, started (its timer runs before the first frame).
  DailyRewards& start(bool singleton = false) {
    auto& object = core::GameObject::create("Daily_Rewards");
    DailyRewards& timer = object.add_component<DailyRewards>([singleton](DailyRewards& t) {
      t.isSingleton = singleton;
      for (int day = 1; day <= 7; ++day) t.rewards.push_back({"Coins", day * 100, {}});
    });
    step();
    return timer;
  }
  void step(int frames = 1) { engine_.run_frames(frames, 20'000); }
  app::DeviceSettings& device() { return engine_.service<app::Application>().settings(); }

  core::LogCapture log_;
  std::shared_ptr<storage::MemoryBackend> backend_ = std::make_shared<storage::MemoryBackend>();
  core::Engine engine_;
};

TEST_F(Calendar, TheDayToClaimFollowsTheLastClaimOnTheClock) {
  const struct {
    const char* name;
    int stored_day;  // 0: no claim stored
    const char* now;
    int available;
    int last_in_memory;
  } rows[] = {
      {"no claim yet", 0, kClaimTime, 1, 0},
      {"an hour later", 3, "2026-03-01T10:00:00+01:00", 0, 3},
      {"30 hours later", 3, "2026-03-02T15:00:00+01:00", 4, 3},
      {"50 hours later, no restart", 3, "2026-03-03T11:00:00+01:00", 4, 3},
      {"a day after the last day", 7, "2026-03-02T15:00:00+01:00", 1, 0},
      {"two days after the last day", 7, "2026-03-03T11:00:00+01:00", 7, 7},
      {"clock moved back a day", 3, "2026-02-28T08:00:00+01:00", 4, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Prefs::delete_all();
    if (row.stored_day > 0) stored_claim(row.stored_day, kClaimTime);
    clock_at(row.now);
    DailyRewards& timer = start();
    EXPECT_EQ(timer.availableReward, row.available);
    EXPECT_EQ(timer.lastReward, row.last_in_memory);
    EXPECT_EQ(Prefs::get_int(DailyRewards::LastRewardKey), row.stored_day);  // a check writes nothing
    core::destroy(timer.game_object());
    step();
  }
}

TEST_F(Calendar, AClaimStoresTheDayTheClockAndTheOffsetAndPaysThroughItsListeners) {
  clock_at(kClaimTime);
  DailyRewards& timer = start();
  std::vector<int> heard;
  timer.onClaimPrize.add([&](int day) { heard.push_back(day); });
  timer.debugTime = core::TimeSpan::from_days(1);
  const std::string claimed_at = timer.clock_time().to_iso8601();
  timer.ClaimPrize();
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_TRUE(log_.contains("[DailyRewards] Day 1 claimed! Reward = 100 Coins)"));
  EXPECT_EQ(Prefs::get_int(DailyRewards::LastRewardKey), 1);
  EXPECT_EQ(Prefs::get_string(DailyRewards::LastRewardTimeKey), claimed_at);
  EXPECT_EQ(claimed_at.substr(0, 19), "2026-03-02T09:00:00");
  EXPECT_EQ(Prefs::get_int(DailyRewards::DebugTimeKey), 24);
  EXPECT_EQ(timer.availableReward, 0);

  // Nothing to claim: said as an error, and nothing changes.
  const storage::StoredValues saved = backend_->saved();
  timer.ClaimPrize2x();
  EXPECT_EQ(log_.count("Error! The player is trying to claim the same reward twice."), 1);
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(backend_->saved(), saved);

  timer.debugTime += core::TimeSpan::from_days(1);
  timer.CheckRewards();
  timer.ClaimPrize2x();
  EXPECT_TRUE(log_.contains("[DailyRewards] Day 2 claimed! Reward = 200 Coins )"));
  EXPECT_EQ(Prefs::get_int(DailyRewards::DebugTimeKey), 48);
}

// The record and every listener's payment reach the disk in one save, even when a listener saves
// on its own in the middle of the claim.
TEST_F(Calendar, AClaimIsSavedOnceWithEveryPaymentInIt) {
  clock_at(kClaimTime);
  DailyRewards& timer = start();
  core::GameObject::create("Tracker").add_component<IntegrationDailyRewards>();
  timer.onClaimPrize.add([](int day) { Prefs::set_int("coins", day * 100); });
  const int writes = backend_->write_count();
  timer.ClaimPrize();
  EXPECT_EQ(backend_->write_count(), writes + 1);
  EXPECT_EQ(std::get<std::int32_t>(backend_->saved().at("LastReward")), 1);
  EXPECT_EQ(std::get<std::int32_t>(backend_->saved().at("MY_REWARD_KEY")), 100);
  EXPECT_EQ(std::get<std::int32_t>(backend_->saved().at("coins")), 100);
  EXPECT_TRUE(log_.contains("Coins"));
  EXPECT_TRUE(log_.contains("100"));
}

TEST_F(Calendar, TheWaitPrintsAsHoursMinutesAndSecondsOfItsDay) {
  const struct {
    core::TimeSpan span;
    const char* text;
  } rows[] = {
      {core::TimeSpan::from_days(1), "00:00:00"},
      {core::TimeSpan::from_seconds(23 * 3600 + 59 * 60 + 59), "23:59:59"},
      {core::TimeSpan::from_seconds(26 * 3600 + 3 * 60 + 4.9), "02:03:04"},
  };
  for (const auto& row : rows) EXPECT_EQ(DailyRewards::GetFormattedTime(row.span), row.text);
}

// What the store holds is not trusted: a value of the wrong type or out of range counts as absent
// or is brought into range, with one line in the log, and the menu goes on.
TEST_F(Calendar, BadStoredValuesCountAsNoClaimOrAreBroughtIntoRange) {
  const struct {
    const char* name;
    void (*store)();
    int available;
    const char* warning;  // a part of the one warning, or null for none
  } rows[] = {
      {"a claim time that is not a date",
       [] {
         Prefs::set_int(DailyRewards::LastRewardKey, 2);
         Prefs::set_string(DailyRewards::LastRewardTimeKey, "yesterday");
       },
       1, "\"LastRewardTime\" \"yesterday\" is not a date and time"},
      {"a claim time at the end of the calendar",
       [] { Prefs::set_string(DailyRewards::LastRewardTimeKey, "9999-12-31T23:30:00.0000000+00:00"); }, 1,
       "is not a date and time"},
      {"a claim time stored as a number", [] { Prefs::set_int(DailyRewards::LastRewardTimeKey, 5); }, 1,
       nullptr},
      {"a day beyond the calendar",
       [] {
         Prefs::set_int(DailyRewards::LastRewardKey, 99);
         Prefs::set_string(DailyRewards::LastRewardTimeKey, "2026-02-28T03:00:00.0000000+01:00");
       },
       1, "\"LastReward\" 99 is not a day of the calendar (0 to 7); it counts as 7"},
      {"a day below the calendar",
       [] {
         Prefs::set_int(DailyRewards::LastRewardKey, -4);
         Prefs::set_string(DailyRewards::LastRewardTimeKey, "2026-02-28T03:00:00.0000000+01:00");
       },
       1, "it counts as 0"},
      {"an offset of many lifetimes", [] { Prefs::set_int(DailyRewards::DebugTimeKey, 2147483647); }, 1,
       "\"DebugTime\" of 2147483647 hours is out of range"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Prefs::delete_all();
    log_.clear();
    row.store();
    clock_at(kClaimTime);
    DailyRewards& timer = start();
    timer.CheckRewards();
    timer.CheckRewards();
    EXPECT_EQ(timer.availableReward, row.available);
    EXPECT_EQ(log_.count(core::LogLevel::Warning), row.warning ? 1 : 0);
    if (row.warning) {
      EXPECT_TRUE(log_.contains_substring(row.warning)) << log_.texts().back();
    }
    EXPECT_EQ(timer.debugTime, core::TimeSpan());
    timer.ClaimPrize();
    EXPECT_EQ(Prefs::get_int(DailyRewards::LastRewardKey), 1);
    core::destroy(timer.game_object());
    step();
  }
}

// The listener leaves through the calendar that runs, never through the property that would make
// one: a scene that ends after its calendar has gone leaves no calendar behind.
TEST_F(Calendar, TheTrackerLeavesWithoutMakingACalendar) {
  clock_at(kClaimTime);
  DailyRewards& timer = start();
  core::GameObject& tracker = core::GameObject::create("Tracker");
  tracker.add_component<IntegrationDailyRewards>();
  timer.ClaimPrize();
  EXPECT_EQ(Prefs::get_int(IntegrationDailyRewards::TotalKey), 100);
  core::destroy(timer.game_object());
  step();
  tracker.set_active(false);
  step();
  EXPECT_FALSE(DailyRewards::_instance);
  for (core::Scene* scene : engine_.loaded_scenes())
    for (const auto& root : scene->roots()) EXPECT_FALSE(root->get_component_in_children<DailyRewards>(true));
}

}  // namespace
}  // namespace sitework::game
