// A daily-reward claim reaches the disk whole: a game killed at any moment of a run of claims
// leaves a store that reads back and holds the claims up to one of them with all their payments,
// never a claim without its coins or coins without their claim.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "flow/daily_rewards.hpp"
#include "flow/daily_rewards_simple_ui.hpp"
#include "flow/integration_daily_rewards.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/file_backend.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/storage/scratch_dir.hpp"
#include "platform/storage/values_json.hpp"

namespace sitework::game {
namespace {

constexpr int kDays = 7;
constexpr int kClaimsPerChild = 400;  // a bound, so that a child nobody kills still ends

int amount_of(int day) { return day * 100; }
// Every third day of the calendar is claimed twice over, by the rewarded video.
bool doubled(int day) { return day % 3 == 0; }

// The child: the game on the data directory, claiming day after day (the offset moved on a day
// before each claim) until it is killed. It picks up where the last child's store left off.
// It says on `ready` when its first claim is about to be made, so that the kills land among the
// claims however long the start takes on a loaded machine.
[[noreturn]] void claim_until_killed(const std::filesystem::path& dir, int ready) {
  core::Engine engine;
  engine.service<storage::StoreService>().open(std::make_shared<storage::FileBackend>(dir));
  engine.service<app::Application>().settings().set_clock_start(
      *app::parse_clock_start("2026-03-01T09:00:00+01:00"));
  // As the menu's content has them: the window, then its calendar, switched on together.
  core::GameObject& object = core::GameObject::create("Daily_Rewards");
  object.set_active(false);
  auto& window = object.add_component<DailyRewardsSimpleUI>();
  auto& timer = object.add_component<DailyRewards>([](DailyRewards& t) {
    for (int day = 1; day <= kDays; ++day) t.rewards.push_back({"Coins", amount_of(day), {}});
  });
  object.set_active(true);
  core::GameObject::create("Tracker").add_component<IntegrationDailyRewards>();
  engine.run_frames(1, 20'000);
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(2);
  for (int i = 0; i < kClaimsPerChild; ++i) {
    if (timer.availableReward == 0) {
      timer.debugTime += core::TimeSpan::from_days(1);
      timer.CheckRewards();
    }
    if (doubled(timer.availableReward)) {
      window.OnRewardedAdComplete();
    } else {
      timer.ClaimPrize();
    }
  }
  ::_exit(0);
}

// What the store must hold after k claims, the first on day 1.
struct Claims {
  int count = 0;
  int last_day = 0;
  std::int64_t tracked = 0;  // "MY_REWARD_KEY": the single amounts
  std::int64_t coins = 0;    // the single amounts, doubled ones twice

  void add() {
    last_day = last_day % kDays + 1;
    ++count;
    tracked += amount_of(last_day);
    coins += doubled(last_day) ? 2 * amount_of(last_day) : amount_of(last_day);
  }
};

int int_value(const storage::StoredValues& values, const char* key) {
  const auto it = values.find(key);
  if (it == values.end()) return 0;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : -1;
}

// The claims the store holds, checked for being whole; the count, or -1 after a failure.
int check_whole(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return 0;
  const auto decoded = storage::decode_values(storage::read_text(file));
  const auto* values = std::get_if<storage::StoredValues>(&decoded);
  if (!values) {
    ADD_FAILURE() << "the store does not read back: " << std::get<std::string>(decoded);
    return -1;
  }
  const int tracked = int_value(*values, "MY_REWARD_KEY");
  Claims claims;
  while (claims.tracked < tracked) claims.add();
  EXPECT_EQ(claims.tracked, tracked);
  EXPECT_EQ(int_value(*values, "coins"), claims.coins) << "after claim " << claims.count;
  EXPECT_EQ(int_value(*values, "LastReward"), claims.last_day) << "after claim " << claims.count;
  EXPECT_EQ(int_value(*values, "DebugTime"), claims.count == 0 ? 0 : 24 * (claims.count - 1));
  const auto time = values->find("LastRewardTime");
  EXPECT_EQ(time != values->end(), claims.count > 0);
  if (time != values->end()) {
    const auto* text = std::get_if<std::string>(&time->second);
    EXPECT_TRUE(text && core::DateTime::parse_iso8601(*text)) << "after claim " << claims.count;
  }
  return ::testing::Test::HasFailure() ? -1 : claims.count;
}

TEST(ClaimKill, KillsAtRandomMomentsLeaveEveryStoreWholeAndItsClaimsPaid) {
  constexpr int kKills = 200;
  register_all_classes();
  storage::ScratchDir dir;
  const auto file = dir.path() / storage::FileBackend::kFileName;
  std::mt19937 random(21);
  std::uniform_int_distribution<int> moment_us(0, 12'000);
  int claims = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::close(ready[0]);
      claim_until_killed(dir.path(), ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(moment_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const int now = check_whole(file);
    ASSERT_GE(now, claims) << "claims were lost";
    claims = now;
  }
  // The kills came while claims were being made, not only before the first.
  EXPECT_GT(claims, kKills / 2);
}

}  // namespace
}  // namespace sitework::game
