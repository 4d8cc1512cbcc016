/*
 * Plays the road-clean level with traffic that the tests place themselves, and checks freeing,
 * crashing, the icons, the snow trail and the spray. A traffic test puts a car place beside the
 * road, then drives the player car along a line or starts the freeing by hand, and steps frames
 * until the expected state shows. Freed cars steer by the points of the shared PathGenerator, so
 * several tests write those points themselves to fix the target. The entries of UIEmotionDisplay
 * serve as a record of what happened to the cars. The tests of the trail pool, icon placement and
 * spray build small objects of their own instead.
 */
#include <string>
#include <vector>

#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/copy.hpp"
#include "road_clean_scene.hpp"
#include "roadclean/car_zones.hpp"
#include "roadclean/path_generator.hpp"
#include "roadclean/player_effects.hpp"
#include "roadclean/snow_cleaner.hpp"
#include "roadclean/ui_emotion_display.hpp"

namespace sitework::roadclean::testing {
namespace {

using core::GameObject;
using core::Vec3;

// A level with no car places of its own; the test puts one on the left side, as the level does.
class Traffic : public RoadCleanScene {
 protected:
  void SetUp() override { fresh_level(); }
  // Tests with a table call this again for every row, so that coins, icons and a lost run do not
  // carry over from the row before.
  void fresh_level() {
    load();
    // Set after the load, which brings the generator, and before the first step, so that no car
    // place is generated by chance.
    generator().carProbability = -1;
    step();
  }

  // Plain pointers into the instantiated prefab. The pile's pointer must not be used once its
  // object is destroyed; a test that watches for that keeps a Ref to the object.
  struct Place {
    AICar* car;
    CarObstacle* pile;
  };
  // The place sits at x = -12, and the tests rely on the geometry that follows: the player's line
  // x = -5 runs into the pile, while x = 0 passes it by.
  Place car_place_at(float z) {
    scene::ContentErrors errors;
    GameObject* tmpl = engine.service<scene::Assets>().prefab("prefabs/roadclean/car_place.json", errors);
    EXPECT_TRUE(errors.empty());
    GameObject& place = scene::instantiate(*tmpl, {-12, 0, z}, core::Quat(1, 0, 0, 0));
    return {place.find_child("Stuck Car")->get_component<AICar>(),
            place.find_child("Obstacle")->get_component<CarObstacle>()};
  }
  // The player car on its way along x, as a player keeps it.
  void drive_along(float x) {
    // Starting from z = 0 makes the player's z the distance driven, which the tests compare with
    // the z of a car place.
    car().transform().set_position({x, 0.75f, 0});
    run().StartGame();
  }
  physics::Collider& player_box() { return *car().get_component<physics::Collider>(); }
  UIEmotionDisplay& icons() { return *UIEmotionDisplay::instance; }
  // Names come in the order of the entries, so the last one belongs to the newest icon.
  std::vector<std::string> icon_names() {
    std::vector<std::string> names;
    for (const TargetEmotion& entry : icons().targetEmotions)
      names.push_back(entry.emotion->game_object().name());
    return names;
  }
  PathGenerator& path() { return *PathGenerator::instance; }
  // Frees the car at once, as its pile does when it bursts, and waits out the pause before it
  // drives.
  void free_now(const Place& place) {
    // The path needs at least one point before this is called. Without one the car stays stuck
    // after its pause and the wait below fails.
    AICar& traffic = *place.car;
    traffic.start_routine(traffic.SetFree());
    core::destroy(place.pile->game_object());
    ASSERT_TRUE(run_until([&] { return !traffic.isStuck; }, 1));
  }
};

TEST_F(Traffic, DrivingIntoThePileFreesTheCarWhichStartsAfterAPauseTowardTheNewestPoint) {
  const Place place = car_place_at(24);
  // A Ref turns false when its object is destroyed, which is how the burst is seen further down.
  const core::Ref<GameObject> pile = &place.pile->game_object();
  drive_along(-5);
  ASSERT_TRUE(run_until([&] { return run().coins == 1; }, 3)) << "the pile reaches the player's line";
  EXPECT_EQ(hud().coinText->text(), "1");
  EXPECT_EQ(icon_names(), std::vector<std::string>{"Emotion Happy"});
  EXPECT_EQ(icons().targetEmotions[0].target.get(), &place.car->transform());
  EXPECT_TRUE(place.car->almostFree);
  EXPECT_TRUE(place.car->isStuck);
  EXPECT_NE(GameObject::find("Break Effect"), nullptr);
  step();
  EXPECT_FALSE(pile) << "a pile bursts once";

  // Starts at 1 because the step above already ran one frame after the freeing. The loop then ends
  // at 20 frames of 20 ms, which is 0.4 s; the bound of 100 ends it if the car stays stuck.
  int frames = 1;
  while (place.car->isStuck && frames < 100) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 20) << "0.4 s after the freeing";
  // The index and the target are copied from the path when the car starts, so they are compared
  // before more frames can record newer points.
  EXPECT_EQ(place.car->myTargetID, path().GetClosestPoint());
  EXPECT_EQ(place.car->target, path().pathPoints.back());
  EXPECT_FALSE(place.car->rb->is_kinematic());
  const float x = place.car->transform().position().x;
  step(10);
  EXPECT_GT(place.car->speed, 0.0f);
  EXPECT_GT(place.car->transform().position().x, x + 0.5f) << "out onto the road";
  // Driving on after the burst must not pay a second coin.
  EXPECT_EQ(run().coins, 1);
}

// Two colliders of the player entering the pile in one step used to pay twice.
TEST_F(Traffic, ACarIsFreedOncePerPile) {
  const Place place = car_place_at(40);
  GameObject& blade = GameObject::create("Blade");
  blade.set_tag("Player");
  // A second collider tagged as the player's, on an object of its own, stands in for a blade that
  // enters in the same step as the car's body.
  auto& second = blade.add_component<physics::BoxCollider>();
  place.pile->on_trigger_enter(player_box());
  place.pile->on_trigger_enter(second);
  place.car->start_routine(place.car->SetFree());  // as a second pile of the same car would
  // Three attempts, two by collider and one by starting the routine directly, still give one coin
  // and one icon.
  EXPECT_EQ(run().coins, 1);
  EXPECT_EQ(icon_names().size(), 1u);
  step();
  EXPECT_EQ(GameObject::find("Break Effect")->transform().position(), Vec3(-6, 0.5f, 40));
  // A collider that is not the player's frees nothing.
  const Place other = car_place_at(56);
  other.pile->on_trigger_enter(*other.car->get_component<physics::Collider>());
  EXPECT_FALSE(other.car->almostFree);
}

// With nothing recorded the newest index is -1: the freed car waits until there is a point.
TEST_F(Traffic, ACarFreedBeforeAnythingIsRecordedWaitsForThePath) {
  const Place place = car_place_at(40);
  ASSERT_TRUE(path().pathPoints.empty());
  place.car->start_routine(place.car->SetFree());
  // 40 frames are 0.8 s, twice the 0.4 s pause, so it is the empty path and not the pause that
  // holds the car.
  step(40);
  EXPECT_TRUE(place.car->isStuck);
  EXPECT_EQ(log.count(core::LogLevel::Error), 0);
  path().pathPoints.push_back({0, 0.75f, 10});
  // One frame after the first point appears the car takes it as its target, with index 0.
  step();
  EXPECT_FALSE(place.car->isStuck);
  EXPECT_EQ(place.car->myTargetID, 0);
  EXPECT_EQ(place.car->target, Vec3(0, 0.75f, 10));
}

TEST_F(Traffic, AFreedCarNearTheNewestPointKeepsDrivingAtIt) {
  const Place place = car_place_at(40);
  path().set_enabled(false);  // nothing newer is recorded
  // Close to where the car stands, whose place is at z = 40, so the car reaches the point's
  // surroundings early in the second that is checked.
  const Vec3 point(-7, 0.75f, 41);
  path().pathPoints = {point};
  free_now(place);
  // The first frames are left out because the car has not built up speed yet.
  step(2);  // under way
  for (int i = 0; i < 50; ++i) {
    step();
    ASSERT_EQ(place.car->myTargetID, 0);
    ASSERT_EQ(place.car->target, point);
    ASSERT_GT(place.car->speed, 0.0f);
    ASSERT_GT(glm::length(place.car->rb->velocity()), 1.0f) << "frame " << i;
  }
}

TEST_F(Traffic, APassedCarIsSadUnlessItWasFreed) {
  struct Row {
    const char* what;
    float line;
    std::vector<std::string> icons;
  };
  const Row rows[] = {
      {"passed in the middle of the road", 0, {"Emotion Sad"}},
      {"freed on the way", -5, {"Emotion Happy"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fresh_level();
    car_place_at(16);
    drive_along(row.line);
    // z = 24 is 8 units beyond the place at 16, so the car has been passed by then.
    ASSERT_TRUE(run_until([&] { return car().transform().position().z > 24; }, 3));
    step(5);
    EXPECT_EQ(icon_names(), row.icons);
    EXPECT_FALSE(run().playerLost);
  }
}

TEST_F(Traffic, HittingAStuckOrFreedCarLosesTheRunAndStopsTheCarForGood) {
  for (const bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "freed" : "stuck");
    fresh_level();
    const Place place = car_place_at(40);
    AICar& traffic = *place.car;
    if (freed) {
      // Written before free_now, which cannot finish on an empty path.
      path().pathPoints = {{0, 0.75f, -50}};  // toward the player
      free_now(place);
    }
    // Across the player's way, facing it.
    traffic.transform().set_position_and_rotation({0, 0.75f, 14}, core::euler_to_quat({0, 180, 0}));
    // The player starts at z = 0 and meets the car at z = 14 on the same line.
    drive_along(0);
    ASSERT_TRUE(run_until([&] { return run().playerLost; }, 2));
    EXPECT_TRUE(shown(hud().lostPanel));
    EXPECT_TRUE(traffic.isStuck);
    EXPECT_TRUE(traffic.rb->is_kinematic());
    ASSERT_FALSE(icons().targetEmotions.empty());
    EXPECT_EQ(icon_names().back(), "Emotion Crashed");
    EXPECT_EQ(icons().targetEmotions.back().target.get(), &traffic.transform());
    // Compared exactly after the second chance: the body is kinematic, so pushes do not move it,
    // and any difference means that the car drove again.
    const Vec3 stopped = traffic.transform().position();
    ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Lost Panel/Second Chance Button"));
    step(25);
    EXPECT_EQ(traffic.transform().position(), stopped) << "also after the second chance";
  }
}

// Head-on at the same point (well before the finish, where they would turn off): before a loss
// they slow to 3 and only push; after it they crash.
TEST_F(Traffic, TrafficCarsCrashIntoEachOtherOnlyOnceTheRunIsLost) {
  for (const bool lost : {false, true}) {
    SCOPED_TRACE(lost ? "after a loss" : "before a loss");
    fresh_level();
    // The shared target lies midway between the places given below, z = 16 and z = 24, so the cars
    // head for each other.
    path().pathPoints = {{0, 0.75f, 20}};
    const Place a = car_place_at(40);
    const Place b = car_place_at(48);
    free_now(a);
    free_now(b);
    if (lost) run().PlayerLost();
    // Moved only after both are free, because the first car already drives while the second waits
    // out its pause.
    a.car->transform().set_position_and_rotation({0, 0.75f, 16}, core::euler_to_quat({0, 0, 0}));
    b.car->transform().set_position_and_rotation({0, 0.75f, 24}, core::euler_to_quat({0, 180, 0}));
    // Clears the speed gathered while freeing, so that both rows start from rest.
    a.car->rb->set_velocity(Vec3(0.0f));
    b.car->rb->set_velocity(Vec3(0.0f));
    // Counted after the freeing, so the happy icons do not enter the difference. After a loss the
    // crash adds one icon per car, 2 in all; before it, none.
    const std::size_t icons_before = icons().targetEmotions.size();
    ASSERT_TRUE(run_until([&] { return a.car->speed == 3.0f && b.car->speed == 3.0f; }, 1))
        << "each slows behind the other";
    step(50);
    EXPECT_EQ(a.car->isStuck, lost);
    EXPECT_EQ(b.car->isStuck, lost);
    EXPECT_EQ(icons().targetEmotions.size() - icons_before, lost ? 2u : 0u);
  }
}

// The trail is made once; the 101st placement takes the first piece up front.
TEST_F(Traffic, TheTrailMovesItsOldestPiece) {
  GameObject& piece = GameObject::create("Piece");
  piece.set_active(false);
  GameObject& plough = GameObject::create("Plough");
  // The callback hands over the template and the spawn point while the component is being added,
  // so they are set before the step that fills the pool.
  auto& trail = plough.add_component<SnowCleaner>([&](SnowCleaner& s) {
    s.pathTemplate = &piece;
    s.spawnPoint = &plough.transform();
  });
  step();
  ASSERT_EQ(trail.pool.size(), 100u);
  EXPECT_EQ(GameObject::find("Pool")->child_count(), 100u);
  // Moving 0.5 per frame lays one piece per frame: i = 1 puts pool[0] at z = 0.5 and i = 100 puts
  // pool[99] at z = 50.
  for (int i = 1; i <= 100; ++i) {
    plough.transform().set_position({0, 0, 0.5f * static_cast<float>(i)});
    step();
  }
  EXPECT_EQ(trail.currentPiece, 100);
  EXPECT_EQ(trail.pool[0]->transform().position(), Vec3(0, 0, 0.5f));
  EXPECT_EQ(trail.pool[99]->transform().position(), Vec3(0, 0, 50));
  plough.transform().set_position_and_rotation({0, 0, 50.5f}, core::euler_to_quat({0, 30, 0}));
  step();
  // The index counts the pieces laid in the current round. At 100 the next placement wraps to
  // pool[0] and leaves 1.
  EXPECT_EQ(trail.currentPiece, 1);
  EXPECT_EQ(trail.pool[0]->transform().position(), Vec3(0, 0, 50.5f));
  EXPECT_NEAR(trail.pool[0]->transform().euler_angles().y, 30.0f, 1e-3f);
  // The second piece still lies where it was first put, so one placement moves one piece.
  EXPECT_EQ(trail.pool[1]->transform().position(), Vec3(0, 0, 1));
}

// The player car's trail comes from the chosen model's plough.
TEST_F(Traffic, ThePlayerCarLaysItsTrailFromThePlough) {
  const SnowCleaner& trail = *car().get_component<SnowCleaner>();
  ASSERT_NE(trail.spawnPoint.get(), nullptr);
  drive_along(0);
  step(50);
  EXPECT_GT(trail.currentPiece, 10);
  // currentPiece is one past the piece laid last, hence the minus one.
  const core::Transform& last = trail.pool[static_cast<std::size_t>(trail.currentPiece - 1)]->transform();
  EXPECT_NEAR(last.position().z, trail.spawnPoint->position().z, 0.5f);
}

TEST_F(Traffic, IconsStay150PixelsInsideTheScreen) {
  struct Row {
    const char* where;
    Vec3 car;
    int width, height;
    // Expected pixel position, with y growing upward. The range is 150 to size minus 150: for 1000
    // x 800 that is 150 to 850 and 150 to 650. On a 200 x 250 screen the upper limits would be 50
    // and 100, below the lower one, and the lower limit of 150 wins.
    float x, y;
  };
  // The camera stands at the origin looking along +z; a point straight ahead is the screen's
  // centre.
  const Row rows[] = {
      {"in sight", {0, 0, 10}, 1000, 800, 500, 400},
      {"off the left", {-100, 0, 10}, 1000, 800, 150, 400},
      {"off the right", {100, 0, 10}, 1000, 800, 850, 400},
      {"above", {0, 100, 10}, 1000, 800, 500, 650},
      {"below", {0, -100, 10}, 1000, 800, 500, 150},
      {"a screen under 300 pixels", {100, 100, 10}, 200, 250, 150, 150},
  };
  GameObject& eye = GameObject::create("Eye");
  auto& lens = eye.add_component<render::Camera>();
  GameObject& screen = GameObject::create("Screen");
  auto& canvas = screen.add_component<ui::Canvas>();
  GameObject& icon = GameObject::create("Icon");
  // The template is inactive, and one template serves for all three emotions because only the
  // placement is checked here.
  icon.set_active(false);
  icon.add_component<ui::Image>();
  GameObject& display = GameObject::create("Display");
  auto& shown_icons = display.add_component<UIEmotionDisplay>([&](UIEmotionDisplay& d) {
    d.canvas = &canvas;
    d.mainCamera = &lens;
    d.emotions = {&icon, &icon, &icon};
  });
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    engine.service<render::ScreenSize>().set(row.width, row.height);
    GameObject& target = GameObject::create("Car");
    target.transform().set_position(row.car);
    shown_icons.ShowEmotion(UIEmotionDisplay::kSad, target.transform());
    // Called by hand, so the icon is placed without running a frame.
    shown_icons.on_fixed_update();
    // The newest entry is the one for this row's target.
    const Vec3 placed = shown_icons.targetEmotions.back().emotion->transform().position();
    EXPECT_FLOAT_EQ(placed.x, row.x);
    EXPECT_FLOAT_EQ(placed.y, row.y);
    EXPECT_NEAR(placed.z, 10, 1e-4f);
  }
}

TEST_F(Traffic, TheSprayStartsInTheFirstSnowZoneAndStopsOnLeavingAnotherThanTheOneRemembered) {
  GameObject& car_object = GameObject::create("Car");
  auto& spray = GameObject::create("Spray", &car_object.transform()).add_component<render::ParticleSystem>();
  // Stopped first, so that playing after the first entry shows that the zone started it.
  spray.stop();
  auto& effects = car_object.add_component<PlayerEffects>([&](PlayerEffects& e) { e.snow = {&spray}; });
  // Makes a tagged trigger box. The enter and exit calls are made directly, so the boxes need no
  // position or overlap.
  auto zone = [](const char* name, const char* tag) -> physics::Collider& {
    GameObject& object = GameObject::create(name);
    object.set_tag(tag);
    return object.add_component<physics::BoxCollider>(
        [](physics::BoxCollider& b) { b.set_is_trigger(true); });
  };
  physics::Collider& first = zone("First", "Snow");
  physics::Collider& second = zone("Second", "Snow");
  physics::Collider& finish = zone("Finish", "Finish");
  struct Step {
    const char* what;
    bool enter;
    physics::Collider* zone;
    bool playing;
  };
  // The steps build on each other, so their order matters. Entering the second zone makes it the
  // remembered one; leaving the first then keeps the spray on, and leaving the second stops it.
  // The finish zone neither starts the spray, nor stops it, nor replaces the remembered zone.
  const Step steps[] = {
      {"into the first", true, &first, true},      {"into the second", true, &second, true},
      {"out of the first", false, &first, true},   {"out of the second", false, &second, false},
      {"into the finish", true, &finish, false},   {"into the second again", true, &second, true},
      {"out of the finish", false, &finish, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.enter) {
      effects.on_trigger_enter(*s.zone);
    } else {
      effects.on_trigger_exit(*s.zone);
    }
    EXPECT_EQ(spray.is_playing(), s.playing);
  }
  EXPECT_EQ(effects.lastCollider.get(), &second) << "only snow zones are remembered";
}

}  // namespace
}  // namespace sitework::roadclean::testing
