#include "roadclean/car_zones.hpp"

#include "platform/core/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/audio_manager.hpp"

namespace sitework::roadclean {

namespace {
bool is_player(const physics::Collider& other) { return other.game_object().compare_tag("Player"); }
}  // namespace

void CarObstacle::bind(core::ClassBuilder<CarObstacle>& c) {
  c.field("myCar", &CarObstacle::myCar).field("explosion", &CarObstacle::explosion);
}

// The obstacle goes at the end of the frame; until then a second collider of the player entering
// in the same step finds it already burst.
void CarObstacle::on_trigger_enter(physics::Collider& other) {
  if (!is_player(other) || game_object().pending_destroy()) return;
  AICar* car = myCar.get();
  if (!car) return;
  car->start_routine(car->SetFree());
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->Hit();
  if (core::GameObject* burst = scene::require(explosion, *this, "explosion"))
    scene::instantiate(*burst, transform().position(), core::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  core::destroy(game_object());
}

void CarSad::on_trigger_exit(physics::Collider& other) {
  if (!is_player(other)) return;
  if (AICar* car = scene::require(aICar, *this, "aICar")) car->BecomeSad();
}

}  // namespace sitework::roadclean
