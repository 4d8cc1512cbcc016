#include "platform/ui/layout.hpp"

#include "platform/ui/canvas.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::ui {

void update_layout(core::GameObject& root) {
  if (Canvas* canvas = root.get_component<Canvas>(); canvas && canvas->is_root()) {
    canvas->fit_to_screen();
  }
  sync_rect_transform(root);
  if (auto* fitter = root.get_component<ContentSizeFitter>(); fitter && fitter->is_active_and_enabled())
    fitter->fit();
  if (auto* grid = root.get_component<GridLayoutGroup>(); grid && grid->is_active_and_enabled())
    grid->arrange();
  // Index loop: nothing here adds children, but a child list is not ours to hold iterators into.
  for (std::size_t i = 0; i < root.child_count(); ++i) update_layout(root.child(i));
}

void force_update_canvases() {
  if (UiService* ui = UiService::current_if_any()) ui->layout_all();
}

}  // namespace sitework::ui
