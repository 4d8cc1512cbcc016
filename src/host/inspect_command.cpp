#include <ostream>

#include <fmt/format.h>

#include "game/hooks.hpp"
#include "host/commands.hpp"
#include "host/inspect_extras.hpp"
#include "host/session.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::host {

namespace {

std::string field_text(const core::Json& value) {
  std::string text = value.dump();
  constexpr std::size_t kMax = 160;
  if (text.size() > kMax) text = text.substr(0, kMax - 3) + "...";
  return text;
}

void print_component(const core::Component& c, int depth, std::ostream& out) {
  const core::ClassInfo* info = c.class_info();
  out << std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ') << "[" << (info ? info->name() : "?")
      << (c.enabled() ? "" : " disabled") << "]";
  if (info) {
    for (const core::FieldInfo& f : info->fields())
      out << " " << f.name << "=" << field_text(f.type->write(f.in(c)));
  }
  out << "\n";
}

void print_object(const core::GameObject& o, int depth, std::ostream& out) {
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (!o.active_self()) out << "  (inactive)";
  if (o.tag() != "Untagged") out << "  tag=" << o.tag();
  const core::Vec3 p = o.transform().local_position();
  if (p != core::Vec3(0.0f)) out << fmt::format("  at ({:g}, {:g}, {:g})", p.x, p.y, p.z);
  out << "\n";
  const core::Transform& t = o.transform();
  if (t.class_info() && t.class_info()->name() != "Transform") print_component(t, depth, out);
  for (const auto& c : o.components()) print_component(*c, depth, out);
  for (const auto& child : o.children()) print_object(*child, depth + 1, out);
}

}  // namespace

int inspect_command(const std::filesystem::path& content, const std::string& scene_name,
                    std::optional<int> level, double after_seconds, std::ostream& out, std::ostream& err) {
  std::string error;
  std::unique_ptr<Session> session = Session::open(content, {}, 1, error);
  if (!session) {
    err << error << "\n";
    return kExitUsage;
  }
  const int index = session->find_scene(scene_name, error);
  if (index < 0) {
    err << "sitework inspect: " << error << "\n";
    return kExitUsage;
  }
  if (level) game::set_current_level(*level);
  core::Engine& engine = session->engine();
  auto& scenes = engine.service<scene::SceneManager>();
  {
    core::LogCapture quiet;
    if (!scenes.load(index)) {
      for (const auto& e : scenes.last_errors()) err << e.text() << "\n";
      return kExitUsage;
    }
    FramePacer pacer(60);
    engine.step(pacer.next());
    while (engine.clock().unscaled_us() < core::seconds_to_us(after_seconds)) engine.step(pacer.next());
  }
  out << fmt::format("scene \"{}\" (build index {}) after {:.2f} s\n", scenes.active_name(),
                     scenes.active_index(), static_cast<double>(engine.clock().unscaled_us()) / 1e6);
  for (core::Scene* s : engine.loaded_scenes()) {
    if (s->roots().empty()) continue;
    if (s == &engine.persistent_scene()) out << "-- kept across loads --\n";
    for (const auto& root : s->roots()) print_object(*root, 0, out);
  }
  print_inspect_extras(engine, out);
  return kExitDone;
}

}  // namespace sitework::host
