// What the working-point, truck and task steps cannot do without is named when the level comes
// up; at run time the step skips it.
#include <gtest/gtest.h>

#include <sstream>

#include "host/commands.hpp"
#include "missions/drill_steps.hpp"
#include "missions/loader_steps.hpp"
#include "missions/step_timeline.hpp"
#include "missions/truck_side_steps.hpp"
#include "tasks/big_truck_manager.hpp"
#include "tasks/progress_tasks.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// Adds a way to build tagged zones by hand, so that a test can leave out exactly one part of them.
class IncompleteWorkingPoints : public StepTimeline {
 protected:
  // The box is centred 1.5 above the zone and is 3 high, so it reaches from the ground to 3; it
  // spans 3 to either side and 5 to the front and back. The zone gets no children, so a caller
  // adds just the ones it wants.
  GameObject& trigger_zone(std::string name, std::string tag, GameObject* parent = nullptr) {
    GameObject& z = core::GameObject::create(std::move(name), parent ? &parent->transform() : nullptr);
    z.set_tag(std::move(tag));
    z.transform().set_position({0, 0, 30});
    z.add_component<physics::BoxCollider>([](physics::BoxCollider& box) {
      box.set_is_trigger(true);
      box.set_center({0, 1.5f, 0});
      box.set_size({6, 3, 10});
    });
    return z;
  }
};

// Each row leaves out one thing and fills in the rest, since the reported errors must equal a list
// with that single entry. The step is then driven into and run, to show that it copes without the
// part.
TEST_F(IncompleteWorkingPoints, AreNamedWhenTheLevelComesUpAndSkippedWhenTheStepRuns) {
  // The error text reads file, object path, class and field, then the problem. The vehicle step is
  // empty by default, for rows whose step sits on the zone or the level and not on the vehicle.
  struct Row {
    const char* error;
    std::function<GameObject&()> make;  // what the vehicle drives into
    std::function<void()> add_vehicle_step = [] {};
  };
  const Row rows[] = {
      {"scenes/mission.json:Rock_Pile:ParkingPoint12Level1.Rocks2[1]: is not set",
       [&]() -> GameObject& {
         GameObject& z = zone("Rock_Pile", {0, 0, 30});
         z.add_component<ParkingPoint12Level1>([&](ParkingPoint12Level1& s) {
           s.Loader = &car();
           // These fields only have to be set, so one switched-off object serves them all and no
           // second error gets into the list.
           s.Cam = s.Loader_Pos = s.Next_ParkingPoint = s.Next_stone = s.Tranform_Pos =
               &thing("Somewhere", {}, false);
           s.Rock = &thing("Rock");
           s.Truck = &thing("Truck");
           s.LoaderArm = &animated("LoaderArm", "arm", false);
           s.Digger_Cube = &thing("Digger_Cube");
           s.Digger_Cube->add_component<physics::BoxCollider>();
           s.Rocks = {&rock("Rock1", {0, 5, 0})};
           // The null second entry is the gap under test, and the message counts from 0:
           // Rocks2[1].
           s.Rocks2 = {&rock("Rock2", {0, 5, 0}), nullptr};
         });
         return z;
       }},
      {"scenes/mission.json:Drill_Point:ParkingPoint8Level.Drill: \"Drill\" has no Rotator",
       [&]() -> GameObject& {
         GameObject& z = zone("Drill_Point", {0, 0, 30});
         z.add_component<ParkingPoint8Level>([&](ParkingPoint8Level& s) {
           s.Current_Vehicle = &car();
           s.Drill_Button = s.Level_Cam = &thing("Somewhere", {}, false);
           // The drill gets a sound but no Rotator, so the field is set and only the component is
           // missing.
           s.Drill = &sounding(thing("Drill"));
         });
         return z;
       }},
      {"scenes/mission.json:Level/Trash_Point:TrashTruckManager.Transform_Cube: the \"Trash\" zone has no "
       "child 1 "
       "(its pose marker)",
       [&]() -> GameObject& {
         GameObject& level = thing("Level");
         GameObject& z = trigger_zone("Trash_Point", "Trash", &level);
         // "Pose" becomes child 0, so the zone has one child and child 1 is missing.
         thing("Pose").transform().set_parent(&z.transform());
         return z;
       },
       [&] {
         // The step sits on the vehicle, yet the error names the zone in the level, where the
         // marker has to be added.
         car().add_component<TrashTruckManager>([&](TrashTruckManager& s) {
           s.TrashContainer = s.Truck_Cam = s.TrashBagParent = &thing("Somewhere", {}, false);
           s.Flipper_Anim = s.Press_Anim = &animated("Part", "body", false);
         });
       }},
      {"scenes/mission.json:Level/Loading:TruckLoading: the \"loading\" zone has no trigger collider",
       [&]() -> GameObject& {
         GameObject& level = thing("Level");
         // Built without trigger_zone, so it has the tag and the place but no collider.
         GameObject& z = thing("Loading", {0, 0, 30});
         z.set_tag("loading");
         z.transform().set_parent(&level.transform());
         return z;
       },
       [&] { car().add_component<TruckLoading>(); }},
      {"scenes/mission.json:Level:Truck_Cement_Throw.pieces: \"Piece\" has no child 1",
       [&]() -> GameObject& {
         GameObject& level = thing("Level");
         GameObject& piece = trigger_zone("Piece", "InterActObject", &level);
         // The piece's only child has index 0, which leaves child 1 missing.
         thing("Look").transform().set_parent(&piece.transform());
         GameObject& body = thing("Body");
         body.add_component<anim::Animator>();
         GameObject& load = thing("Load");
         load.transform().set_parent(&body.transform());
         GameObject& text = thing("Text");
         text.add_component<ui::Text>();
         // The component comes last, when the piece already stands under the level. The piece is
         // not handed over here, yet the error names it under the field "pieces".
         level.add_component<Truck_Cement_Throw>([&](Truck_Cement_Throw& t) {
           t.Percentage_Text = text.get_component<ui::Text>();
           t.Fill_Image = &thing("Fill").add_component<ui::Image>();
           t.Percent_Image = t.Particles_New = &thing("Somewhere", {}, false);
           t.Truck_Cement = &load;
         });
         return piece;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.error);
    // Clears the reports of the row before, as the comparison below is with the whole list.
    engine_.service<scene::ContentReports>().clear();
    GameObject& target = row.make();
    row.add_vehicle_step();
    // No frame has run yet, so the gap is found when the objects come up and not when the step
    // first needs the part.
    EXPECT_EQ(content_errors(), std::vector<std::string>{row.error});
    enter(target);
    run_to(12.0);
    leave();
    // Switches off the whole level and not just the target: for a zone under "Level" the root is
    // the level itself.
    target.root().set_active(false);
    // Twelve seconds in the zone must not log the error a second time.
    EXPECT_EQ(log_.count(row.error), 1) << "reported once, when the level came up";
    car().set_active(true);
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
    // A step may have left the vehicle held, so its body, controls, sounds and view are set back
    // before the next row drives in.
    car().get_component<physics::Rigidbody>()->set_constraints(0);
    controller(car()).set_enabled(true);
    controller(car()).set_can_control(true);
    car().find_child("All Audio Sources")->set_active(true);
    setup().DrivingControls->set_active(true);
    setup().DrivingCamera->set_active(true);
    core::Time::setTimeScale(1.0f);
  }
}

// Five effects have the indices 0 to 4, so the first one missing is element 5.
TEST_F(IncompleteWorkingPoints, APropWithTooFewEffectsIsNamedAndSkipsTheMissingOnes) {
  GameObject& truck = thing("Heavy_Truck");
  truck.add_component<physics::Rigidbody>([](physics::Rigidbody& b) { b.set_is_kinematic(true); });
  truck.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
  std::vector<core::Ref<GameObject>> effects;
  for (int i = 0; i < 5; ++i) effects.emplace_back(&thing("Effect", {}, false));
  auto& pickups =
      truck.add_component<Big_Truck_Manager>([&](Big_Truck_Manager& b) { b.power_particles = effects; });
  EXPECT_EQ(content_errors(),
            std::vector<std::string>{
                "scenes/mission.json:Heavy_Truck:Big_Truck_Manager.power_particles: has no element 5 "
                "(5 given)"});
  // The coin lies 300 away, out of the truck's reach, so the direct call below is the only pickup.
  GameObject& coin = thing("Big_Coin", {0, 0, 300});
  coin.set_tag("Coin");
  coin.add_component<physics::BoxCollider>();
  pickups.on_trigger_enter(*coin.get_component<physics::Collider>());
  EXPECT_FALSE(active(coin)) << "picked up all the same";
  // The pickup runs into the same gap, but the count stays at 1: it was reported when the truck
  // came up.
  EXPECT_EQ(
      log_.count(
          "scenes/mission.json:Heavy_Truck:Big_Truck_Manager.power_particles: has no element 5 (5 given)"),
      1);
}

// Content that would hang the truck under the rock it carries is named when the rock falls, and the
// rock stays where it is.
TEST_F(IncompleteWorkingPoints, ARockThatWouldGoUnderItsOwnPartIsReportedAndStaysPut) {
  GameObject& carried = thing("Rock");
  GameObject& truck = thing("Truck");
  // The truck is made a child of the rock, so hanging the rock under the truck would close a loop
  // in the hierarchy.
  truck.transform().set_parent(&carried.transform());
  GameObject& z = zone("Rock_Pile", {0, 0, 30});
  // Rocks and Rocks2 stay empty, and the expected list shows that this is no error, unlike a null
  // entry in them.
  auto& pile = z.add_component<ParkingPoint12Level1>([&](ParkingPoint12Level1& s) {
    s.Loader = &car();
    s.Cam = s.Loader_Pos = s.Next_ParkingPoint = s.Next_stone = s.Tranform_Pos =
        &thing("Somewhere", {}, false);
    s.LoaderArm = &animated("LoaderArm", "arm", false);
    s.Digger_Cube = &thing("Digger_Cube");
    s.Digger_Cube->add_component<physics::BoxCollider>();
    s.Rock = &carried;
    s.Truck = &truck;
  });
  // Called directly, without a drive-in, so that the error can only come from the fall.
  pile.Rocks_Fall();
  EXPECT_EQ(content_errors(),
            std::vector<std::string>{"scenes/mission.json:Rock_Pile:ParkingPoint12Level1.Truck: "
                                     "\"Rock\" cannot go under \"Truck\", which is part of it"});
  // No parent means that the rock was not moved under anything.
  EXPECT_EQ(carried.transform().parent(), nullptr);
}

// `sitework validate` names the trash point that gives the truck no pose, though the truck's step
// sits on the vehicle and the point waits in the level.
TEST(IncompleteTrashLevel, FailsValidateWithTheFileTheObjectAndTheField) {
  // The scene names its components by class, so the classes have to be registered before validate
  // reads it.
  register_all_classes();
  ContentDir content;
  content.write("build.json", R"({"scenes": [{"name": "GamePlay", "file": "scenes/gameplay.json"}]})");
  // The zone has its trigger and one child, so only the pose marker is missing from it. The
  // truck's step has no fields at all, which gives the second error looked for below.
  content.write("scenes/gameplay.json", R"({"objects": [
    {"name": "Level", "children": [
      {"name": "Trash_Point", "tag": "Trash", "components": [{"class": "BoxCollider", "fields": {"is_trigger": true}}],
       "children": [{"name": "Pose"}]}]},
    {"name": "Trash_Truck", "components": [{"class": "Rigidbody"}, {"class": "TrashTruckManager"}]}]})");
  std::ostringstream out;
  std::ostringstream err;
  // Content errors give the usage exit code, and the findings are read from out, not err.
  EXPECT_EQ(host::validate_command(content.root(), out, err), host::kExitUsage);
  // The search accepts other findings around this one; the newline at the end makes sure that the
  // message stops there.
  EXPECT_NE(
      out.str().find("scenes/gameplay.json:Level/Trash_Point:TrashTruckManager.Transform_Cube: the \"Trash\" "
                     "zone has no child 1 (its pose marker)\n"),
      std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("scenes/gameplay.json:Trash_Truck:TrashTruckManager.Flipper_Anim: is not set\n"),
            std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace sitework::game::testing
