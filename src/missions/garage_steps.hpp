#pragma once

#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// A garage bay that works on whatever vehicle drives in: the vehicle is parked at the work pose
// with the controls away for 8 s of work, the screen goes black 1 s after it for 1 s, and the
// vehicle comes back to the player at the exit pose. The bay is never disarmed, so every later
// entry runs the work again. The two bays differ only in what works on the vehicle.
class GarageBay : public MissionStep {
 public:
  core::Ref<core::GameObject> Cube_Transform;
  core::Ref<core::GameObject> SecondCube_Transform;
  core::Ref<core::GameObject> Fill_Image;
  core::Ref<core::GameObject> Black_Screen;
  core::Ref<core::GameObject> Player_Vehicle;
  std::vector<core::Ref<core::GameObject>> End_Particles;

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

  void Particles_ON();
  void Black_Screen_Function();
  void End();

  template <class T>
  static void bind_bay(core::ClassBuilder<T>& c) {
    c.field("Cube_Transform", &T::Cube_Transform)
        .field("SecondCube_Transform", &T::SecondCube_Transform)
        .field("Fill_Image", &T::Fill_Image)
        .field("Black_Screen", &T::Black_Screen)
        .field("Player_Vehicle", &T::Player_Vehicle)
        .field("End_Particles", &T::End_Particles);
  }
  template <class T>
  static void bind_timeline(core::ClassBuilder<T>& c) {
    c.method("Particles_ON", &T::Particles_ON)
        .method("Black_Screen_Function", &T::Black_Screen_Function)
        .method("End", &T::End);
  }

 protected:
  // What works on the parked vehicle, started at its arrival and stopped when the work is done.
  virtual void start_work() const = 0;
  virtual void stop_work() const = 0;
  virtual void check_workers() const = 0;

 private:
  void show_end_particles(bool on) const;
};

// Two mechanics weld the vehicle up while the bay's own sound plays.
class Mechanic_Garage : public GarageBay {
 public:
  core::Ref<core::GameObject> Mechanic_1;
  core::Ref<core::GameObject> Mechanic_2;

  static void bind(core::ClassBuilder<Mechanic_Garage>& c);

  void on_start() override;

 protected:
  void start_work() const override;
  void stop_work() const override;
  void check_workers() const override;

 private:
  void set_mechanic(const core::Ref<core::GameObject>& mechanic, std::string_view field, bool welding) const;
};

// The pumps spray the vehicle (their water effect is each pump's child 1).
class Service_Station : public GarageBay {
 public:
  std::vector<core::Ref<core::GameObject>> Water_Pumps;

  static void bind(core::ClassBuilder<Service_Station>& c);

 protected:
  void start_work() const override { set_water(true); }
  void stop_work() const override { set_water(false); }
  void check_workers() const override;

 private:
  void set_water(bool on) const;
};

}  // namespace sitework::game
