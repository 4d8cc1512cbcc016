/*
 * Runs a garage stop as a chain of delayed calls shared by two bays, one with mechanics and one
 * with water pumps. The trigger entry stores the vehicle's root in Player_Vehicle and parks it;
 * Particles_ON, Black_Screen_Function and End follow, each scheduled by the step before it. The
 * steps take no arguments, so Player_Vehicle is how End knows which vehicle to give back. The bays
 * plug in through start_work, stop_work and check_workers, which the base calls at fixed points.
 */
#include "missions/garage_steps.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/format.hpp"
#include "platform/physics/collider.hpp"

namespace sitework::game {

namespace {

// The delays add up, as one step schedules the next: a vehicle arriving at 0 s is worked on until
// 8 s, the screen is black from 9 s to 10 s, and driving returns at 10 s.
constexpr float kWorkSeconds = 8.0f;
constexpr float kBlackScreenAfter = 1.0f;
constexpr float kBlackScreenFor = 1.0f;
// The effects shown when the work is done: the first two of the list.
constexpr std::size_t kEndParticles = 2;
// What a worker shows while busy: a mechanic's torch (child 2), a pump's water (child 1).
constexpr std::size_t kTorchChild = 2;
constexpr std::size_t kWaterChild = 1;

}  // namespace

void GarageBay::check_content() const {
  need(Cube_Transform, "Cube_Transform");
  need(SecondCube_Transform, "SecondCube_Transform");
  need(Fill_Image, "Fill_Image");
  need(Black_Screen, "Black_Screen");
  for (std::size_t i = 0; i < kEndParticles; ++i) element_of(End_Particles, i, "End_Particles");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  check_workers();
}

void GarageBay::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // The collider that entered may be just a part of the vehicle, so the root object is taken; it
  // replaces any value bound from content.
  Player_Vehicle = &other.game_object().root();
  const VehicleParts vehicle = vehicle_of(Player_Vehicle.get());
  snap(vehicle.object, need(Cube_Transform, "Cube_Transform"));
  controller_stop(vehicle, false);
  freeze(vehicle, Freeze::Kinematic);
  mute(vehicle);
  start_work();
  controls_hand_over();
  set_active(need(Fill_Image, "Fill_Image"), true);
  invoke("Particles_ON", kWorkSeconds);
}

void GarageBay::show_end_particles(bool on) const {
  for (std::size_t i = 0; i < kEndParticles; ++i)
    set_active(element_of(End_Particles, i, "End_Particles"), on);
}

void GarageBay::Particles_ON() {
  show_end_particles(true);
  set_active(need(Fill_Image, "Fill_Image"), false);
  stop_work();
  invoke("Black_Screen_Function", kBlackScreenAfter);
}

void GarageBay::Black_Screen_Function() {
  set_active(need(Black_Screen, "Black_Screen"), true);
  invoke("End", kBlackScreenFor);
}

void GarageBay::End() {
  set_active(need(Black_Screen, "Black_Screen"), false);
  show_end_particles(false);
  const VehicleParts vehicle = vehicle_of(Player_Vehicle.get());
  // The move to the exit pose is made while the vehicle is still kinematic, and the freeze is
  // lifted afterwards, so forces act on it from the exit pose onwards.
  snap(vehicle.object, need(SecondCube_Transform, "SecondCube_Transform"));
  controller_back(vehicle, false);
  unfreeze(vehicle, Freeze::Kinematic);
  mute(vehicle, false);
  controls_hand_over(false);
}

void Mechanic_Garage::bind(core::ClassBuilder<Mechanic_Garage>& c) {
  c.field("Mechanic_1", &Mechanic_Garage::Mechanic_1).field("Mechanic_2", &Mechanic_Garage::Mechanic_2);
  bind_bay(c);
  bind_timeline(c);
}

void Mechanic_Garage::on_start() {
  play_state(need(Mechanic_1, "Mechanic_1"), "Mechanic_1", "Idle");
  play_state(need(Mechanic_2, "Mechanic_2"), "Mechanic_2", "Idle");
}

void Mechanic_Garage::check_workers() const {
  part_of<audio::AudioSource>(need(Cube_Transform, "Cube_Transform"), "Cube_Transform", "audio source");
  for (const auto& [mechanic, field] :
       {std::pair{&Mechanic_1, "Mechanic_1"}, std::pair{&Mechanic_2, "Mechanic_2"}}) {
    core::GameObject* found = need(*mechanic, field);
    part_of<anim::Animator>(found, field, "animation state machine");
    child_of(found, kTorchChild, field);
  }
}

// Keeps the animation and the torch in step: with welding true the mechanic plays Welding and its
// child 2 is shown, with false it plays Idle and the torch is hidden.
void Mechanic_Garage::set_mechanic(const core::Ref<core::GameObject>& mechanic, std::string_view field,
                                   bool welding) const {
  core::GameObject* found = need(mechanic, field);
  play_state(found, field, welding ? "Welding" : "Idle");
  set_active(child_of(found, kTorchChild, field), welding);
}

void Mechanic_Garage::start_work() const {
  sound(need(Cube_Transform, "Cube_Transform"), "Cube_Transform");
  set_mechanic(Mechanic_1, "Mechanic_1", true);
  set_mechanic(Mechanic_2, "Mechanic_2", true);
}

void Mechanic_Garage::stop_work() const {
  set_mechanic(Mechanic_1, "Mechanic_1", false);
  set_mechanic(Mechanic_2, "Mechanic_2", false);
}

void Service_Station::bind(core::ClassBuilder<Service_Station>& c) {
  bind_bay(c);
  c.field("Water_Pumps", &Service_Station::Water_Pumps);
  bind_timeline(c);
}

// An empty list passes without a lookup, and the work then runs with no water. The index goes into
// the label, so the second pump is named Water_Pumps[1].
void Service_Station::check_workers() const {
  for (std::size_t i = 0; i < Water_Pumps.size(); ++i)
    child_of(element_of(Water_Pumps, i, "Water_Pumps"), kWaterChild, core::format("Water_Pumps[{0}]", i));
}

void Service_Station::set_water(bool on) const {
  for (std::size_t i = 0; i < Water_Pumps.size(); ++i)
    set_active(
        child_of(element_of(Water_Pumps, i, "Water_Pumps"), kWaterChild, core::format("Water_Pumps[{0}]", i)),
        on);
}

}  // namespace sitework::game
