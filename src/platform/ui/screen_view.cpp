#include "platform/ui/screen_view.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/overlay.hpp"
#include "platform/ui/text.hpp"

namespace sitework::ui {

namespace {
template <class F>
void walk_active(core::GameObject& o, F&& visit) {
  if (!o.active_in_hierarchy()) return;
  visit(o);
  for (std::size_t i = 0; i < o.child_count(); ++i) walk_active(o.child(i), visit);
}

template <class F>
void walk_engine(core::Engine& engine, F&& visit) {
  for (core::Scene* scene : engine.loaded_scenes())
    for (std::size_t i = 0; i < scene->roots().size(); ++i) walk_active(*scene->roots()[i], visit);
}

const Text* first_shown_text(const core::GameObject& o) {
  for (Text* t : o.get_components_in_children<Text>())
    if (t->is_shown() && !t->text().empty()) return t;
  return nullptr;
}

// The first pressable button, in the order pressable_buttons lists them, that `match` accepts.
template <class F>
Button* find_pressable(core::Engine& engine, F&& match) {
  Button* found = nullptr;
  walk_engine(engine, [&](core::GameObject& o) {
    if (found) return;
    // The match depends on the object only: its first pressable button stands for the others.
    for (Button* b : o.get_components<Button>()) {
      if (!b->can_be_used()) continue;
      if (match(o)) found = b;
      return;
    }
  });
  return found;
}
}  // namespace

std::string button_label(const Button& button) {
  if (const Text* t = first_shown_text(button.game_object())) return t->plain_text();
  return button.game_object().name();
}

std::vector<ButtonView> pressable_buttons(core::Engine& engine) {
  std::vector<ButtonView> out;
  walk_engine(engine, [&](core::GameObject& o) {
    for (Button* b : o.get_components<Button>())
      if (b->can_be_used()) out.push_back({path_of(o), button_label(*b), b});
  });
  return out;
}

Button* find_pressable_by_path(core::Engine& engine, std::string_view path) {
  return find_pressable(engine, [&](const core::GameObject& o) { return path_of(o) == path; });
}

Button* find_pressable_by_label(core::Engine& engine, std::string_view label) {
  return find_pressable(engine, [&](const core::GameObject& o) {
    const Text* t = first_shown_text(o);
    if (!t) return o.name() == label;
    return t->plain_text() == label || t->text() == label;
  });
}

bool press_by_path(core::Engine& engine, std::string_view path) {
  Button* b = find_pressable_by_path(engine, path);
  return b && b->press();
}

bool press_by_label(core::Engine& engine, std::string_view label) {
  Button* b = find_pressable_by_label(engine, label);
  return b && b->press();
}

ScreenView view_screen(core::Engine& engine) {
  ScreenView view;
  walk_engine(engine, [&](core::GameObject& o) {
    for (const Canvas* c : o.get_components<Canvas>()) {
      if (!c->is_active_and_enabled() || !on_shown_canvas(o)) continue;
      for (std::size_t i = 0; i < o.child_count(); ++i) {
        const core::GameObject& child = o.child(i);
        if (child.active_in_hierarchy() && group_state(child).alpha > 0.0f)
          view.panels.push_back(path_of(child));
      }
    }
    for (const Text* t : o.get_components<Text>())
      if (t->is_shown() && !t->text().empty()) view.texts.push_back({path_of(o), t->text()});
  });
  view.buttons = pressable_buttons(engine);
  if (const Overlay* overlay = engine.find_service<Overlay>())
    for (const OverlayLabel& l : overlay->shown()) view.overlay_labels.push_back(l.text);
  return view;
}

}  // namespace sitework::ui
