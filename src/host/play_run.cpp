#include "host/play_run.hpp"

#include <unistd.h>

#include <limits>
#include <ostream>

#include <fmt/format.h>

#include "flow/level_playlist.hpp"
#include "flow/level_selection.hpp"
#include "flow/playlist_runtime.hpp"
#include "game/hooks.hpp"
#include "host/autopilot.hpp"
#include "host/clock_setting.hpp"
#include "host/monkey.hpp"
#include "platform/app/application.hpp"
#include "platform/app/host_events.hpp"
#include "platform/core/component_cast.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/web/http_get.hpp"

namespace sitework::host {

namespace {

namespace fs = std::filesystem;

// The play order that the level list and the result dialogs share.
constexpr std::string_view kPlayOrderAsset = "assets/flow/level_playlist.json";

// How long a run lasts when nothing else says: without the autopilot there is no end of its own
// to wait for.
constexpr double kDefaultSeconds = 60.0;
constexpr double kDefaultSecondsWithGoal = 600.0;
// The random player has no end of its own either; five minutes of play reach most screens.
constexpr double kDefaultMonkeySeconds = 300.0;

// Why the report cannot be written where it was asked for, found before the run changes anything.
std::optional<std::string> report_path_problem(const fs::path& path) {
  std::error_code ignored;
  if (fs::is_directory(path, ignored)) return "it is a folder";
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (!fs::is_directory(folder, ignored)) return fmt::format("its folder {} does not exist", folder.string());
  if (::access(folder.c_str(), W_OK) != 0)
    return fmt::format("its folder {} cannot be written", folder.string());
  if (fs::exists(path, ignored) && ::access(path.c_str(), W_OK) != 0) return "it cannot be written";
  return std::nullopt;
}

}  // namespace

// What --until waits for.
struct PlayRun::Goal {
  enum class Kind { None, Event, Scene, Quit } kind = Kind::None;
  std::string name;

  static std::optional<Goal> parse(const std::string& until) {
    if (until.empty()) return Goal{};
    if (until == "quit") return Goal{Kind::Quit, ""};
    if (until == "success" || until == "failure") return Goal{Kind::Event, until};
    if (until.rfind("scene:", 0) == 0 && until.size() > 6) return Goal{Kind::Scene, until.substr(6)};
    return std::nullopt;
  }
};

std::unique_ptr<PlayRun> PlayRun::open(const RunOptions& options, const std::string& command,
                                       bool use_data_dir, std::ostream& err) {
  std::unique_ptr<PlayRun> run(new PlayRun(options));
  if (auto why = run->set_up(use_data_dir, err)) {
    err << command << ": " << *why << "\n";
    return nullptr;
  }
  return run;
}

PlayRun::PlayRun(const RunOptions& options) : options_(options) {}

PlayRun::~PlayRun() {
  if (session_) session_->engine().service<input::InputService>().set_source(nullptr);
}

std::optional<std::string> PlayRun::set_up(bool use_data_dir, std::ostream& err) {
  std::optional<Goal> goal = Goal::parse(options_.until);
  if (!goal)
    return fmt::format("--until takes success, failure, quit or scene:NAME, not \"{}\"", options_.until);
  goal_ = std::make_unique<Goal>(*goal);
  if (options_.monkey && options_.autopilot) return "--monkey and --autopilot cannot be used together";
  if (options_.road_clean && !options_.autopilot) return "--road-clean needs --autopilot";
  const std::optional<sdk::AdProfile> ad_profile = sdk::parse_ad_profile(options_.ads);
  if (!ad_profile) return fmt::format("--ads takes fill, nofill or flaky, not \"{}\"", options_.ads);
  const std::optional<sdk::ConsentProfile> consent = sdk::parse_consent_profile(options_.consent);
  if (!consent)
    return fmt::format("--consent takes notrequired, required, noform, error or noanswer, not \"{}\"",
                       options_.consent);
  if (!options_.probe_url.empty()) {
    std::string why;
    if (!sdk::parse_http_address(options_.probe_url, &why))
      return fmt::format("--probe-url {} cannot be used: {}", options_.probe_url, why);
  }
  if (!options_.report.empty()) {
    if (auto why = report_path_problem(options_.report))
      return fmt::format("the report {} cannot be written: {}", options_.report.string(), *why);
  }

  std::optional<input::InputScript> script;
  if (!options_.input.empty()) {
    std::string error;
    script = input::load_input_script(options_.input.string(), error);
    if (!script) return error;
  }

  data_dir_ = !options_.data_dir.empty() ? options_.data_dir : use_data_dir ? default_data_dir() : fs::path();
  const fs::path& data_dir = data_dir_;
  const ClockStart clock = find_clock_start(options_.clock, data_dir);
  if (!clock.error.empty()) return clock.error;
  std::string error;
  session_ = Session::open(options_.content, data_dir, options_.seed, error);
  if (!session_) return error;
  core::Engine& engine = session_->engine();
  app::Application& application = engine.service<app::Application>();
  if (clock.start) application.settings().set_clock_start(*clock.start);
  if (options_.offline) application.settings().reachability = app::Reachability::NotReachable;
  auto& sdk = engine.service<sdk::SdkSettings>();
  sdk.set_offline(options_.offline);
  sdk.set_remote_config_url(options_.remote_config);
  sdk.set_ad_profile(*ad_profile, options_.seed);
  sdk.set_debug_aids(options_.debug_aids);
  sdk.set_consent_profile(*consent);
  sdk.set_probe_url(options_.probe_url);
  if (options_.level) game::set_current_level(*options_.level);

  start_scene_ = session_->find_scene(options_.scene, error);
  if (start_scene_ < 0) return error;

  // The play order is read only by a campaign and by a level played directly.
  const game::LevelPlaylist* order = nullptr;
  if ((options_.autopilot || options_.level) &&
      fs::exists(engine.service<scene::Content>().root() / kPlayOrderAsset)) {
    scene::ContentErrors errors;
    order =
        core::cached_cast<game::LevelPlaylist>(engine.service<scene::Assets>().load(kPlayOrderAsset, errors));
    if (!errors.empty()) return errors.front().text();
  }
  play_level_as_frontier(order);

  if (options_.autopilot) {
    if (auto why = check_campaign_start(order)) return why;
    campaign_ = std::make_unique<Campaign>(engine, order, options_.level_limit, err);
    autopilot_ = std::make_unique<Autopilot>(engine, options_.level);
  }
  if (options_.monkey) monkey_ = std::make_unique<Monkey>(engine, options_.seed);

  auto& scenes = engine.service<scene::SceneManager>();
  engine.service<app::HostEvents>().raised.add([this](const std::string& name) {
    if (goal_->kind == Goal::Kind::Event && name == goal_->name) reached_ = true;
  });
  scenes.scene_loaded.add(this, 0, [this](const std::string& name, int) {
    // The scene the run starts in does not count: the goal is to get there again.
    if (loads_++ > 0 && goal_->kind == Goal::Kind::Scene && name == goal_->name) reached_ = true;
    if (road_clean_until_us_ && name == RoadCleanPilot::kScene) road_clean_reached_ = true;
  });
  scenes.load_failed.add([this](const scene::ContentErrors&) { content_failed_ = true; });

  if (script) script_ = std::make_unique<input::ScriptedInput>(std::move(*script));
  // Both can run together; the script's holds win over the autopilot's pedals.
  inputs_.add(autopilot_.get());
  inputs_.add(monkey_.get());
  inputs_.add(script_.get());
  if (!inputs_.empty()) engine.service<input::InputService>().set_source(&inputs_);

  pacer_ = std::make_unique<FramePacer>(options_.fps);
  if (!scenes.load(start_scene_)) return "the first scene could not be loaded";
  return std::nullopt;
}

// A level played directly in the gameplay scene is played as the level list would start it: its
// slot becomes the playing one and, when it is beyond the highest open slot, is opened, so that
// its success is saved and opens the next slot as the campaign's would. A level below the highest
// open slot is a replay, as it would be from the list.
void PlayRun::play_level_as_frontier(const game::LevelPlaylist* order) const {
  if (!options_.level || !order || order->count() == 0) return;
  if (session_->build_list().index_of(kGameplayScene) != start_scene_) return;
  const int slot = game::slot_of_content(*order, *options_.level);
  if (slot < 0) return;
  game::PlaylistRuntime::SetHighestUnlockedPos(slot);
  game::PlaylistRuntime::SetCurrentPlayingPos(slot);
}

// A campaign asked to start at a level starts at that level's slot, which has to be open in the
// data directory: the level list would refuse it, and the run would wait for nothing.
std::optional<std::string> PlayRun::check_campaign_start(const game::LevelPlaylist* order) const {
  if (!options_.level || !order || order->count() == 0) return std::nullopt;
  if (session_->build_list().index_of(kGameplayScene) == start_scene_) return std::nullopt;
  const int content = *options_.level;
  const std::string anyway = fmt::format("--scene GamePlay --level {} plays it directly", content);
  const int slot = game::slot_of_content(*order, content);
  if (slot < 0)
    return fmt::format("{} is not in the play order, so the campaign cannot start there; {}",
                       level_name(content), anyway);
  const int highest = game::PlaylistRuntime::GetHighestUnlockedPos(order->count());
  if (slot > highest)
    return fmt::format(
        "{} is slot {} of the play order, which is locked in this data directory (the highest "
        "open slot is {}, {}); {}",
        level_name(content), slot, highest, level_name(order->content_at(highest)), anyway);
  return std::nullopt;
}

std::optional<double> PlayRun::seconds_limit() const {
  if (options_.seconds) return options_.seconds;
  if (options_.frames || options_.autopilot) return std::nullopt;
  if (options_.monkey) return kDefaultMonkeySeconds;
  return goal_->kind == Goal::Kind::None ? kDefaultSeconds : kDefaultSecondsWithGoal;
}

double PlayRun::game_seconds() const {
  return static_cast<double>(session_->engine().clock().unscaled_us()) / 1e6;
}

PlayRun::End PlayRun::play(std::optional<std::int64_t> stop_at_us) {
  core::Engine& engine = session_->engine();
  const app::Application& application = engine.service<app::Application>();
  const std::optional<double> limit = seconds_limit();
  const std::int64_t limit_us =
      limit ? core::seconds_to_us(*limit) : std::numeric_limits<std::int64_t>::max();
  // A run that ends for a reason of its own ends the campaign's level in play with it.
  const auto ended = [this](End end) {
    if (campaign_) campaign_->stop_here();
    return end;
  };
  for (;;) {
    if (content_failed_) return ended(End::ContentBroken);
    if (reached_) return ended(End::Goal);
    if (application.quit_requested()) return ended(End::Quit);
    const std::int64_t now = engine.clock().unscaled_us();
    if (campaign_stop_ == Campaign::Stop::Complete && options_.road_clean && !road_clean_until_us_) {
      road_clean_until_us_ = now + core::seconds_to_us(*options_.road_clean);
      autopilot_->go_on_to_road_clean();
    }
    if (road_clean_until_us_ ? now >= *road_clean_until_us_ : campaign_stop_ != Campaign::Stop::None)
      return End::CampaignOver;
    // A run looked at has started: its "before first frame" calls are where most content is read.
    if (stop_at_us && frames_ > 0 && now >= *stop_at_us) return End::Running;
    if (options_.frames ? frames_ >= *options_.frames : now >= limit_us) return ended(End::TimeUp);
    engine.step(pacer_->next());
    ++frames_;
    if (application.quit_requested() && goal_->kind == Goal::Kind::Quit) reached_ = true;
    if (campaign_ && !road_clean_until_us_) campaign_stop_ = campaign_->check();
    if (monkey_ && monkey_->stuck()) return End::Stuck;
  }
}

}  // namespace sitework::host
