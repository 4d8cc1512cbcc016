#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/ui/text.hpp"

namespace sitework::roadclean {

// The win message: the level just won, written when the win panel comes up.
class LevelCompleteText : public core::Component {
 public:
  core::Ref<ui::Text> text;

  void on_enable() override;

  static void bind(core::ClassBuilder<LevelCompleteText>& c);
};

}  // namespace sitework::roadclean
