/*
 * Turns the sprite list into child objects named icon0, icon1 and so on, one image each, when the
 * component is created.
 */
#include "roadclean/icon_preview.hpp"

#include <cstddef>

#include "platform/core/format.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::roadclean {

void IconPreview::bind(core::ClassBuilder<IconPreview>& c) {
  c.field("icons", &IconPreview::icons).field("icon", &IconPreview::icon);
}

void IconPreview::on_create() {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    core::GameObject& shown = core::GameObject::create(core::format("icon{0}", i), &transform());
    ui::add_rect_transform(shown);
    shown.add_component<ui::Image>([&](ui::Image& image) { image.set_sprite(icons[i]); });
    // Overwritten on every pass, so it ends up referring to the last image made.
    icon = &shown;
  }
}

}  // namespace sitework::roadclean
