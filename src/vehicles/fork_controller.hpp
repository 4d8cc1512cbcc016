#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace sitework::game {

// The fork lifter's forks, worked with two held keys of the touch-input package: Page Up raises
// the fork toward `maxY`, Page Down lowers it toward `minY`, at `speedTranslate` units a second.
// The fork stays in its slot across the mast (its local x is held at -0.366), and once the load is
// lifted high enough the pick stage hands driving back.
class ForkController : public core::Component {
 public:
  core::Ref<core::Transform> fork;
  float speedTranslate = 0.0f;
  core::Vec3 maxY{0.0f};
  core::Vec3 minY{0.0f};
  core::Ref<core::GameObject> forklifters_;

  static void bind(core::ClassBuilder<ForkController>& c);

  void on_start() override;
  void on_fixed_update() override;

 private:
  void move_fork(const core::Vec3& toward) const;
  bool load_lifted() const;
};

}  // namespace sitework::game
