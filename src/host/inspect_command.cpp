/*
 * Plays a run for the time asked, then prints the scene it has reached as an indented tree.
 * print_object writes an object's line, hands its components to print_component and calls itself
 * for the children, one level deeper. The tweens and the contents of the screen follow from
 * print_inspect_extras.
 */
#include <ostream>

#include <fmt/format.h>

#include "host/commands.hpp"
#include "host/inspect_extras.hpp"
#include "host/play_run.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::host {

namespace {

std::string field_text(const core::Json& value) {
  std::string text = value.dump();
  constexpr std::size_t kMax = 160;
  // The dots count towards the limit: a text of 200 characters keeps its first 157 and ends up 160
  // long.
  if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
  return text;
}

void print_component(const core::Component& c, int depth, std::ostream& out) {
  const core::ClassInfo* info = c.class_info();
  // Components sit one step deeper than their object: at depth 1 the object has 2 spaces and its
  // components 4.
  const std::string indent(static_cast<std::size_t>(depth) * 2 + 2, ' ');
  out << indent << "[" << (info ? info->name() : "?") << (c.enabled() ? "" : " disabled") << "]";
  if (info) {
    for (const core::FieldInfo& f : info->fields())
      out << " " << f.name << "=" << field_text(f.type->write(f.in(c)));
  }
  out << "\n";
  // Fields show what the class registers; this line adds values that live_state reads from the
  // running object, and is left out when there are none.
  if (const std::string state = live_state(c); !state.empty()) out << indent << "  now: " << state << "\n";
}

void print_object(const core::GameObject& o, int depth, std::ostream& out) {
  const core::Transform& t = o.transform();
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.active_self()) out << "  (inactive)";
  if (o.tag() != "Untagged") out << "  tag=" << o.tag();
  out << "  at " << vector_text(t.local_position()) << " rot " << vector_text(t.local_euler_angles())
      << " scale " << vector_text(t.local_scale()) << "\n";
  // A plain Transform is covered by the line above. A class derived from it may have more fields,
  // so it is also printed as a component.
  if (t.class_info() && t.class_info()->name() != "Transform") print_component(t, depth, out);
  for (const auto& c : o.components()) print_component(*c, depth, out);
  for (const auto& child : o.children()) print_object(*child, depth + 1, out);
}

}  // namespace

int inspect_command(const RunOptions& options, double after_seconds, std::ostream& out, std::ostream& err) {
  // The game's own log is not what inspect prints; the tree is.
  core::LogCapture quiet;
  std::unique_ptr<PlayRun> run = PlayRun::open(options, "sitework inspect", false, err);
  if (!run) return kExitUsage;
  // The run may end sooner than this; the tree is then printed as it stands, unless the content
  // was broken.
  const PlayRun::End end = run->play(core::seconds_to_us(after_seconds));
  if (end == PlayRun::End::ContentBroken) {
    for (const auto& e : run->engine().service<scene::SceneManager>().last_errors()) err << e.text() << "\n";
    return kExitUsage;
  }

  core::Engine& engine = run->engine();
  const auto& scenes = engine.service<scene::SceneManager>();
  out << fmt::format("scene \"{}\" (build index {}) after {:.2f} s ({} frames), time scale {:g}\n",
                     scenes.active_name(), scenes.active_index(), run->game_seconds(), run->frames(),
                     core::Time::timeScale());
  for (core::Scene* s : engine.loaded_scenes()) {
    // Scenes without objects are skipped, so the heading for kept objects appears only when there
    // are some.
    if (s->roots().empty()) continue;
    if (s == &engine.persistent_scene()) out << "-- kept across loads --\n";
    for (const auto& root : s->roots()) print_object(*root, 0, out);
  }
  print_inspect_extras(engine, out);
  return kExitDone;
}

}  // namespace sitework::host
