// Content a step cannot do without is named when the level comes up, and at run time the step
// skips what it cannot do.
#include <gtest/gtest.h>

#include <sstream>

#include "host/commands.hpp"
#include "missions/cinematics.hpp"
#include "missions/garage_steps.hpp"
#include "missions/mission_scene.hpp"
#include "missions/parking_points.hpp"
#include "missions/site_triggers.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "tasks/tirerotate.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Adds zones without the child 0 that the rows below take from `zone()` as their marker, so that a
// missing marker can itself be the fault.
class IncompleteContent : public MissionScene {
 protected:
  // Gives a trigger box 6 wide, 3 high and 10 long at z = 30, where the car is driven in, and
  // nothing else. The tag matters only to a zone recognised by it, as with "ParkPoint2" below.
  GameObject& bare_zone(std::string name, GameObject* parent = nullptr, std::string tag = "Untagged") {
    GameObject& z = core::GameObject::create(std::move(name), parent ? &parent->transform() : nullptr);
    z.set_tag(std::move(tag));
    z.transform().set_position({0, 0, 30});
    z.add_component<physics::BoxCollider>([](physics::BoxCollider& box) {
      box.set_is_trigger(true);
      box.set_size({6, 3, 10});
    });
    return z;
  }
};

// Every row fills in what its step needs except one thing, and that one thing must be the only
// error reported. A field added to a step's requirements must therefore be filled in here too, or
// its row shows a second error.
TEST_F(IncompleteContent, IsNamedWhenTheLevelComesUpAndSkippedWhenTheStepRuns) {
  struct Row {
    const char* error;
    // Called inside the loop and not while the table is built, so a later row's objects do not
    // exist yet when an earlier row is checked.
    std::function<GameObject&()> make;  // the zone to drive into
  };
  const Row rows[] = {
      {"scenes/mission.json:Depot:PakingPoint1.Current_Player: \"Car2\" has no child 7",
       [&]() -> GameObject& {
         GameObject& z = zone("Depot", {0, 0, 30});
         z.add_component<PakingPoint1>([&](PakingPoint1& s) {
           // One inactive object stands in for all three references; the row's fault lies in the
           // second car, which has too few children.
           s.Nextcar = s.Next_ParkingPoint = s.Next_Transform = &thing("Next", {}, false);
           s.Current_Player = &car2();
           s.Current_parkingPoint = &z;
           s.Cube = &z.child(0);
         });
         return z;
       }},
      {"scenes/mission.json:Loading_Point:ParkingPointFor1stVehicle.Cube: \"Loading_Point\" has no child 0",
       [&]() -> GameObject& {
         // No marker is made and `Cube` is left unset, so the error names the zone's absent child
         // 0.
         GameObject& z = bare_zone("Loading_Point");
         z.add_component<ParkingPointFor1stVehicle>([&](ParkingPointFor1stVehicle& s) {
           s.Current_Vehicle = &car();
           s.Nextcar = s.Next_ParkingPoint = &thing("Next", {}, false);
         });
         return z;
       }},
      {"scenes/mission.json:Service_Station:Service_Station.End_Particles: has no element 1 (1 given)",
       [&]() -> GameObject& {
         GameObject& z = zone("Service_Station", {0, 0, 30});
         z.add_component<Service_Station>([&](Service_Station& s) {
           s.Cube_Transform = &z.child(0);
           s.SecondCube_Transform = &thing("Exit", {0, 0.02f, 50});
           s.Fill_Image = &thing("Fill", {}, false);
           s.Black_Screen = dialogs().Black_Screen;
           // One entry fills index 0, so the error is about element 1.
           s.End_Particles = {&thing("End1", {}, false)};
         });
         return z;
       }},
      {"scenes/mission.json:Garage_Bay:Mechanic_Garage.Mechanic_1: \"Mechanic\" has no child 2",
       [&]() -> GameObject& {
         GameObject& mechanic = thing("Mechanic");  // no torch: its child 2
         mechanic.add_component<anim::Animator>();
         GameObject& welder = thing("Welder");
         welder.add_component<anim::Animator>();
         // Children are numbered in the order they are attached: Body 0, Head 1, Torch 2. The
         // welder thus has the child 2 that the mechanic lacks.
         for (const char* part : {"Body", "Head", "Torch"})
           thing(part).transform().set_parent(&welder.transform());
         GameObject& z = zone("Garage_Bay", {0, 0, 30});
         z.add_component<Mechanic_Garage>([&](Mechanic_Garage& s) {
           s.Mechanic_1 = &mechanic;
           s.Mechanic_2 = &welder;
           s.Cube_Transform = &z.child(0);
           z.child(0).add_component<audio::AudioSource>();
           s.SecondCube_Transform = &thing("Exit", {0, 0.02f, 50});
           s.Fill_Image = &thing("Fill", {}, false);
           s.Black_Screen = dialogs().Black_Screen;
           s.End_Particles = {&thing("End1", {}, false), &thing("End2", {}, false)};
         });
         return z;
       }},
      {"scenes/mission.json:Hook_Up:Level2Cinematics_Success.Tire1: is not set",
       [&]() -> GameObject& {
         GameObject& z = zone("Hook_Up", {0, 0, 30});
         z.add_component<Level2Cinematics_Success>([&](Level2Cinematics_Success& s) {
           s.Small_Truck = &car();
           s.Truck_Anim = &thing("Truck_Anim", {}, false);
           s.Truck_Anim->add_component<audio::AudioSource>();
           s.DrivingCamera = setup().DrivingCamera;
           s.DrivingControls = setup().DrivingControls;
           // Only the second tire is given, complete with its rotation component, so `Tire1` stays
           // the single unset field.
           s.Tire2 = &thing("Tire2");
           s.Tire2->add_component<tirerotate>();
           s.Attach_Trailer_Button = &thing("Button", {}, false);
           s.Trailer_Model = &thing("Trailer");
           s.Trailer_Model->add_component<audio::AudioSource>();
           s.Trailer_Model->add_component<anim::Animator>();
           s.Box_Connector = &thing("Connector");
         });
         return z;
       }},
      {"scenes/mission.json:Garage_Door:Garage_Door_Anim.Door_Anim: \"Door\" has no animation state machine",
       [&]() -> GameObject& {
         GameObject& z = zone("Garage_Door", {0, 0, 30});
         z.add_component<audio::AudioSource>();
         // The door is a plain object with no Animator, which is what the expected error complains
         // of.
         z.add_component<Garage_Door_Anim>([&](Garage_Door_Anim& s) { s.Door_Anim = &thing("Door"); });
         return z;
       }},
      // The final parking zone has no step of its own: it is looked over with its level.
      {"scenes/mission.json:Level/Final:parkingpoint.Cube: the \"ParkPoint2\" zone has no child 0 (its pose "
       "marker)",
       [&]() -> GameObject& {
         GameObject& level = thing("Level");
         GameObject& final_zone = bare_zone("Final", &level, "ParkPoint2");
         // The step in this level sits on the bridge, a sibling of the final zone. At z = 80 it is
         // well away from the zone that the car enters.
         GameObject& bridge = zone("Bridge", {0, 0, 80});
         bridge.transform().set_parent(&level.transform());
         bridge.add_component<Bridge_Trigger>();
         return final_zone;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    // All rows run on one engine, so reports from the row before must be gone before this row's
    // objects are made.
    engine_.service<scene::ContentReports>().clear();
    GameObject& z = row.make();
    // Compares the whole list, so an extra error fails the row just as a missing one does.
    EXPECT_EQ(content_errors(), std::vector<std::string>{row.error});
    enter(z);
    run_to(12.0);
    leave();
    // The rows put their zones at the same spot, z = 30. Left active, this one would also catch
    // the car when the next row drives in.
    z.set_active(false);
    EXPECT_EQ(log_.count(row.error), 1) << "reported once, when the level came up";
    // The car, its controls and the time scale are shared by the rows, and a step may leave them
    // switched off or changed. They are put back by hand so that the next row can drive again.
    car().set_active(true);
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
    car().get_component<vehicle::VehicleController>()->set_enabled(true);
    car().find_child("All Audio Sources")->set_active(true);
    setup().DrivingControls->set_active(true);
    core::Time::setTimeScale(1.0f);
  }
}

// `sitework validate` looks over the steps of a level that are still waiting for their turn.
TEST(IncompleteLevel, FailsValidateWithTheFileTheObjectAndTheField) {
  // The scene below names its components by class name in JSON, so the classes must be registered
  // before it is loaded.
  register_all_classes();
  ContentDir content;
  content.write("build.json", R"({"scenes": [{"name": "GamePlay", "file": "scenes/gameplay.json"}]})");
  // One state is enough to give the door a state machine, so the fault of the Garage_Door row
  // above does not arise here.
  content.write("assets/door.json",
                R"({"class": "AnimatorController", "fields": {"states": [{"name": "Open"}]}})");
  // Depot is inactive, the case of a step still waiting. It leaves out `Nextcar` and points its
  // other references at Door, which has no Rigidbody, so this one step yields two separate errors.
  content.write("scenes/gameplay.json", R"({"objects": [
    {"name": "Level", "children": [
      {"name": "Garage_Door", "components": [
        {"class": "BoxCollider", "fields": {"is_trigger": true}}, {"class": "AudioSource"},
        {"class": "Garage_Door_Anim", "fields": {"Door_Anim": {"ref": "door"}}}]},
      {"name": "Door", "id": "door", "components": [{"class": "Animator", "fields": {"controller": {"asset": "assets/door.json"}}}]},
      {"name": "Depot", "active": false, "components": [
        {"class": "BoxCollider", "fields": {"is_trigger": true}},
        {"class": "PakingPoint1", "fields": {"Current_Player": {"ref": "door"}, "Current_parkingPoint": {"ref": "door"},
                                             "Cube": {"ref": "door"}, "Next_Transform": {"ref": "door"},
                                             "Next_ParkingPoint": {"ref": "door"}}}]}]}]})");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(host::validate_command(content.root(), out, err), host::kExitUsage);
  EXPECT_NE(out.str().find("scenes/gameplay.json:Level/Depot:PakingPoint1.Nextcar: is not set\n"),
            std::string::npos)
      << out.str();
  // The missing body is reported under Door, the object that `Current_Player` refers to, and not
  // under Depot, which holds the reference.
  EXPECT_NE(
      out.str().find("scenes/gameplay.json:Level/Door:Rigidbody: a parked vehicle needs its rigid body"),
      std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace sitework::game::testing
