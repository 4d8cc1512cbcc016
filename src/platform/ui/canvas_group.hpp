#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::ui {

// Settings for a whole branch of the interface: its alpha, whether its controls can be used, and
// whether it catches taps at all. Groups multiply down the tree unless one ignores its parents.
class CanvasGroup : public core::Component {
 public:
  float alpha() const;
  void set_alpha(float alpha);
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool ignore_parent_groups() const { return ignore_parent_groups_; }
  void set_ignore_parent_groups(bool ignore) { ignore_parent_groups_ = ignore; }

  void on_create() override;
  static void bind(core::ClassBuilder<CanvasGroup>& c);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

// What the canvas groups above an object (and on it) make of it.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocks_raycasts = true;
};
GroupState group_state(const core::GameObject& object);

}  // namespace sitework::ui
