/*
 * Reads the interface as paths, labels and shown texts, and finds or presses buttons by path,
 * label or point. Button lookups rest on pressable_in_order, which builds its list anew from the
 * UiService at each call, so results reflect the buttons' state at that moment. The path and label
 * searches stop at the first match in that order, while the point search goes through the whole
 * list to find the topmost. view_screen adds panels and texts from its own walk over the active
 * objects.
 */
#include "platform/ui/screen_view.hpp"

#include <algorithm>

#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/overlay.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::ui {

namespace {
template <class F>
void walk_active(core::GameObject& o, F&& visit) {
  // An inactive object cuts off its whole subtree here.
  if (!o.active_in_hierarchy()) return;
  visit(o);
  for (std::size_t i = 0; i < o.child_count(); ++i) walk_active(o.child(i), visit);
}

template <class F>
void walk_engine(core::Engine& engine, F&& visit) {
  // The roots are indexed and their count is read again at each step, so no iterator into them is
  // held while visit runs.
  for (core::Scene* scene : engine.loaded_scenes())
    for (std::size_t i = 0; i < scene->roots().size(); ++i) walk_active(*scene->roots()[i], visit);
}

// Empty texts are passed over, so a blank one ahead of the caption does not become the label.
const Text* first_shown_text(const core::GameObject& o) {
  for (Text* t : o.get_components_in_children<Text>())
    if (t->is_shown() && !t->text().empty()) return t;
  return nullptr;
}

// Where an object comes in the order the scenes are visited: its scene, its root, then its place
// among its parent's children at each level down.
std::vector<std::size_t> tree_position(const std::vector<core::Scene*>& scenes,
                                       const core::GameObject& object) {
  // Filled from the object upwards and reversed at the end: sibling index 1 under root 2 of scene
  // 0 gives {0, 2, 1}.
  std::vector<std::size_t> position;
  const core::GameObject* o = &object;
  for (; o->parent(); o = o->parent())
    position.push_back(static_cast<std::size_t>(o->transform().sibling_index()));
  std::size_t root_index = 0;
  if (const core::Scene* scene = o->scene()) {
    const auto& roots = scene->roots();
    root_index = static_cast<std::size_t>(
        std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == o; }) -
        roots.begin());
  }
  position.push_back(root_index);
  // A scene missing from the list gets scenes.size(), which sorts its objects after those of the
  // loaded scenes.
  const auto scene = std::find(scenes.begin(), scenes.end(), o->scene());
  position.push_back(static_cast<std::size_t>(scene - scenes.begin()));
  std::reverse(position.begin(), position.end());
  return position;
}

// The first pressable button, in the order pressable_buttons lists them, that `match` accepts.
template <class F>
Button* find_pressable(core::Engine& engine, F&& match) {
  const core::GameObject* last = nullptr;
  for (Button* b : pressable_in_order(engine)) {
    // The match depends on the object only: its first pressable button stands for the others.
    if (&b->game_object() == last) continue;
    last = &b->game_object();
    if (match(*last)) return b;
  }
  return nullptr;
}
}  // namespace

// They come from the interface's own list of enabled buttons, so the cost is that of the buttons
// on active objects, not of the scenes.
std::vector<Button*> pressable_in_order(core::Engine& engine) {
  const UiService* ui = engine.find_service<UiService>();
  if (!ui) return {};
  // Taken once, so that the scene indexes in all the keys refer to the same list.
  const std::vector<core::Scene*> scenes = engine.loaded_scenes();
  std::vector<std::pair<std::vector<std::size_t>, Button*>> keyed;
  for (const core::Ref<Button>& ref : ui->buttons()) {
    Button* button = ref.get();
    if (!button || !button->can_be_used()) continue;
    std::vector<std::size_t> key = tree_position(scenes, button->game_object());
    const auto& components = button->game_object().components();
    // Buttons on one object share its tree position, so the component's index tells them apart.
    key.push_back(static_cast<std::size_t>(
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == button; }) -
        components.begin()));
    keyed.emplace_back(std::move(key), button);
  }
  // Keys compare element by element, so the scene decides first: {0, 5, 3} comes before {1, 0, 0}.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Button*> out;
  out.reserve(keyed.size());
  for (const auto& [key, button] : keyed) out.push_back(button);
  return out;
}

std::string button_label(const Button& button) {
  // The object's name serves only when no shown, non-empty text is found.
  if (const Text* t = first_shown_text(button.game_object())) return t->plain_text();
  return button.game_object().name();
}

std::vector<ButtonView> pressable_buttons(core::Engine& engine) {
  std::vector<ButtonView> out;
  for (Button* b : pressable_in_order(engine))
    out.push_back({path_of(b->game_object()), button_label(*b), b});
  return out;
}

Button* find_pressable_at(core::Engine& engine, core::Vec2 point) {
  Button* top = nullptr;
  int top_order = 0;
  // Later in the order is drawn later, so over what came before on the same canvas order.
  for (Button* b : pressable_in_order(engine)) {
    const RectTransform* rect = rect_transform_of(b->game_object());
    const Canvas* canvas = b->game_object().get_component_in_parent<Canvas>();
    // A button without a rectangle transform, or with no canvas found for it, cannot be hit by a
    // point.
    if (!rect || !canvas) continue;
    const auto corners = rect->world_corners();
    // The test uses the upright box around the four corners, also for a rotated button, and a
    // point on the edge counts as inside.
    core::Vec2 low(corners[0]), high(corners[0]);
    for (const core::Vec3& c : corners) {
      low = glm::min(low, core::Vec2(c));
      high = glm::max(high, core::Vec2(c));
    }
    if (point.x < low.x || point.y < low.y || point.x > high.x || point.y > high.y) continue;
    const int order = const_cast<Canvas*>(canvas)->root_canvas().sorting_order();
    // Orders 5, 0, 5 leave the third button on top: the second is lower, and the third wins the
    // tie.
    if (!top || order >= top_order) {
      top = b;
      top_order = order;
    }
  }
  return top;
}

Button* find_pressable_by_path(core::Engine& engine, std::string_view path) {
  // Objects with equal names can share a path; the first in the order is taken.
  return find_pressable(engine, [&](const core::GameObject& o) { return path_of(o) == path; });
}

Button* find_pressable_by_label(core::Engine& engine, std::string_view label) {
  return find_pressable(engine, [&](const core::GameObject& o) {
    // Once a text is shown, the object's name no longer matches. Both forms of the text are
    // accepted, so a label from button_label and a text listed by view_screen each find the
    // button.
    const Text* t = first_shown_text(o);
    if (!t) return o.name() == label;
    return t->plain_text() == label || t->text() == label;
  });
}

bool press_by_path(core::Engine& engine, std::string_view path) {
  Button* b = find_pressable_by_path(engine, path);
  // False means that no pressable button has this path, or that press() itself returned false.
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
      // Panels are the canvas's direct children only; one whose group state has an alpha of zero
      // is left out, though it is active.
      for (std::size_t i = 0; i < o.child_count(); ++i) {
        const core::GameObject& child = o.child(i);
        if (child.active_in_hierarchy() && group_state(child).alpha > 0.0f)
          view.panels.push_back(path_of(child));
      }
    }
    // Listed as text() gives it, whereas the button labels use plain_text().
    for (const Text* t : o.get_components<Text>())
      if (t->is_shown() && !t->text().empty()) view.texts.push_back({path_of(o), t->text()});
  });
  view.buttons = pressable_buttons(engine);
  // Without an Overlay service the list stays empty; otherwise it holds the last finished pass,
  // not labels still being gathered.
  if (const Overlay* overlay = engine.find_service<Overlay>())
    for (const OverlayLabel& l : overlay->shown()) view.overlay_labels.push_back(l.text);
  return view;
}

}  // namespace sitework::ui
