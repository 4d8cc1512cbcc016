#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::ui {

// A control a person can use: buttons and sliders.
class Selectable : public core::Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  // Its own flag and every canvas group above it allow interaction.
  bool is_interactable() const;
  // A person could use it now: enabled on an active object, on a shown canvas, interactable, and
  // no canvas group above it stops interaction or lets taps through.
  bool can_be_used() const;

  void on_create() override;
  static void bind(core::ClassBuilder<Selectable>& c);

 private:
  bool interactable_ = true;
};

}  // namespace sitework::ui
