// The analytics start with its internet probe, the level events behind it, the ad-event helper and
// the watchdog start.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <httplib.h>

#include "ads/admob_ga_helper.hpp"
#include "ads/analytics_handler.hpp"
#include "ads/preempt_anrs.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/analytics/analytics_service.hpp"
#include "platform/sdk/native/anr_supervisor.hpp"
#include "platform/sdk/native/platform_classes.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"
#include "platform/storage/scratch_dir.hpp"

namespace sitework::game {
namespace {

// 20,000 microseconds make 50 frames a second. The 50.0 in the fixture's run_seconds is the same
// rate written again, so the two must change together.
constexpr std::int64_t kFrameUs = 20'000;

class AnalyticsStart : public ::testing::Test {
 protected:
  AnalyticsStart() {
    register_all_classes();
    sdk_settings().set_data_dir(data_.path());
    // The lambda reads the device setting each time it is called, so a test can go offline or
    // online simply by changing reachability, even after the fixture is built.
    sdk_settings().set_reachability(
        [this] { return device().reachability != app::Reachability::NotReachable; });
  }

  AnalyticsHandler& start() { return core::GameObject::create("Services").add_component<AnalyticsHandler>(); }
  // Adding 0.5 before the cast rounds to the nearest whole frame: 0.5 s gives 25 frames, 1 s gives
  // 50.
  void run_seconds(double seconds) { engine_.run_frames(static_cast<int>(seconds * 50.0 + 0.5), kFrameUs); }

  sdk::SdkSettings& sdk_settings() { return engine_.service<sdk::SdkSettings>(); }
  app::DeviceSettings& device() { return engine_.service<app::Application>().settings(); }
  sdk::AnalyticsService& analytics() { return engine_.service<sdk::AnalyticsService>(); }

  core::LogCapture log_;
  storage::ScratchDir data_;
  // Declared last and so destroyed first, while the log capture and the scratch directory that the
  // engine's services use still exist.
  core::Engine engine_;
};

// A server on the loopback interface with one path per kind of answer.
class ProbeServer {
 public:
  ProbeServer() {
    server_.Get("/ok",
                [](const httplib::Request&, httplib::Response& r) { r.set_content("up", "text/plain"); });
    server_.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    // The port is bound before the thread starts, so url() has the real number as soon as the
    // constructor returns. Any free port will do, which keeps parallel runs from colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Without this wait a probe, or the destructor's stop(), could come before the server is
    // listening.
    sdk::wait_until([this] { return server_.is_running(); });
  }
  ~ProbeServer() {
    // stop() makes listen_after_bind return, which lets the join finish. The join cannot be left
    // out: destroying a std::thread that is still joinable ends the program.
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Only a plain 200 counts as the internet; an offline start still probes, and skips the check.
TEST_F(AnalyticsStart, OnlyA200ProbeFindsTheInternet) {
  const ProbeServer server;
  // The redirect leads to /ok and must still not count. The offline row also points at /ok, so its
  // result comes from the reachability and not from the address. No handler is registered for
  // /missing, and the server answers 404 by itself.
  const struct {
    const char* what;
    std::string address;
    bool online;
    bool found;
    int warnings;
  } rows[] = {
      {"200", server.url("/ok"), true, true, 0},
      {"204", server.url("/empty"), true, false, 0},
      {"redirect", server.url("/moved"), true, false, 0},
      {"404", server.url("/missing"), true, false, 0},
      {"an address that does not resolve", "http://sitework-probe.invalid/", true, false, 1},
      {"offline", server.url("/ok"), false, false, 0},
      {"no address", "", true, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    log_.clear();
    sdk_settings().set_probe_url(row.address);
    device().reachability =
        row.online ? app::Reachability::ViaLocalAreaNetwork : app::Reachability::NotReachable;
    // The engine, and with it the call record, lives through all rows, so each row measures the
    // difference from here.
    const int checks = analytics().calls().count("check_and_fix_dependencies");
    AnalyticsHandler& handler = start();
    run_seconds(1);
    EXPECT_EQ(handler.NetworkService, row.found);
    EXPECT_EQ(analytics().calls().count("check_and_fix_dependencies") - checks, row.online ? 1 : 0);
    EXPECT_EQ(log_.count(core::LogLevel::Warning), row.warnings);
    // A second probe by the same handler must add no further warning: the address that does not
    // resolve stays at 1, the others at 0.
    handler.CheckInternet();
    run_seconds(1);
    EXPECT_EQ(log_.count(core::LogLevel::Warning), row.warnings) << "said once";
    // Removes this row's handler at once, so that it cannot probe or log during the next row.
    engine_.destroy_immediate(handler.game_object());
  }
}

TEST_F(AnalyticsStart, AFailedDependencyCheckIsOneErrorLine) {
  // Has to be set before start(), which sets off the dependency check.
  analytics().set_dependency_status(sdk::DependencyStatus::UnavailableMissing);
  start();
  run_seconds(1);
  EXPECT_EQ(log_.count("Analytics: Could not resolve all analytics dependencies: UnavailableMissing"), 1);
  // A failed check must end the start before collection is switched on.
  EXPECT_EQ(analytics().calls().count("set_analytics_collection_enabled"), 0);
}

// A level event goes out only once a probe has found the internet.
TEST_F(AnalyticsStart, LevelEventsWaitForAProbeThatFoundTheInternet) {
  const ProbeServer server;
  sdk_settings().set_probe_url(server.url("/ok"));
  AnalyticsHandler& handler = start();
  // This event is dropped, not queued: the count is still 0 after the probe has found the
  // internet.
  handler.logLevelCompleted(3);  // before the start's probe has answered
  run_seconds(1);
  ASSERT_TRUE(handler.NetworkService);
  EXPECT_EQ(analytics().calls().count("log_event"), 0);

  // The event name and the log line are spelled separately and do not follow one pattern.
  // logLevelStarted("Road", 4) sends "Mode_started_Roadlevel_started_4" but logs
  // "level_startedRoad_4". The rows pin both exactly, capitals and missing separators included.
  const struct {
    std::function<void(AnalyticsHandler&)> send;
    const char* event;
    const char* line;
  } rows[] = {
      {[](AnalyticsHandler& h) { h.logLevelStarted("Road"); }, "Mode_started_Road",
       "Analytics: level_startedRoad"},
      {[](AnalyticsHandler& h) { h.logLevelStarted("Road", 4); }, "Mode_started_Roadlevel_started_4",
       "Analytics: level_startedRoad_4"},
      {[](AnalyticsHandler& h) { h.logLevelCompleted(12); }, "Level_completed_12",
       "Analytics: level_completed_12"},
      {[](AnalyticsHandler& h) { h.logLevelCompleted("Road", 2); }, "Mode_completed_RoadLevel_completed_2",
       "Analytics: level_completed_Road_2"},
      {[](AnalyticsHandler& h) { h.logLevelFailed(7); }, "level_failed_7", "Analytics: level_failed_7"},
      {[](AnalyticsHandler& h) { h.logLevelFailed("Road", 9); }, "Mode_Failed_RoadLevel_Failed_9",
       "Analytics: level_Failed_Road_9"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.event);
    row.send(handler);
    const std::vector<sdk::SdkCall> events = analytics().calls().of("log_event");
    // Calling back() on an empty vector is undefined, so the row stops here if nothing was sent.
    // Events of earlier rows are still in the list, hence the look at the last one.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().args.front(), row.event);
    // The event's line must be the last one logged, so logging anything after it within the same
    // call fails the row.
    EXPECT_EQ(log_.lines().back().text, row.line);
    run_seconds(0.5);
  }
}

TEST(AdmobGaHelper, WritesOnlyForTheOfflineInterstitial) {
  register_all_classes();
  core::Engine engine;
  core::LogCapture log;
  AdmobGA_Helper& helper = core::GameObject::create("Helper").add_component<AdmobGA_Helper>();
  // Walks the enum by number from 0 up to RewardOFline. A value added after that one would not be
  // tried unless this bound moves too.
  for (int value = 0; value <= static_cast<int>(AdmobGAEvents::RewardOFline); ++value)
    helper.GA_Log(static_cast<AdmobGAEvents>(value));
  // Exactly one line for the whole walk shows that the other values write nothing.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().text, "GG >> Admob_iad_ShowCall_Offline");
}

// The watchdog is the platform's; the game only starts it, and reaches its test through debug aids.
class PreemptANRsWatchdog : public ::testing::Test {
 protected:
  PreemptANRsWatchdog() {
    register_all_classes();
    // A timeout of 150 ms keeps the test short, since it provokes a stall on purpose.
    engine_.service<sdk::SdkSettings>().set_watchdog_timeout(std::chrono::milliseconds(150));
  }
  core::LogCapture log_;
  core::Engine engine_;
};

TEST_F(PreemptANRsWatchdog, StartsTheSupervisorAndReachesItsTestOnlyWithDebugAids) {
  PreemptANRs& preempt = core::GameObject::create("Services").add_component<PreemptANRs>();
  // The supervisor is started by the time the first frame has run, so one step comes before the
  // calls are read.
  engine_.step(kFrameUs);
  std::vector<std::string> calls;
  for (const sdk::SdkCall& call : engine_.service<sdk::PlatformClasses>().calls().of("call_static"))
    calls.push_back(call.args.at(0) + "." + call.args.at(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"ANRSupervisor.create", "ANRSupervisor.start"}));
  auto& supervisor = engine_.service<sdk::AnrSupervisor>();
  EXPECT_TRUE(supervisor.is_running());
  // The component's object has moved to the persistent scene, which keeps it through scene loads.
  EXPECT_EQ(preempt.game_object().scene(), &engine_.persistent_scene());

  preempt.OnTestButtonClicked();
  EXPECT_EQ(supervisor.stalls_reported(), 0);
  EXPECT_TRUE(log_.contains(
      "ANRSupervisor: generateANROnMainThreadTEST is refused; it needs the host's debug aids."));
  engine_.service<sdk::SdkSettings>().set_debug_aids(true);
  engine_.step(kFrameUs);
  // The same button on the same component now produces one stall; what has changed since the
  // refusal is the debug aids setting.
  preempt.OnTestButtonClicked();
  EXPECT_EQ(supervisor.stalls_reported(), 1);
}

}  // namespace
}  // namespace sitework::game
