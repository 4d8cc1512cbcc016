#include <ostream>
#include <set>

#include <fmt/format.h>

#include "game/hooks.hpp"
#include "host/commands.hpp"
#include "host/session.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::host {

// Loads every scene of the build list (each level of a scene that has levels) as a run would,
// lets it start, and prints every fault found as file:object:field: message.
int validate_command(const std::filesystem::path& content, std::ostream& out, std::ostream& err) {
  std::string error;
  core::LogCapture quiet;  // the game's own log is not what validate prints
  std::unique_ptr<Session> session = Session::open(content, {}, 1, error);
  if (!session) {
    err << error << "\n";
    return kExitUsage;
  }
  core::Engine& engine = session->engine();
  auto& scenes = engine.service<scene::SceneManager>();
  auto& reports = engine.service<scene::ContentReports>();

  std::set<std::string> printed;
  int loads = 0;
  for (std::size_t i = 0; i < session->build_list().size(); ++i) {
    const scene::BuildEntry& entry = session->build_list().entries()[i];
    const int variants = std::max(1, entry.variants);
    for (int v = 0; v < variants; ++v) {
      if (entry.variants > 0) game::set_current_level(v);
      reports.clear();
      ++loads;
      const bool loaded = scenes.load(static_cast<int>(i));
      scene::ContentErrors found = loaded ? scene::ContentErrors{} : scenes.last_errors();
      if (loaded) {
        engine.step(20'000);  // "before first frame" is where most content is looked at
        found = reports.all();
      }
      for (const scene::ContentError& e : found) {
        const std::string line = entry.variants > 0 ? fmt::format("{} (level {})", e.text(), v) : e.text();
        if (printed.insert(e.text()).second) out << line << "\n";
      }
    }
  }
  game::set_current_level(0);
  if (!printed.empty()) {
    err << fmt::format("validate: {} error(s) in {} scene load(s)\n", printed.size(), loads);
    return kExitUsage;
  }
  out << fmt::format("validate: {} scene(s), {} load(s), no errors\n", session->build_list().size(), loads);
  return kExitDone;
}

}  // namespace sitework::host
