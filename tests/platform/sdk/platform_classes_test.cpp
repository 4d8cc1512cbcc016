/*
 * Tests calls made by class and method name through PlatformClasses, and the ANR supervisor
 * reached that way. The fixture shortens the watchdog timeout, and each watchdog test calls
 * start() first; the test thread then plays the main loop, so a stall is simply a time without
 * engine_.step(). Because the watchdog reports while that thread stands still, the tests poll the
 * log until a line appears.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/native/anr_supervisor.hpp"
#include "platform/sdk/native/platform_classes.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"

namespace sitework::sdk {
namespace {

using core::LogCapture;
using core::LogLevel;

class Watchdog : public ::testing::Test {
 protected:
  Watchdog() { engine_.service<SdkSettings>().set_watchdog_timeout(std::chrono::milliseconds(150)); }

  // A failed ASSERT here returns from this helper only; the calling test would carry on.
  void start() {
    ASSERT_TRUE(classes_.call_static("ANRSupervisor", "create"));
    ASSERT_TRUE(classes_.call_static("ANRSupervisor", "start"));
  }

  core::Engine engine_;
  PlatformClasses& classes_ = engine_.service<PlatformClasses>();
  LogCapture log_;
};

TEST_F(Watchdog, LogsOnceWhenTheLoopStallsAndAgainWhenItRuns) {
  start();
  const std::string stalled = "ANRSupervisor: the main loop has not advanced for 0.15 s.";
  engine_.step(kFrameUs);
  // The test stops stepping: the loop stands still.
  ASSERT_TRUE(wait_until([&] { return log_.contains(stalled); }));
  EXPECT_EQ(log_.lines().back().level, LogLevel::Error);
  // Taken as the baseline: sleeping 450 ms, three times the 150 ms timeout, must not raise it.
  const int reported = log_.count(stalled);
  // However long the same stall lasts, it is one line.
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  EXPECT_EQ(log_.count(stalled), reported);
  engine_.step(kFrameUs);
  ASSERT_TRUE(wait_until([&] { return log_.contains("ANRSupervisor: the main loop is running again."); }));
  EXPECT_EQ(engine_.service<AnrSupervisor>().stalls_reported(), reported);
}

TEST_F(Watchdog, TestMethodNeedsDebugAids) {
  start();
  // True although the method refuses to act: the result says that the class and method were found,
  // not that the work was done.
  EXPECT_TRUE(classes_.call_static("ANRSupervisor", "generateANROnMainThreadTEST"));
  EXPECT_TRUE(log_.contains(
      "ANRSupervisor: generateANROnMainThreadTEST is refused; it needs the host's debug aids."));

  engine_.service<SdkSettings>().set_debug_aids(true);
  engine_.step(kFrameUs);
  // The count is compared as a difference, so stalls reported earlier in the test do not matter.
  const int before = engine_.service<AnrSupervisor>().stalls_reported();
  classes_.call_static("ANRSupervisor", "generateANROnMainThreadTEST");  // returns once it was seen
  EXPECT_EQ(engine_.service<AnrSupervisor>().stalls_reported(), before + 1);
}

TEST(PlatformClassCalls, UnknownClassOrMethodWarnsAndCallsNothing) {
  core::Engine engine;
  auto& classes = engine.service<PlatformClasses>();
  LogCapture log;
  EXPECT_FALSE(classes.call_static("ANRWatcher", "create"));
  // Method names are case-sensitive: "start" exists, "Start" does not.
  EXPECT_FALSE(classes.call_static("ANRSupervisor", "Start"));
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{
                "Platform class \"ANRWatcher\" is not known; \"create\" was not called.",
                "Platform class \"ANRSupervisor\" has no static method \"Start\"; nothing was called.",
            }));
  // The failed calls must not bring the supervisor into being. service() returns a reference and
  // could not express that absence, so find_service() is used.
  EXPECT_EQ(engine.find_service<AnrSupervisor>(), nullptr);
}

}  // namespace
}  // namespace sitework::sdk
