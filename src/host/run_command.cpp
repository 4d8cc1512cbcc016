/*
 * Plays one run to its end and turns the way it ended into an exit code, a closing sentence on
 * `err` and, with a report path given, a JSON file. run_command opens and plays the run, then
 * judge maps the end, and for a campaign its stop reason, to an Outcome. The summaries are printed
 * after that, and the check of the stored values may still replace a successful outcome. The
 * closing line and the report therefore come last, so that both show the final result.
 */
#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "host/commands.hpp"
#include "host/log_printer.hpp"
#include "host/monkey.hpp"
#include "host/play_run.hpp"
#include "host/store_check.hpp"
#include "platform/storage/atomic_file.hpp"
#include "platform/storage/prefs.hpp"
#include "roadclean/car_shop.hpp"
#include "roadclean/game_manager.hpp"

namespace sitework::host {

namespace {

// A code for run_command to return, with the sentence that explains it. Both the closing line and
// the report print this pair.
struct Outcome {
  int code;
  std::string meaning;
};

// After the campaign, the road-clean mode as the store has it at the end: the runs won (its road
// number starts at 1), the wallet and the car in use.
Outcome road_clean_outcome(const PlayRun& run, const std::string& when) {
  // judge calls this only when road_clean_seconds() holds a value, which the dereference below
  // relies on.
  if (!run.road_clean_reached())
    return {kExitLimit,
            fmt::format("the campaign is complete, but the road-clean mode did not come up within "
                        "the {:g} s of --road-clean (ended after {})",
                        *run.road_clean_seconds(), when)};
  using storage::Prefs;
  // The stored number is one ahead of the wins: 4 means 3 runs won. A missing key reads as 1 and
  // gives 0, and the max keeps a stored 0 or less from giving a negative count.
  const int won = std::max(Prefs::get_int(roadclean::GameManager::LastLevelKey, 1), 1) - 1;
  // Reaching the mode is enough for success, even with no run won.
  return {kExitDone,
          fmt::format("the campaign is complete, and then the road-clean mode: {} run(s) won, {} coin(s), "
                      "driving the {} (ended after {})",
                      won, Prefs::get_int(roadclean::GameManager::CoinsKey, 0),
                      Prefs::get_string(roadclean::SetupButtonManager::ChoosenCarKey, "-"), when)};
}

// Works in two steps: an end that explains itself returns from the first switch, while the others
// go on to the second, which asks the campaign why it stopped.
Outcome judge(const PlayRun& run, PlayRun::End end) {
  const std::string when = fmt::format("{:.2f} s ({} frames)", run.game_seconds(), run.frames());
  const Campaign* campaign = run.campaign();
  switch (end) {
    case PlayRun::End::Goal: return {kExitDone, fmt::format("reached {} after {}", run.goal(), when)};
    case PlayRun::End::Quit: return {kExitDone, fmt::format("the game quit after {}", when)};
    case PlayRun::End::ContentBroken:
      return {kExitUsage, fmt::format("stopped after {}: a scene's content is broken", when)};
    case PlayRun::End::TimeUp:
      // Running out of time is a failure only if something was being waited for. The goal is
      // tested before the campaign, so a run with both names the goal it missed; a run with
      // neither was simply meant to last this long.
      if (!run.goal().empty()) return {kExitLimit, fmt::format("{} not reached within {}", run.goal(), when)};
      if (campaign)
        return {kExitLimit, fmt::format("the run's limit came after {}, before the campaign ended", when)};
      return {kExitDone, fmt::format("ran for {}", when)};
    case PlayRun::End::Stuck: {
      // Both dereferences need a random player that has recorded where it got stuck, so End::Stuck
      // must not be reported without one.
      const Monkey::Stuck& stuck = *run.monkey()->stuck();
      return {kExitStuck,
              fmt::format("stuck in {}{} since {:.2f} s: nothing on the screen led anywhere for {:g} s",
                          stuck.scene, stuck.level >= 0 ? " (" + level_name(stuck.level) + ")" : "",
                          stuck.since_seconds, Monkey::kStuckSeconds)};
    }
    case PlayRun::End::Running:
    case PlayRun::End::CampaignOver: break;
  }
  // Null without a campaign or before its first level is recorded.
  const LevelPlayed* last = campaign && !campaign->levels().empty() ? &campaign->levels().back() : nullptr;
  switch (run.campaign_stop()) {
    case Campaign::Stop::Complete:
      // Without --road-clean the finished campaign is the whole result; with it, the result
      // depends on whether the mode came up.
      if (!run.road_clean_seconds())
        return {kExitDone,
                fmt::format("the campaign is complete: its last slot was finished after {}", when)};
      return road_clean_outcome(run, when);
    case Campaign::Stop::StageFinished:
      return {kExitDone,
              fmt::format("the stage is finished: the autopilot did its plan's last step after {}", when)};
    case Campaign::Stop::OutOfTries:
      return {kExitLimit,
              fmt::format("{} failed all {} tries", level_name(last->content_index), Campaign::kTries)};
    case Campaign::Stop::OverLimit:
      // The last level's own result decides here, because the limit can also pass while waiting
      // for the next level. The last one recorded then ended in some other way and must not be
      // blamed.
      if (last && last->result == LevelPlayed::Result::OverLimit)
        return {kExitLimit, fmt::format("{} was not finished within the per-level limit of {:g} s",
                                        level_name(last->content_index), campaign->level_limit_seconds())};
      return {kExitLimit, fmt::format("no level came up within the per-level limit of {:g} s",
                                      campaign->level_limit_seconds())};
    case Campaign::Stop::None: break;
  }
  // Reached only when the end was left to the campaign and the campaign gives no stop reason.
  return {kExitInternal, "the run ended for no known reason"};
}

// The header and the rows repeat the same column widths in two format strings, so a change to one
// needs the same change in the other.
void print_summary(const Campaign& campaign, double game_seconds, double wall_seconds, std::ostream& err) {
  err << "campaign summary:\n";
  err << fmt::format("  {:>4}  {:>5}  {:>13}  {:<14}  {:>5}  {:>9}\n", "slot", "level", "content index",
                     "result", "tries", "game s");
  for (const LevelPlayed& level : campaign.levels()) {
    // A negative slot means the level has none and prints as a dash. Level numbers count from 1,
    // so content index 0 is shown as level 1.
    err << fmt::format("  {:>4}  {:>5}  {:>13}  {:<14}  {:>5}  {:>9.2f}\n",
                       level.slot >= 0 ? std::to_string(level.slot) : "-", level.content_index + 1,
                       level.content_index, result_name(level.result), level.tries, level.game_seconds);
  }
  // 600 s of game time in 4 s of wall time prints as 150x. A wall time of zero prints 0x instead
  // of dividing by it.
  err << fmt::format(
      "  {} of {} level(s) finished; {:.2f} s of game time in {:.2f} s wall ({:.0f}x real time)\n",
      campaign.finished(), campaign.levels().size(), game_seconds, wall_seconds,
      wall_seconds > 0.0 ? game_seconds / wall_seconds : 0.0);
}

// The random player's closing lines: where it was stuck, with what led there, and its summary.
void print_monkey(const Monkey& monkey, double game_seconds, std::ostream& err) {
  if (const auto& stuck = monkey.stuck()) {
    err << fmt::format("sitework run: stuck in {}{}: {}\n", stuck->scene,
                       stuck->level >= 0 ? " (" + level_name(stuck->level) + ")" : "", stuck->screen);
    err << "sitework run: the last actions before it:\n";
    for (const std::string& action : monkey.last_actions()) err << "  " << action << "\n";
  }
  // The separator goes in front of each name but the first, which is known by the string still
  // being empty.
  std::string scenes;
  for (const std::string& name : monkey.scenes_seen()) scenes += (scenes.empty() ? "" : ", ") + name;
  std::string levels;
  for (int level : monkey.levels_entered()) levels += (levels.empty() ? "" : ", ") + std::to_string(level);
  err << fmt::format(
      "sitework run: monkey seed {}: {:.2f} s of game time, {} presses, {} scene(s) seen ({}), {} level(s) "
      "entered ({})\n",
      monkey.seed(), game_seconds, monkey.presses(), monkey.scenes_seen().size(), scenes,
      monkey.levels_entered().size(), levels.empty() ? "none" : "content indices " + levels);
}

// Uses ordered_json so that the keys are written in the order they are set here; the plain json
// type would sort them by name.
std::string report_json(const PlayRun& run, const Outcome& outcome, double wall_seconds) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  // Without a campaign the report keeps the same keys, with an empty list of levels and 0
  // finished.
  int finished = 0;
  if (const Campaign* campaign = run.campaign()) {
    finished = campaign->finished();
    for (const LevelPlayed& level : campaign->levels()) {
      nlohmann::ordered_json row;
      // A level without a slot gets a JSON null, where the printed table has a dash.
      row["slot"] = level.slot >= 0 ? nlohmann::ordered_json(level.slot) : nlohmann::ordered_json(nullptr);
      row["content_index"] = level.content_index;
      row["level"] = level.content_index + 1;
      row["result"] = result_key(level.result);
      row["tries"] = level.tries;
      row["game_seconds"] = level.game_seconds;
      row["wall_seconds"] = level.wall_seconds;
      levels.push_back(std::move(row));
    }
  }
  nlohmann::ordered_json report;
  report["levels"] = std::move(levels);
  report["levels_finished"] = finished;
  report["game_seconds"] = run.game_seconds();
  report["wall_seconds"] = wall_seconds;
  report["real_time_factor"] = wall_seconds > 0.0 ? run.game_seconds() / wall_seconds : 0.0;
  report["frames"] = run.frames();
  // This is the code before the report is written; if that write fails, run_command returns
  // kExitInternal instead.
  report["exit_code"] = outcome.code;
  report["exit_meaning"] = outcome.meaning;
  return report.dump(2) + "\n";
}

}  // namespace

int run_command(const RunOptions& options, std::ostream& out, std::ostream& err) {
  // Started before the run is opened, so the wall time and the speed factor include loading the
  // content.
  const auto wall_start = std::chrono::steady_clock::now();
  // Declared before the run, so it is destroyed after it and is still there while the run shuts
  // down.
  LogPrinter printer(out, err, options.quiet);
  std::unique_ptr<PlayRun> run = PlayRun::open(options, "sitework run", true, err);
  // open() has already written the reason to `err`.
  if (!run) return kExitUsage;
  const PlayRun::End end = run->play();
  // Taken before the summaries and the store check, which therefore do not count as playing time.
  const double wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

  Outcome outcome = judge(*run, end);
  if (const Campaign* campaign = run->campaign())
    print_summary(*campaign, run->game_seconds(), wall_seconds, err);
  if (const Monkey* monkey = run->monkey()) {
    print_monkey(*monkey, run->game_seconds(), err);
    // What the run stored must read back; the next run would otherwise start from nothing.
    const std::vector<std::string> faults = check_stored_values(run->data_dir());
    for (const std::string& fault : faults) err << "sitework run: malformed store: " << fault << "\n";
    // Every fault is printed, but only a successful outcome is replaced: a run that got stuck or
    // hit a limit keeps its own code.
    if (!faults.empty() && outcome.code == kExitDone)
      outcome = {kExitStoreMalformed, fmt::format("the stored values are malformed ({})", faults.front())};
  }
  err << fmt::format("sitework run: exit {}: {}\n", outcome.code, outcome.meaning);
  if (!options.report.empty()) {
    if (auto error =
            storage::replace_file_atomically(options.report, report_json(*run, outcome, wall_seconds))) {
      err << fmt::format("sitework run: the report could not be written: {}\n", *error);
      return kExitInternal;
    }
  }
  return outcome.code;
}

}  // namespace sitework::host
