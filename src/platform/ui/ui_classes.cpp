/*
 * Enters the user-interface classes in the shared class registry under the names content uses for
 * them. The core and rendering classes go in first, then each base named here from this module
 * ahead of the classes derived from it.
 */
#include "platform/ui/ui_classes.hpp"

#include "platform/core/class_registry.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/field_types.hpp"
#include "platform/render/render_classes.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/hold_key.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/virtual_joystick.hpp"

namespace sitework::ui {

void register_ui_classes() {
  core::register_core_classes();
  render::register_render_classes();
  core::ClassRegistry& r = core::ClassRegistry::instance();
  // The second template argument names the base class. Keep a new class below its base, as Text is
  // below Graphic and VirtualJoystick below PointerControl.
  r.add<RectTransform, core::Transform>("RectTransform");
  r.add<Canvas>("Canvas");
  r.add<CanvasGroup>("CanvasGroup");
  r.add<Graphic>("Graphic");
  r.add<Text, Graphic>("Text");
  r.add<Image, Graphic>("Image");
  r.add<Selectable>("Selectable");
  // Goes in through add_record, unlike the component classes around it, and ahead of Button.
  r.add_record<ButtonBinding>("ButtonBinding");
  r.add<Button, Selectable>("Button");
  r.add<Slider, Selectable>("Slider");
  r.add<PointerControl, Selectable>("PointerControl");
  r.add<VirtualJoystick, PointerControl>("VirtualJoystick");
  r.add<HoldKey, PointerControl>("HoldKey");
  // No base is named for a class such as this one, which derives directly from core::Component.
  r.add<ScrollRect>("ScrollRect");
  r.add<GridLayoutGroup>("GridLayoutGroup");
  r.add<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace sitework::ui
