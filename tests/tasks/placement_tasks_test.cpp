// The placement tasks lay their loads out piece by piece from the moment the vehicle drives in.
#include "tasks/placement_tasks.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "missions/machine_scene.hpp"
#include "platform/render/renderer.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// The helpers build pieces and slots in matching order, so that child k of one parent belongs to
// child k of the other. The stone and plank tasks share the truck pose, the two cameras and the
// load declared at the end; the cement and fence tasks are built without them.
class Placement : public MachineScene {
 protected:
  // Pieces lying in a row, and their slots (invisible until their piece arrives) further on.
  GameObject& pieces(std::string name, int count) {
    GameObject& parent = thing(std::move(name), {0, 0, 80});
    for (int n = 0; n < count; ++n) {
      GameObject& piece = thing("Piece " + std::to_string(n));
      // The parent is set first, so that the local position counts from it. The parents of pieces
      // and slots stand at the same point, which leaves slot k exactly 6 further in z than piece
      // k.
      piece.transform().set_parent(&parent.transform());
      piece.transform().set_local_position({n * 0.5f, 0.2f, 0});
    }
    return parent;
  }
  GameObject& slots(std::string name, int count) {
    GameObject& parent = thing(std::move(name), {0, 0, 80});
    for (int n = 0; n < count; ++n) {
      GameObject& slot = thing("Slot " + std::to_string(n));
      slot.transform().set_parent(&parent.transform());
      slot.transform().set_local_position({n * 0.5f, 0.2f, 6});
      slot.transform().set_local_euler_angles({0, 90, 0});
      // Only the renderer is off; the slot object itself stays active. A task shows the slot by
      // enabling this renderer, which is what placed() reads.
      slot.add_component<render::MeshRenderer>([](render::MeshRenderer& r) { r.set_enabled(false); });
    }
    return parent;
  }
  // A zone with its second marker, for the tasks that hide both.
  GameObject& task_zone(std::string name) {
    GameObject& z = zone(std::move(name), {0, 0, 30});
    core::GameObject::create("Marker2", &z.transform());
    return z;
  }
  void parked_on(ParkedPlacement& s) {
    s.Truck = &car();
    s.Cube = &truck_pose_;
    s.Camera = &camera_;
    s.Camera_Rotate = &closing_;
  }
  StonePlacemant& stones(GameObject& z, GameObject& lying, GameObject& places) {
    return z.add_component<StonePlacemant>([&](StonePlacemant& s) {
      s.Stones = &lying;
      s.StoneTransform = &places;
      s.Stones_Truck = &load_;
      parked_on(s);
    });
  }
  static bool placed(GameObject& slot) { return slot.get_component<render::MeshRenderer>()->enabled(); }
  // A pair counts only when the slot shows and the piece with the same index is hidden. The loop
  // follows the slots, so there must be at least as many pieces (34 pieces against 33 slots
  // works). It cannot serve the cement task, whose pieces change parent.
  static int count_placed(GameObject& slot_parent, GameObject& piece_parent) {
    int n = 0;
    for (std::size_t k = 0; k < slot_parent.child_count(); ++k)
      n += placed(slot_parent.child(k)) && !active(piece_parent.child(k));
    return n;
  }

  GameObject& truck_pose_ = thing("Cube", {0, 0.02f, 30});
  GameObject& camera_ = thing("Camera", {}, false);
  GameObject& closing_ = thing("Camera_Rotate", {}, false);
  GameObject& load_ = thing("On_The_Truck", {}, false);
};

// One piece more than the task places lies there too, and is left alone.
TEST_F(Placement, TheStoneAndPlankTasksPlaceExactlyTheirCountAndEndTheLevel5sAfterTheLastSetsOff) {
  struct Row {
    const char* task;
    int count;
  };
  for (const Row row : {Row{"StonePlacemant", 34}, Row{"WoodPlacemant", 90}}) {
    SCOPED_TRACE(row.task);
    GameObject& lying = pieces("Pieces", row.count + 1);
    GameObject& places = slots("Slots", row.count + 1);
    GameObject& z = task_zone(row.task);
    PiecePlacement* task = nullptr;
    // The count picks the task: 34 means stones, otherwise planks. The two components name their
    // fields differently but share the PiecePlacement base, through which the rest of the loop
    // reads i and the scheduled end.
    if (row.count == 34) {
      task = &stones(z, lying, places);
    } else {
      task = &z.add_component<WoodPlacemant>([&](WoodPlacemant& s) {
        s.WoodPlanks = &lying;
        s.WoodTransform = &places;
        s.Woods = &load_;
        parked_on(s);
      });
    }
    step();
    EXPECT_TRUE(active(load_)) << "the load is on the truck from the start";
    enter(z);
    EXPECT_TRUE(kinematic(car()) && at_pose(car(), truck_pose_));
    EXPECT_FALSE(active(*setup().DrivingControls) || active(*setup().DrivingCamera));
    EXPECT_TRUE(active(camera_));
    EXPECT_FALSE(z.get_component<physics::BoxCollider>()->enabled() || active(z.child(1)) ||
                 active(z.child(2)));

    // Frame by frame until "Success" is scheduled: that happens as the last piece sets off.
    while (!task->is_invoking("Success") && now() < entered_at_ + 20) step();
    // The loop above gives up after 20 s. Ninety planks need about 89 * 0.12 = 10.7 s, so a
    // working chain gets here well before that limit.
    ASSERT_TRUE(task->is_invoking("Success"));
    const double last_set_off = now();
    // i is the index of the piece under way: with 34 stones it reads 33 here, while stones 0 to 32
    // are in place. It becomes 34 once the last one lands.
    EXPECT_EQ(task->i, row.count - 1);
    EXPECT_EQ(count_placed(places, lying), row.count - 1);
    EXPECT_TRUE(active(closing_));
    EXPECT_FALSE(active(camera_));
    // 0.1 s for each piece and the frame in which the next one sets off (20 ms here).
    EXPECT_NEAR(last_set_off - entered_at_, (row.count - 1) * 0.12, 0.021);

    // run_to() counts from entered_at_, so moving it makes the next two times count from the last
    // departure: no panel at 4.97 s, the panel at 5.03 s.
    entered_at_ = last_set_off;
    run_to(5.0 - 0.03);
    EXPECT_EQ(count_placed(places, lying), row.count);
    EXPECT_EQ(task->i, row.count);
    EXPECT_TRUE(active(lying.child(row.count)) && !placed(places.child(row.count))) << "the extra piece";
    EXPECT_FALSE(success_panel());
    run_to(5.0 + 0.03);
    EXPECT_TRUE(success_panel());
    EXPECT_FALSE(task->is_invoking("Success")) << "scheduled once";
    EXPECT_TRUE(content_errors().empty()) << content_errors().front();

    // The next row runs in the same scene, so the dialog, the time scale, the vehicle and the zone
    // are put back. The old zone has to go because the next one stands at the same spot.
    dialogs().successPanel->set_active(false);
    dialogs().diaCalled = false;
    core::Time::setTimeScale(1.0f);
    car().get_component<physics::Rigidbody>()->set_is_kinematic(false);
    leave();
    z.set_active(false);
  }
}

// A stone that already lies at its place still takes its 0.1 s before the next one sets off.
TEST_F(Placement, APieceAlreadyInPlaceStillTakesItsTenthOfASecond) {
  GameObject& lying = pieces("Stones", 34);
  GameObject& places = slots("StoneTransform", 34);
  lying.child(0).transform().set_local_position(places.child(0).transform().local_position());
  // The slot's world rotation can serve as a local one here because neither parent is turned.
  lying.child(0).transform().set_local_rotation(places.child(0).transform().rotation());
  GameObject& z = task_zone("Stones_Zone");
  auto& task = stones(z, lying, places);
  enter(z);
  // One piece takes 0.1 s plus a 20 ms frame, 0.12 s in all, so 0.08 s and 0.14 s lie on either
  // side of its arrival.
  run_to(0.08);
  EXPECT_EQ(task.i, 0);
  EXPECT_TRUE(active(lying.child(0)));
  run_to(0.14);
  EXPECT_EQ(task.i, 1);
  EXPECT_FALSE(active(lying.child(0)));
  EXPECT_TRUE(placed(places.child(0)));
}

// The cement planks go under their parent at the laid size; nothing ends the level and the
// vehicle is left as it is. A second entry into the zone does nothing.
TEST_F(Placement, TheCementTaskLaysItsTwentyFivePlanksAndFiresOnce) {
  GameObject& lying = pieces("Cement", 25);
  GameObject& places = slots("CementTransform", 25);
  GameObject& parent = thing("Parent", {0, 0, 80});
  GameObject& z = task_zone("Cement_Zone");
  auto& task = z.add_component<CementPlacemant>([&](CementPlacemant& s) {
    for (std::size_t k = 0; k < 25; ++k) {
      s.Cement.emplace_back(&lying.child(k));
      s.CementTransform.emplace_back(&places.child(k));
    }
    s.Parent = &parent;
  });
  enter(z);
  // 25 pieces at 0.12 s each take 3 s, which leaves a second to spare.
  run_to(4.0);
  EXPECT_EQ(task.i, 25);
  EXPECT_EQ(lying.child_count(), 0u) << "the pieces have left where they lay";
  ASSERT_EQ(parent.child_count(), 25u);
  for (std::size_t k = 0; k < 25; ++k) {
    // The pieces are reached through the task's own list, since they are no longer children of the
    // object they lay under.
    GameObject& piece = *task.Cement[k];
    EXPECT_EQ(piece.transform().parent(), &parent.transform());
    EXPECT_FALSE(active(piece));
    EXPECT_TRUE(placed(places.child(k)));
    EXPECT_LT(glm::length(piece.transform().local_scale() - core::Vec3(0.2f, 3.0f, 2.5f)), 1e-4f);
  }
  EXPECT_FALSE(kinematic(car()));
  EXPECT_TRUE(active(*setup().DrivingControls) && active(*setup().DrivingCamera));
  EXPECT_FALSE(task.is_invoking());

  leave();
  enter(z);
  run_to(1.0);
  EXPECT_EQ(task.i, 25);
  EXPECT_FALSE(success_panel());
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

TEST_F(Placement, TheBridgeFencesSwingIntoPlaceAtTwiceTheirSizeIn2s) {
  GameObject& holder = thing("Bridge", {5, 0, 60});
  GameObject& fence1 = thing("BridgeFence");
  GameObject& fence2 = thing("BridgeFence2");
  for (GameObject* fence : {&fence1, &fence2}) {
    fence->transform().set_parent(&holder.transform());
    fence->transform().set_local_position({0, 1, 0});
    fence->transform().set_local_scale({1, 1.5f, 2});
  }
  fence2.transform().set_local_scale({0.5f, 0.5f, 0.5f});
  GameObject& to1 = thing("BridgeTransform", {10, 2, 70});
  GameObject& to2 = thing("BridgeTransform2", {-10, 2, 70});
  GameObject& z = zone("Fence_Zone", {0, 0, 30});
  z.add_component<BridgeFencePlacemant>([&](BridgeFencePlacemant& s) {
    s.BridgeFence = &fence1;
    s.BridgeFence2 = &fence2;
    s.BridgeTransform = &to1.transform();
    s.BridgeTransform2 = &to2.transform();
  });
  enter(z);
  EXPECT_EQ(fence1.transform().parent(), nullptr);
  run_to(1.0);
  EXPECT_GT(glm::length(fence1.transform().position() - to1.transform().position()), 0.5f) << "on its way";
  run_to(2.05);
  const core::Quat standing = core::euler_to_quat({-90, 90, 0});
  // Each scale is twice the fence's own: (1, 1.5, 2) becomes (2, 3, 4) and 0.5 becomes 1. Both
  // fences end in the fixed rotation above, not in that of their targets, which are left unturned.
  for (const auto& [fence, to, scale] :
       {std::tuple{&fence1, &to1, core::Vec3(2, 3, 4)}, std::tuple{&fence2, &to2, core::Vec3(1, 1, 1)}}) {
    SCOPED_TRACE(fence->name());
    EXPECT_LT(glm::length(fence->transform().position() - to->transform().position()), 1e-3f);
    // The sign of the dot product is dropped because q and -q are the same rotation.
    EXPECT_GT(std::abs(glm::dot(fence->transform().rotation(), standing)), 0.9999f);
    EXPECT_LT(glm::length(fence->transform().local_scale() - scale), 1e-3f);
  }
  EXPECT_FALSE(z.get_component<physics::BoxCollider>()->enabled());
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
}

// Pieces and slots of different counts are named when the level comes up; the chain stops at the
// missing slot with one more line in the log, and the level does not end.
TEST_F(Placement, TooFewSlotsAreNamedAndStopTheChainAtTheMissingOne) {
  GameObject& lying = pieces("Stones", 34);
  GameObject& places = slots("StoneTransform", 33);
  GameObject& z = task_zone("Stones_Zone");
  auto& task = stones(z, lying, places);
  EXPECT_EQ(content_errors(),
            std::vector<std::string>{"scenes/mission.json:Stones_Zone:StonePlacemant.StoneTransform: gives "
                                     "33 slots; the task places 34"});
  enter(z);
  // A full run of 34 stones would open the panel after about 33 * 0.12 + 5 = 9 s, so 12 s is long
  // enough to see that it stays closed.
  run_to(12.0);
  EXPECT_EQ(task.i, 33);
  EXPECT_EQ(count_placed(places, lying), 33);
  EXPECT_FALSE(success_panel());
  // Exactly one line: the chain does not try the missing slot again in later frames.
  EXPECT_EQ(
      log_.count("scenes/mission.json:Stones_Zone:StonePlacemant.StoneTransform: \"StoneTransform\" has no "
                 "child 33"),
      1);
}

}  // namespace
}  // namespace sitework::game::testing
