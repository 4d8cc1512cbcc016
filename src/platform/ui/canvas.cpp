/*
 * Registers each canvas with the UiService and fits a root screen canvas to the screen. Creating a
 * canvas lays out its whole tree from the outermost canvas down, not just its own branch.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::ui {

void Canvas::bind(core::ClassBuilder<Canvas>& c) {
  c.field("render_mode", &Canvas::render_mode_)
      .field("sorting_order", &Canvas::sorting_order_)
      .field("scale_factor", &Canvas::scale_factor_);
}

std::span<const core::EnumName> enum_names(RenderMode) {
  // The numbers must match the order of the enumerators in RenderMode.
  static constexpr core::EnumName kNames[] = {
      {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}};
  return kNames;
}

bool Canvas::is_root() const {
  for (const core::GameObject* o = game_object().parent(); o; o = o->parent())
    if (o->get_component<Canvas>()) return false;
  return true;
}

Canvas& Canvas::root_canvas() {
  Canvas* root = this;
  for (core::GameObject* o = game_object().parent(); o; o = o->parent())
    if (Canvas* c = o->get_component<Canvas>()) root = c;
  return *root;
}

void Canvas::fit_to_screen() {
  RectTransform* rt = rect_transform_of(game_object());
  if (!rt) return;
  const bool on_screen = render_mode_ != RenderMode::WorldSpace && is_root();
  // Set on both paths, so that a canvas that becomes nested or moves to world space gives up the
  // flag.
  rt->set_driven_by_canvas(on_screen);
  if (!on_screen) return;
  // A zero or negative factor counts as 1, which also keeps the division below sound. On a 1920 by
  // 1080 screen, a factor of 2 gives a rectangle of 960 by 540 whose local scale of 2 covers the
  // screen again, centred at (960, 540).
  const float scale = scale_factor_ > 0.0f ? scale_factor_ : 1.0f;
  const auto w = static_cast<float>(render::ScreenSize::current_width());
  const auto h = static_cast<float>(render::ScreenSize::current_height());
  rt->set_by_layout(core::Vec2(0.5f), core::Vec2(0.5f), core::Vec2(w, h) / scale, core::Vec2(0.0f));
  rt->set_pivot(core::Vec2(0.5f));
  const core::Vec3 centre(w * 0.5f, h * 0.5f, 0.0f);
  // Each value is written only when it differs, so a canvas already in place is not set again.
  if (rt->position() != centre) rt->set_position(centre);
  if (rt->rotation() != core::Quat(1, 0, 0, 0)) rt->set_rotation(core::Quat(1, 0, 0, 0));
  if (rt->local_scale() != core::Vec3(scale)) rt->set_local_scale(core::Vec3(scale));
}

void Canvas::on_create() {
  UiService::current().add_canvas(*this);
  // Laid out at once, so that the scene's own code finds its screen in place from the start.
  update_layout(root_canvas().game_object());
}

void Canvas::on_destroy() {
  if (UiService* ui = UiService::current_if_any()) ui->remove_canvas(*this);
}

}  // namespace sitework::ui
