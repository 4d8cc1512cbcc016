#include <iostream>

#include <CLI/CLI.hpp>

#include "host/commands.hpp"

namespace sitework::host {

int main_entry(int argc, char** argv) {
  CLI::App app{"Sitework: the construction game, run headless."};
  app.require_subcommand(1);
  std::filesystem::path content = SITEWORK_DEFAULT_CONTENT;
  app.add_option("--content", content, "Content folder (holds build.json)")->check(CLI::ExistingDirectory);

  RunOptions run;
  CLI::App* run_cmd = app.add_subcommand("run", "Run the game headless from scene 0 or a named scene");
  run_cmd->add_option("--scene", run.scene, "Scene to start in, by name or build index");
  run_cmd->add_option("--level", run.level, "Content index the gameplay scene plays (0..51)")
      ->check(CLI::Range(0, 51));
  run_cmd->add_flag("--autopilot", run.autopilot, "Play as a person would");
  run_cmd->add_option("--input", run.input, "Input script (JSON)")->check(CLI::ExistingFile);
  auto* seconds =
      run_cmd->add_option("--seconds", run.seconds, "Stop after this much game time (real seconds)")
          ->check(CLI::PositiveNumber);
  auto* frames =
      run_cmd->add_option("--frames", run.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  seconds->excludes(frames);
  run_cmd->add_option("--until", run.until, "Stop when this happens: success, failure, quit, scene:NAME");
  run_cmd->add_option("--fps", run.fps, "Frames per second")->check(CLI::Range(1, 1000));
  run_cmd->add_option("--seed", run.seed, "Seed of the game's random source");
  run_cmd->add_option("--data-dir", run.data_dir, "Folder for stored values");
  run_cmd->add_flag("--offline", run.offline, "Run without network");
  run_cmd->add_flag("--quiet", run.quiet, "Print only warnings and errors");
  run_cmd->add_option("--remote-config", run.remote_config,
                      "Remote configuration address (http, https or file:)");
  run_cmd->add_option("--ads", run.ads, "What the ad networks do: fill, nofill or flaky");
  run_cmd->add_flag("--debug-aids", run.debug_aids, "Allow the developer aids (watchdog test and the like)");
  run_cmd->add_option(
      "--clock", run.clock,
      "Where the local clock starts, such as 2026-03-01T09:00:00+01:00 (it then runs with the game)");

  CLI::App* validate_cmd =
      app.add_subcommand("validate", "Load every scene of the build list and report faults");

  std::string inspect_scene;
  std::optional<int> inspect_level;
  double inspect_after = 0.0;
  CLI::App* inspect_cmd = app.add_subcommand("inspect", "Print a scene's objects, components and fields");
  inspect_cmd->add_option("scene", inspect_scene, "Scene by name or build index")->required();
  inspect_cmd->add_option("--level", inspect_level, "Content index the gameplay scene plays")
      ->check(CLI::Range(0, 51));
  inspect_cmd->add_option("--after", inspect_after, "Run this many seconds first")
      ->check(CLI::NonNegativeNumber);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kExitUsage;
  }

  try {
    run.content = content;
    if (run_cmd->parsed()) return run_command(run, std::cout, std::cerr);
    if (validate_cmd->parsed()) return validate_command(content, std::cout, std::cerr);
    if (inspect_cmd->parsed())
      return inspect_command(content, inspect_scene, inspect_level, inspect_after, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "sitework: internal error: " << e.what() << "\n";
    return kExitInternal;
  }
  return kExitUsage;
}

}  // namespace sitework::host
