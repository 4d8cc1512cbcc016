/*
 * Lists enabled buttons with the UiService and turns a press into calls. press() asks
 * can_be_used() and goes on to click(), which hands each binding set in content to run() and then
 * raises on_click_. Names are looked up at the time of the click, so a missing object, class or
 * component shows only then, as a log warning, and run() returns normally.
 */
#include "platform/ui/button.hpp"

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/ui_service.hpp"

namespace sitework::ui {

void ButtonBinding::bind(core::ClassBuilder<ButtonBinding>& c) {
  c.field("target", &ButtonBinding::target)
      .field("component", &ButtonBinding::component)
      .field("method", &ButtonBinding::method)
      .field("argument", &ButtonBinding::argument);
}

void Button::bind(core::ClassBuilder<Button>& c) { c.field("on_click", &Button::bindings_); }

void Button::on_enable() { UiService::current().add_button(*this); }

void Button::on_disable() {
  // The service may no longer exist by the time a button is disabled.
  if (UiService* ui = UiService::current_if_any()) ui->remove_button(*this);
}

bool Button::press() {
  if (!can_be_used()) return false;
  click();
  return true;
}

void Button::click() {
  // A handler may change the bindings (or destroy the button): run over a copy.
  const core::Ref<Button> self(this);
  const std::vector<ButtonBinding> bindings = bindings_;
  for (const ButtonBinding& b : bindings) run(b);
  // on_click_ is a member, so it is raised only if the bindings have left the button alive.
  if (self) self->on_click_.raise();
}

void Button::run(const ButtonBinding& b) const {
  core::GameObject* target = b.target.get();
  const std::string where = path_of(game_object());
  if (!target) {
    core::log_warning(
        fmt::format("Button \"{}\": the object for {}.{} is missing", where, b.component, b.method));
    return;
  }
  // Handled before the registry lookup, since the object itself is not one of its components. An
  // argument other than 0, even a negative one, switches it on.
  if (b.component == "GameObject") {
    if (b.method == "SetActive") {
      target->set_active(b.argument != 0);
    } else {
      core::log_warning(fmt::format("Button \"{}\": GameObject has no method \"{}\"", where, b.method));
    }
    return;
  }
  const core::ClassInfo* cls = core::ClassRegistry::instance().find(b.component);
  if (!cls) {
    core::log_warning(fmt::format("Button \"{}\": no class \"{}\"", where, b.component));
    return;
  }
  if (core::Component* c = core::find_component_of_class(*target, *cls)) {
    c->call_method(b.method, b.argument);
    return;
  }
  core::log_warning(
      fmt::format("Button \"{}\": object \"{}\" has no {} component", where, path_of(*target), b.component));
}

}  // namespace sitework::ui
