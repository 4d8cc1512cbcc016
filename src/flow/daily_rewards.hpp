#pragma once

#include <string>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/event.hpp"
#include "platform/render/sprite.hpp"

namespace sitework::game {

// One day of the reward calendar: the amount, the name shown after it and its picture.
struct Reward {
  std::string unit;
  int reward = 0;
  core::Ref<render::Sprite> sprite;

  static void bind(core::ClassBuilder<Reward>& c);
};

// The clock of a reward calendar and its one shared instance, one for each concrete type T. The
// clock starts at the device's local time and moves only when a window ticks it (or the
// application comes back), by unscaled frame time: a stopped game still counts down.
template <class T>
class DailyRewardsCore : public core::Component {
 public:
  bool isSingleton = true;
  std::string errorMessage;
  bool isErrorConnect = false;
  core::DateTime now;
  int maxRetries = 3;
  // Raised once the timer has started: (error, errorMessage).
  core::Event<bool, std::string> onInitialize;
  bool isInitialized = false;
  static inline core::Ref<T> _instance;

  // The shared instance: the registered one, else the first one found in the loaded scenes, else a
  // new one on an object of its own that survives scene loads.
  static T& instance();

  void on_create() override;
  void on_application_pause(bool paused) override;

  void InitializeDate();
  void RefreshTime();
  void TickTime();
  // "{0:D2}:{1:D2}:{2:D2}" of the span's hours within its day, minutes and seconds.
  static std::string GetFormattedTime(core::TimeSpan span);

 protected:
  template <class C>
  static void bind_core(core::ClassBuilder<C>& c) {
    c.field("isSingleton", &C::isSingleton)
        .field("errorMessage", &C::errorMessage)
        .field("isErrorConnect", &C::isErrorConnect)
        .field("maxRetries", &C::maxRetries)
        .field("isInitialized", &C::isInitialized);
  }
};

// The reward calendar of the main menu: a day becomes claimable 24 hours of clock-plus-offset time
// after the previous claim; a claim raises `onClaimPrize`, through which the listeners pay.
class DailyRewards : public DailyRewardsCore<DailyRewards> {
 public:
  // Day d is element d - 1.
  std::vector<Reward> rewards;
  core::DateTime lastRewardTime;
  int availableReward = 0;  // the day that can be claimed now (1-based); 0: none
  int lastReward = 0;       // the last claimed day; 0: none in this cycle
  bool keepOpen = true;
  core::Event<int> onClaimPrize;
  // Added to the clock; the windows move it on by whole days and hours.
  core::TimeSpan debugTime;

  static constexpr const char* LastRewardKey = "LastReward";
  static constexpr const char* LastRewardTimeKey = "LastRewardTime";
  static constexpr const char* DebugTimeKey = "DebugTime";

  static void bind(core::ClassBuilder<DailyRewards>& c);

  void on_start() override;
  void on_application_pause(bool paused) override;

  void InitializeTimer();
  void CheckRewards();
  void ClaimPrize();
  void ClaimPrize2x();
  // Element day - 1 of the table; null (reported) when the table has no such row.
  const Reward* GetReward(int day);
  // What is left of the wait: the last claim plus 24 hours, less the clock plus the offset.
  core::TimeSpan GetTimeDifference() const;
  void Reset();
  static std::string GetLastRewardKey() { return LastRewardKey; }
  static std::string GetLastRewardTimeKey() { return LastRewardTimeKey; }
  static std::string GetDebugTimeKey() { return DebugTimeKey; }

  // The clock plus the offset: the moment the calendar goes by.
  core::DateTime clock_time() const { return now + debugTime; }

 private:
  void claim(const char* log_pattern);
  int stored_last_reward();
  bool read_last_claim(const std::string& text);

  std::string unreadable_reported_;
  bool range_reported_ = false;
};

}  // namespace sitework::game
