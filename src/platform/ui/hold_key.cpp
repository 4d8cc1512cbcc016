/*
 * A touch holds the bound key down in the current input service and the lift releases it, while a
 * control whose key is None sends nothing.
 */
#include "platform/ui/hold_key.hpp"

#include "platform/core/field_types.hpp"
#include "platform/input/input_service.hpp"

namespace sitework::ui {

void HoldKey::bind(core::ClassBuilder<HoldKey>& c) { c.field("key", &HoldKey::key_); }

void HoldKey::on_pointer_down(core::Vec2) {
  if (key_ != input::Key::None) input::InputService::current().hold_control_key(key_);
}

void HoldKey::on_pointer_up() {
  if (key_ != input::Key::None) input::InputService::current().release_control_key(key_);
}

}  // namespace sitework::ui
