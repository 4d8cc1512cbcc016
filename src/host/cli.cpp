/*
 * Turns the command line into a call of run_command, validate_command or inspect_command and an
 * exit code. Options are first declared with the place their value goes, then parsed by CLI11.
 * Number options stay text through the parse and are read afterwards by NumberOptions::read_given,
 * which fills the RunOptions of the chosen command. Only then does the command run, so a bad
 * number ends as a usage error before anything is loaded.
 */
#include <charconv>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "host/commands.hpp"

namespace sitework::host {

namespace {

// The longest run a number option may ask for. Game time is counted in whole microseconds, so a
// limit has to fit that count many times over; a billion seconds is some thirty years.
constexpr long long kMaxSeconds = 1'000'000'000;
// Even at the lowest --fps of 1, this many frames come to 10^18 microseconds of game time, which a
// signed 64-bit count (about 9.2 * 10^18) still holds.
constexpr long long kMaxFrames = 1'000'000'000'000;

// The whole text has to be the number: "12x" stops before the end and gives nothing, as do an
// empty text, a leading space or plus sign, and a value too large for long long.
std::optional<long long> whole_number(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> real_number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan" as numbers. NaN would pass the range tests of
  // add_seconds, because each comparison with it is false, so it has to be turned away here.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Number options are taken as text and read once the command line is parsed, so that every bad
// value, whether it is no number at all or one out of range, gets the same kind of message: what
// the option takes, in plain words, and what it was given.
class NumberOptions {
 public:
  using Reader = std::function<bool(const std::string&)>;

  // `takes` completes the sentence "NAME takes ..." in the error message. `read` returns false for
  // a value it refuses, and otherwise stores the value itself.
  void add(CLI::App& command, const std::string& name, const std::string& description,
           std::string default_text, std::string takes, Reader read) {
    // CLI11 keeps a reference to entry.text and writes to it during the parse. Each entry
    // therefore has its own allocation, which stays put when the vector grows.
    auto& entry = *entries_.emplace_back(std::make_unique<Entry>());
    entry.name = name;
    entry.takes = std::move(takes);
    entry.read = std::move(read);
    entry.text = std::move(default_text);
    // The default text has to be in place by now, because CLI11 captures it for the help while the
    // option is being added.
    entry.option = command.add_option(name, entry.text, description);
    entry.option->type_name(entry.takes_unit());
  }

  // Seconds from `low` (left out when `low_open`) to kMaxSeconds.
  void add_seconds(CLI::App& command, const std::string& name, const std::string& description,
                   std::string default_text, bool low_open, std::function<void(double)> store) {
    const std::string takes =
        low_open ? fmt::format("a number of game seconds above 0 and at most {}", kMaxSeconds)
                 : fmt::format("a number of game seconds from 0 to {}", kMaxSeconds);
    add(command, name, description, std::move(default_text), takes, [=](const std::string& text) {
      const std::optional<double> value = real_number(text);
      // With low_open, 0 is refused and 0.001 is taken; without it, as for --after, 0 is fine. The
      // upper end belongs to the range in both cases.
      if (!value || *value < 0.0 || (low_open && *value == 0.0) || *value > static_cast<double>(kMaxSeconds))
        return false;
      store(*value);
      return true;
    });
  }

  void add_whole(CLI::App& command, const std::string& name, const std::string& description,
                 std::string default_text, std::string what, long long low, long long high,
                 std::function<void(long long)> store, std::string_view note = {}) {
    // For --level the pieces join to "a content index from 0 to 51 (level N is content index
    // N-1)". `note` is only a view, but it is copied into that text here and not kept by the
    // reader.
    add(command, name, description, std::move(default_text),
        fmt::format("{} from {} to {}{}", what, low, high, note), [=](const std::string& text) {
          const std::optional<long long> value = whole_number(text);
          if (!value || *value < low || *value > high) return false;
          store(*value);
          return true;
        });
  }

  // The first option given with a value it does not take, as a message; nothing when all are fine.
  std::optional<std::string> read_given() const {
    // Call this after the parse, when the texts hold what was given. Options that were not given
    // are skipped, so their default text is never stored: it only shows in the help, and the value
    // used is the one the target already has. The two have to agree, as "0" for --after does with
    // inspect_after = 0.0. Reading stops at the first bad value, with the earlier ones already
    // stored.
    for (const auto& entry : entries_) {
      if (entry->option->count() == 0) continue;
      if (!entry->read(entry->text))
        return fmt::format("{} takes {}, not \"{}\"", entry->name, entry->takes, entry->text);
    }
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string name;
    std::string takes;
    Reader read;
    std::string text;
    CLI::Option* option = nullptr;
    // Chosen from the wording, so the text of `takes` matters: "a number of game seconds above 0"
    // gives SECONDS, while "frames per second" for --fps lacks the final s and gives N.
    std::string takes_unit() const { return takes.find("seconds") != std::string::npos ? "SECONDS" : "N"; }
  };
  std::vector<std::unique_ptr<Entry>> entries_;
};

// What `run` and `inspect` both take: how the run is played.
void add_play_options(CLI::App& command, RunOptions& run, NumberOptions& numbers) {
  // The readers hold `run` by reference and write to it only in read_given, so it has to live
  // until then. The range 0 to 51 also means the narrowing to int loses nothing.
  numbers.add_whole(
      command, "--level", "Content index to play (0..51; level N is content index N-1)", "",
      "a content index", 0, 51, [&run](long long v) { run.level = static_cast<int>(v); },
      " (level N is content index N-1)");
  command.add_flag("--autopilot", run.autopilot, "Play the campaign as a person would");
  // get_option throws when the name is unknown, so --autopilot has to be added before this. Giving
  // both flags then fails in the parse.
  command
      .add_flag(
          "--monkey", run.monkey,
          "Play as a seeded random player (--seed) at a person's pace: taps, touches, keys, holds and "
          "drags; a run lasts 300 s of game time unless --seconds or --frames say; exit 4 when stuck on "
          "a screen for 120 s, 5 when the stored values are malformed afterwards")
      ->excludes(command.get_option("--autopilot"));
  command.add_option("--input", run.input, "Input script (JSON): holds, key presses, taps and touches")
      ->check(CLI::ExistingFile);
  numbers.add_whole(command, "--fps", "Frames per second", "60", "a whole number of frames per second", 1,
                    1000, [&run](long long v) { run.fps = static_cast<int>(v); });
  // This has its own reader because whole_number returns a signed value and would refuse the upper
  // half of the seed range. Reading into an unsigned type also refuses a minus sign, so "-1" is an
  // error and does not wrap round.
  numbers.add(command, "--seed", "Seed of the game's random source", "1",
              fmt::format("a whole number from 0 to {}", std::numeric_limits<unsigned long long>::max()),
              [&run](const std::string& text) {
                unsigned long long value = 0;
                const char* end = text.data() + text.size();
                const auto [ptr, ec] = std::from_chars(text.data(), end, value);
                if (ec != std::errc() || ptr != end) return false;
                run.seed = value;
                return true;
              });
  command.add_option("--data-dir", run.data_dir, "Folder for stored values");
  command.add_flag("--offline", run.offline, "Run without network");
  command.add_option("--remote-config", run.remote_config,
                     "Remote configuration address (http, https or file:); none: the built-in defaults");
  command.add_option("--ads", run.ads, "What the ad networks answer: fill, nofill or flaky");
  command.add_option("--consent", run.consent,
                     "What the consent library answers: notrequired, required, noform, error or noanswer");
  command.add_option("--probe-url", run.probe_url,
                     "Address the internet probe asks (http or https); none: the probe asks no one");
  command.add_flag("--debug-aids", run.debug_aids, "Allow the developer aids (watchdog test and the like)");
  command.add_option("--clock", run.clock,
                     "Where the local clock starts, such as 2026-03-01T09:00:00+01:00 (it then runs with the "
                     "game); none: the data directory's clock.json, else the device's clock");
}

}  // namespace

int main_entry(int argc, char** argv) {
  CLI::App app{"Sitework: the construction game, run headless."};
  app.set_version_flag("--version", std::string("sitework ") + SITEWORK_VERSION);
  // Subcommands copy these option defaults when they are created, so this has to come before the
  // first add_subcommand.
  app.option_defaults()->always_capture_default();
  // Exactly one command has to be given; with none, the parse itself fails and ends as a usage
  // error.
  app.require_subcommand(1);
  std::filesystem::path content = SITEWORK_DEFAULT_CONTENT;
  app.add_option("--content", content, "Content folder (holds build.json)")->check(CLI::ExistingDirectory);

  RunOptions run;
  NumberOptions run_numbers;
  CLI::App* run_cmd = app.add_subcommand("run", "Run the game headless from scene 0 or a named scene");
  run_cmd->add_option("--scene", run.scene, "Scene to start in, by name or build index");
  add_play_options(*run_cmd, run, run_numbers);
  // The default text is empty because it depends on other options. When --seconds is not given,
  // nothing is stored and run.seconds stays as RunOptions set it.
  run_numbers.add_seconds(
      *run_cmd, "--seconds",
      "Stop after this much game time (default: none with --autopilot, else 60, or 600 with --until)", "",
      true, [&run](double v) { run.seconds = v; });
  run_numbers.add_whole(*run_cmd, "--frames", "Stop after this many frames", "", "a whole number of frames",
                        1, kMaxFrames, [&run](long long v) { run.frames = v; });
  // Both options have to exist by now, since get_option throws on an unknown name.
  run_cmd->get_option("--seconds")->excludes(run_cmd->get_option("--frames"));
  run_cmd->add_option("--until", run.until, "Stop when this happens: success, failure, quit, scene:NAME");
  run_numbers.add_seconds(*run_cmd, "--level-limit", "Game seconds the campaign gives each level", "600",
                          true, [&run](double v) { run.level_limit = v; });
  run_numbers.add_seconds(
      *run_cmd, "--road-clean",
      "With --autopilot: once the campaign is complete, play the road-clean mode for this "
      "much game time, from the level list",
      "", true, [&run](double v) { run.road_clean = v; });
  run_cmd->add_option("--report", run.report, "Write the run's summary to this file as JSON");
  run_cmd->add_flag("--quiet", run.quiet, "Print only warnings and errors");

  CLI::App* validate_cmd =
      app.add_subcommand("validate", "Load every scene of the build list and report faults");

  // `inspect` has options and numbers of its own, so what is declared or read for one command does
  // not touch the other.
  RunOptions inspect;
  NumberOptions inspect_numbers;
  double inspect_after = 0.0;
  CLI::App* inspect_cmd = app.add_subcommand(
      "inspect", "Play a run as `run` would, then print its objects, components and fields");
  inspect_cmd->add_option("scene", inspect.scene, "Scene to start in, by name or build index");
  add_play_options(*inspect_cmd, inspect, inspect_numbers);
  inspect_numbers.add_seconds(*inspect_cmd, "--after", "Play this much game time before printing", "0", false,
                              [&](double v) { inspect_after = v; });

  // Global options may come after the command as well: `sitework run --content DIR`.
  for (CLI::App* command : {run_cmd, validate_cmd, inspect_cmd}) command->fallthrough();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive as a ParseError. app.exit prints the text or the error
    // and returns 0 for those requests; its various other codes all become kExitUsage.
    const int code = app.exit(e);
    return code == 0 ? kExitDone : kExitUsage;
  }

  try {
    if (run_cmd->parsed()) {
      // Only the numbers of the command that was given are read, and before its options are used.
      if (auto error = run_numbers.read_given()) {
        std::cerr << "sitework run: " << *error << "\n";
        return kExitUsage;
      }
      // --content belongs to the whole program and not to a command, so it is copied into the
      // options here, once the parse has set it.
      run.content = content;
      return run_command(run, std::cout, std::cerr);
    }
    if (validate_cmd->parsed()) return validate_command(content, std::cout, std::cerr);
    if (inspect_cmd->parsed()) {
      if (auto error = inspect_numbers.read_given()) {
        std::cerr << "sitework inspect: " << *error << "\n";
        return kExitUsage;
      }
      inspect.content = content;
      return inspect_command(inspect, inspect_after, std::cout, std::cerr);
    }
  } catch (const std::exception& e) {
    // Exceptions thrown by a command end here with an exit code of their own, so a caller can tell
    // them from a mistake in the command line.
    std::cerr << "sitework: internal error: " << e.what() << "\n";
    return kExitInternal;
  }
  return kExitUsage;
}

}  // namespace sitework::host
