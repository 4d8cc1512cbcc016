#pragma once

#include <string>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/selectable.hpp"

namespace sitework::ui {

// A click handler set in content: a method, by its exact name, of the first component of a class
// on an object, with an int for methods that take one. The component "GameObject" with the method
// "SetActive" switches the object itself on (argument 1) or off (0).
struct ButtonBinding {
  core::Ref<core::GameObject> target;
  std::string component;
  std::string method;
  int argument = 0;
  static void bind(core::ClassBuilder<ButtonBinding>& c);
};

// An on-screen button. Its click runs the content's handlers in order, then the handlers added in
// code. A handler reaches its component even when that component's object is inactive or the
// component disabled, as a bound event does.
class Button : public Selectable {
 public:
  core::Event<>& on_click() { return on_click_; }
  const std::vector<ButtonBinding>& bindings() const { return bindings_; }
  void add_binding(ButtonBinding binding) { bindings_.push_back(std::move(binding)); }
  void clear_bindings() { bindings_.clear(); }

  // A person's tap: clicks when the button can be used now; false (and nothing happens) otherwise.
  bool press();
  // Clicks whatever the button's state, as code invoking the click does.
  void click();

  // The interface keeps the buttons of active objects that are enabled, so that finding the
  // ones a person could press does not mean walking every scene.
  void on_enable() override;
  void on_disable() override;

  static void bind(core::ClassBuilder<Button>& c);

 private:
  void run(const ButtonBinding& binding) const;

  std::vector<ButtonBinding> bindings_;
  core::Event<> on_click_;
};

}  // namespace sitework::ui
