#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particle_system.hpp"

namespace sitework::roadclean {

// The snow the plough throws up while the car drives through zones tagged "Snow". The strips lie
// end to end, so the spray starts with the first zone entered and stops on leaving a zone other
// than the one remembered; the rule is the one the spray was always timed by, kept as it is.
class PlayerEffects : public core::Component {
 public:
  std::vector<core::Ref<render::ParticleSystem>> snow;
  core::Ref<physics::Collider> lastCollider;

  void on_trigger_enter(physics::Collider& other) override;
  void on_trigger_exit(physics::Collider& other) override;

  static void bind(core::ClassBuilder<PlayerEffects>& c);

 private:
  template <class Action>
  void each_system(Action action);
};

}  // namespace sitework::roadclean
