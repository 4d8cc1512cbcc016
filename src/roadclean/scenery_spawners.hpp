#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"

namespace sitework::roadclean {

// A scenery block: each time it is enabled, every placement point gets one random template.
class EvirmentBlock : public core::Component {
 public:
  std::vector<core::Ref<core::Transform>> points;
  std::vector<core::Ref<core::GameObject>> templates;

  void on_enable() override;

  static void bind(core::ClassBuilder<EvirmentBlock>& c);
};

// Places one random template at its own position each time it is enabled.
class SpawnRandom : public core::Component {
 public:
  std::vector<core::Ref<core::GameObject>> templates;

  void on_enable() override;

  static void bind(core::ClassBuilder<SpawnRandom>& c);
};

}  // namespace sitework::roadclean
