#include <memory>
#include <ostream>

#include <fmt/format.h>

#include "game/hooks.hpp"
#include "host/autopilot.hpp"
#include "host/clock_setting.hpp"
#include "host/combined_input.hpp"
#include "host/commands.hpp"
#include "host/log_printer.hpp"
#include "host/session.hpp"
#include "platform/app/application.hpp"
#include "platform/app/host_events.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::host {

namespace {

// What --until waits for.
struct Goal {
  enum class Kind { None, Event, Scene, Quit } kind = Kind::None;
  std::string name;
};

std::optional<Goal> parse_goal(const std::string& until) {
  if (until.empty()) return Goal{};
  if (until == "quit") return Goal{Goal::Kind::Quit, ""};
  if (until == "success" || until == "failure") return Goal{Goal::Kind::Event, until};
  if (until.rfind("scene:", 0) == 0 && until.size() > 6) return Goal{Goal::Kind::Scene, until.substr(6)};
  return std::nullopt;
}

constexpr double kDefaultSeconds = 60.0;
constexpr double kDefaultSecondsWithGoal = 600.0;

}  // namespace

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<Goal> goal = parse_goal(options.until);
  if (!goal) {
    err << fmt::format("sitework run: --until takes success, failure, quit or scene:NAME, not \"{}\"\n",
                       options.until);
    return kExitUsage;
  }
  const std::optional<sdk::AdProfile> ad_profile = sdk::parse_ad_profile(options.ads);
  if (!ad_profile) {
    err << fmt::format("sitework run: unknown ad profile \"{}\" (fill, nofill, flaky)\n", options.ads);
    return kExitUsage;
  }
  if (options.fps <= 0 || options.fps > 1000) {
    err << "sitework run: --fps takes a frame rate from 1 to 1000\n";
    return kExitUsage;
  }

  LogPrinter printer(out, options.quiet);
  std::string error;
  const std::filesystem::path data_dir = options.data_dir.empty() ? default_data_dir() : options.data_dir;
  std::unique_ptr<Session> session = Session::open(options.content, data_dir, options.seed, error);
  if (!session) {
    err << "sitework run: " << error << "\n";
    return kExitUsage;
  }
  core::Engine& engine = session->engine();
  app::Application& application = engine.service<app::Application>();
  const ClockStart clock = find_clock_start(options.clock, data_dir);
  if (!clock.error.empty()) {
    err << "sitework run: " << clock.error << "\n";
    return kExitUsage;
  }
  if (clock.start) application.settings().set_clock_start(*clock.start);
  if (options.offline) application.settings().reachability = app::Reachability::NotReachable;
  auto& sdk = engine.service<sdk::SdkSettings>();
  sdk.set_offline(options.offline);
  sdk.set_remote_config_url(options.remote_config);
  sdk.set_ad_profile(*ad_profile, options.seed);
  sdk.set_debug_aids(options.debug_aids);
  if (options.level) game::set_current_level(*options.level);

  const int start = session->find_scene(options.scene, error);
  if (start < 0) {
    err << "sitework run: " << error << "\n";
    return kExitUsage;
  }

  bool reached = false;
  bool content_failed = false;
  int loads = 0;
  auto& scenes = engine.service<scene::SceneManager>();
  engine.service<app::HostEvents>().raised.add([&](const std::string& name) {
    if (goal->kind == Goal::Kind::Event && name == goal->name) reached = true;
  });
  scenes.scene_loaded.add([&](const std::string& name, int) {
    // The scene the run starts in does not count: the goal is to get there again.
    if (loads++ > 0 && goal->kind == Goal::Kind::Scene && name == goal->name) reached = true;
  });
  scenes.load_failed.add([&](const scene::ContentErrors&) { content_failed = true; });

  std::unique_ptr<input::ScriptedInput> script;
  if (!options.input.empty()) {
    std::optional<input::InputScript> loaded = input::load_input_script(options.input.string(), error);
    if (!loaded) {
      err << "sitework run: " << error << "\n";
      return kExitUsage;
    }
    script = std::make_unique<input::ScriptedInput>(std::move(*loaded));
  }

  std::unique_ptr<Autopilot> autopilot;
  if (options.autopilot) autopilot = std::make_unique<Autopilot>(engine);
  // Both can run together; the script's holds win over the autopilot's pedals.
  CombinedInput input_sources;
  input_sources.add(autopilot.get());
  input_sources.add(script.get());
  if (!input_sources.empty()) engine.service<input::InputService>().set_source(&input_sources);

  if (!scenes.load(start)) {
    err << "sitework run: the first scene could not be loaded\n";
    return kExitUsage;
  }

  const double seconds_limit =
      options.seconds ? *options.seconds
                      : (goal->kind == Goal::Kind::None ? kDefaultSeconds : kDefaultSecondsWithGoal);
  const std::int64_t limit_us = core::seconds_to_us(seconds_limit);
  FramePacer pacer(options.fps);
  long long frames = 0;
  while (!reached && !content_failed) {
    if (options.frames ? frames >= *options.frames : engine.clock().unscaled_us() >= limit_us) break;
    engine.step(pacer.next());
    ++frames;
    if (application.quit_requested()) {
      if (goal->kind == Goal::Kind::Quit) reached = true;
      break;
    }
  }

  const double elapsed = static_cast<double>(engine.clock().unscaled_us()) / 1e6;
  if (content_failed) {
    err << fmt::format("sitework run: stopped after {:.2f} s: a scene's content is broken\n", elapsed);
    return kExitUsage;
  }
  if (goal->kind == Goal::Kind::None || reached || application.quit_requested()) {
    if (reached)
      err << fmt::format("sitework run: reached {} after {:.2f} s ({} frames)\n", options.until, elapsed,
                         frames);
    return kExitDone;
  }
  err << fmt::format("sitework run: {} not reached within {:.2f} s ({} frames)\n", options.until, elapsed,
                     frames);
  return kExitLimit;
}

}  // namespace sitework::host
