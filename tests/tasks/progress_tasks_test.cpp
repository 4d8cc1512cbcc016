// The progress-counter tasks: what the display reads and when the level ends after so many pieces,
// level by level.
#include <gtest/gtest.h>

#include <functional>

#include "missions/mission_scene.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tasks/progress_tasks.hpp"
#include "tasks/stone_break_drill.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// A task with its pieces, built under one level object so that the task looks its pieces over
// when the level comes up.
struct Task {
  // Held as the common base so that one test body can drive every task; tests that need a task's
  // own fields cast it back to the type its builder added.
  MissionStep* step = nullptr;
  GameObject* panel = nullptr;  // null: the task has no panel of its own
  std::vector<GameObject*> pieces;
  std::function<void(GameObject&)> deliver;  // the piece reaches the task
};

// The builders are public: the rows below name them.
class ProgressTasks : public MissionScene {
 public:
  // The Loader set here is the one that has to be hidden when the player ends the level by driving
  // in. It is a different object from the Loader field of the task itself.
  ProgressTasks() {
    setup().Loader = &thing("Loader");
    setup().Excavator = &thing("Excavator");
  }

  // The order of the two children matters: child 0 is the look before the piece is handled and
  // child 1, inactive at first, the look after it. The cement test reads child 1 by index.
  GameObject& piece(GameObject& level, const char* tag) {
    GameObject& p = thing("Piece", {0, 0, -300});
    p.transform().set_parent(&level.transform());
    p.set_tag(tag);
    p.add_component<physics::BoxCollider>([](physics::BoxCollider& b) { b.set_is_trigger(true); });
    thing("Look").transform().set_parent(&p.transform());
    thing("Changed_Look", {}, false).transform().set_parent(&p.transform());
    return p;
  }
  bool success_panel() { return active(*dialogs().successPanel); }
  bool banner() { return active(*dialogs().Complete_Text); }
  ui::Text& text() { return *text_.get_component<ui::Text>(); }
  float fill() { return fill_.get_component<ui::Image>()->fill_amount(); }
  GameObject& effect(const char* name) { return thing(name, {}, false); }
  static bool animating(GameObject& o) { return o.get_component<anim::Animator>()->enabled(); }
  // The handler is called directly, without the physics step. Where a piece lies therefore plays
  // no part, and any number of pieces can be delivered without game time passing.
  void hit(MissionStep& task, GameObject& p) { task.on_trigger_enter(*p.get_component<physics::Collider>()); }

  // Each task as a level builds it, with `n` pieces waiting.
  Task level9(int n) {
    GameObject& level = thing("Level");
    Task task;
    // The tags alternate, Exploder for even pieces and stones for odd ones, and both must count:
    // 17 mixed pieces have to give 85%, which is 5% each.
    for (int i = 0; i < n; ++i) task.pieces.push_back(&piece(level, i % 2 ? "stones" : "Exploder"));
    task.panel = &panel_;
    task.step = &level.add_component<Level9StoneCalculate>([&](Level9StoneCalculate& t) {
      t.Percentage_Text = text_.get_component<ui::Text>();
      t.Fill_Image = fill_.get_component<ui::Image>();
      t.Percent_Image = &panel_;
      t.Girl_Image = &thing("Girl_Image", {}, false);
      // One object stands in for the loader and both its poses, since most rows do not look at
      // them. The test at content index 8 puts three separate objects here before the first step.
      t.Loader = t.Loader_Pos = t.Loader_Pos2 = &thing("Loader_Pose");
    });
    // The capture refers to the component and not to the local task, which is returned by value; a
    // reference to that local would dangle once the builder returns.
    task.deliver = [this, &task_step = *task.step](GameObject& p) { hit(task_step, p); };
    return task;
  }
  // Which total applies depends on the level: the rows at 14 and 50 count against the first, the
  // row at 47 against the second. Those at 47 and 50 pass 99 for the other total, so a mix-up
  // would show about 10% instead of 100%.
  Task road_marks(int n, float total, float total2) {
    GameObject& level = thing("Level");
    Task task;
    for (int i = 0; i < n; ++i) task.pieces.push_back(&piece(level, "InterActObject"));
    task.panel = &panel_;
    task.step = &level.add_component<RoadRollerDust>([&](RoadRollerDust& t) {
      t.Percentage_Text = text_.get_component<ui::Text>();
      t.Fill_Image = fill_.get_component<ui::Image>();
      t.Percent_image = &panel_;
      t.Total_Count = total;
      t.Total_Count2 = total2;
      t.Particles_New = &effect("Particles_New");
      t.Particles2 = &effect("Particles2");
    });
    task.deliver = [this, &task_step = *task.step](GameObject& p) { hit(task_step, p); };
    return task;
  }
  Task road_drill(int n) {
    GameObject& level = thing("Level");
    Task task;
    for (int i = 0; i < n; ++i) task.pieces.push_back(&piece(level, "Exploder"));
    task.panel = &panel_;
    // The audio source goes onto the object before the drill does, so it is already there when the
    // drill component is added.
    level.add_component<audio::AudioSource>();
    task.step = &level.add_component<Road_Drill>([&](Road_Drill& t) {
      t.Percentage_Text = text_.get_component<ui::Text>();
      t.Fill_Image = fill_.get_component<ui::Image>();
      t.Percnt_text = &panel_;
      t.Particles = &effect("Particles");
      t.Excavtor = &car();
      t.Cam_Rotate = &effect("Cam_Rotate");
    });
    task.deliver = [this, &task_step = *task.step](GameObject& p) { hit(task_step, p); };
    return task;
  }
  Task cement(int n) {
    GameObject& level = thing("Level");
    Task task;
    for (int i = 0; i < n; ++i) task.pieces.push_back(&piece(level, "InterActObject"));
    task.panel = &panel_;
    // The load hangs under an animated body because the task also acts on the load's parent: its
    // animator must be off after 28 pieces.
    GameObject& body = thing("Truck_Body");
    body.add_component<anim::Animator>();
    GameObject& load = thing("Truck_Cement");
    load.transform().set_parent(&body.transform());
    // A start of 3 on each axis leaves something to see after 28 pieces: 3 - 28 * 0.09 = 0.48 in x
    // and 3 - 28 * 0.1 = 0.2 in y and z.
    load.transform().set_local_scale({3, 3, 3});
    task.step = &level.add_component<Truck_Cement_Throw>([&](Truck_Cement_Throw& t) {
      t.Percentage_Text = text_.get_component<ui::Text>();
      t.Fill_Image = fill_.get_component<ui::Image>();
      t.Percent_Image = &panel_;
      t.Particles_New = &effect("Particles_New");
      t.Truck_Cement = &load;
    });
    task.deliver = [this, &task_step = *task.step](GameObject& p) { hit(task_step, p); };
    return task;
  }
  Task snow(int n) {
    GameObject& level = thing("Level");
    Task task;
    for (int i = 0; i < n; ++i) task.pieces.push_back(&piece(level, "InterActObject"));
    task.panel = &panel_;
    task.step = &level.add_component<WheelLoaderSnow>([&](WheelLoaderSnow& t) {
      t.Percentage_Text = text_.get_component<ui::Text>();
      t.Fill_Bar = fill_.get_component<ui::Image>();
      t.Percent_Image = &panel_;
      t.Particles_New = &effect("Particles_New");
      t.Particles_New2 = &effect("Particles_New2");
    });
    task.deliver = [this, &task_step = *task.step](GameObject& p) { hit(task_step, p); };
    return task;
  }
  // The stones the drill breaks: each is reached (its trigger) and then hit (a collision).
  Task stones(int n) {
    GameObject& level = thing("Level");
    Task task;
    for (int i = 0; i < n; ++i) {
      GameObject& s = thing("Stone", {0, 0, -300});
      s.transform().set_parent(&level.transform());
      s.set_tag("stones");
      s.add_component<physics::MeshCollider>([](physics::MeshCollider& m) { m.set_is_trigger(true); });
      s.add_component<render::MeshRenderer>();
      // The halves have to be children 0 and 1, as the breaking test looks them up by index. Both
      // start hidden and appear when the stone breaks.
      thing("Half1", {}, false).transform().set_parent(&s.transform());
      thing("Half2", {}, false).transform().set_parent(&s.transform());
      task.pieces.push_back(&s);
    }
    GameObject& drill = thing("Drill");
    drill.transform().set_parent(&level.transform());
    // The effect is child 0 of the drill, and the component sits on the drill rather than on the
    // level object as in the other builders.
    thing("Drilling", {}, false).transform().set_parent(&drill.transform());
    task.step = &drill.add_component<StoneBreakDrill>();
    // Both handlers get the same collider, the trigger first and the collision second. The
    // collision is made by hand and carries nothing but that collider.
    task.deliver = [&task_step = *task.step](GameObject& s) {
      auto& shape = *s.get_component<physics::MeshCollider>();
      task_step.on_trigger_enter(shape);
      physics::Collision hit;
      hit.collider = &shape;
      task_step.on_collision_enter(hit);
    };
    return task;
  }

  GameObject& panel_ = thing("Percent_Image", {}, false);
  // The lambda is called on the spot, so the component exists before a builder asks for it. Its
  // return type has to be spelled as a reference, or the object would be returned by value. The
  // text starts inactive, which lets the test see a task switch it on.
  GameObject& text_ = [this]() -> GameObject& {
    GameObject& t = thing("Percentage_Text", {}, false);
    t.add_component<ui::Text>();
    return t;
  }();
  GameObject& fill_ = [this]() -> GameObject& {
    GameObject& f = thing("Fill");
    f.add_component<ui::Image>();
    return f;
  }();
};

struct Row {
  const char* task;
  int level;
  // Takes the fixture as an argument because the rows are created outside any test, when there is
  // no scene yet to build in.
  std::function<Task(ProgressTasks&)> make;
  int pieces;
  const char* text;      // "" where the task shows none
  float fill;            // negative where the task has none
  bool panel;            // after the pieces
  double success_after;  // seconds after the last piece; 0 for never
  bool banner;
};

class Thresholds : public ProgressTasks, public ::testing::WithParamInterface<Row> {};

TEST_P(Thresholds, ShowThePercentageAndEndTheLevelOnTime) {
  const Row& row = GetParam();
  // Set before the task is built, since what a task shows and when it ends depend on the level;
  // WheelLoaderSnow, for one, hides its panel at 0 before any piece arrives.
  GlobalScripts::CurrLevelIndex = row.level;
  Task task = row.make(*this);
  step();
  // No frame passes between the pieces, so they all arrive at the same game time and the success
  // delay below counts from that one moment.
  for (GameObject* p : task.pieces) task.deliver(*p);
  EXPECT_TRUE(content_errors().empty()) << content_errors().front();
  if (*row.text) {
    EXPECT_EQ(text().text(), row.text);
    EXPECT_TRUE(active(text_));
  }
  if (row.fill >= 0.0f) {
    EXPECT_FLOAT_EQ(fill(), row.fill);
  }
  // The drill on stones has no panel, so the panel value in its rows is not looked at.
  if (task.panel) {
    EXPECT_EQ(active(*task.panel), row.panel);
  }
  EXPECT_EQ(banner(), row.banner);
  // run_to() measures from entered_at_; from here on the times are seconds after the last piece.
  entered_at_ = now();
  if (row.success_after > 0) {
    run_to(row.success_after - 0.05);
    EXPECT_FALSE(success_panel()) << "not before " << row.success_after << " s";
    run_to(row.success_after + 0.05);
    EXPECT_TRUE(success_panel()) << row.success_after << " s after";
  } else {
    // The longest delay in the table is 5 s, so a level that has not ended after 6 s was not going
    // to end by any of them.
    run_to(6.0);
    EXPECT_FALSE(success_panel());
  }
}

// The rows sit in pairs around a limit where there is one. Level9StoneCalculate and Road_Drill
// count 5% a piece, so 17 gives 85% and no end while 18 gives 90% and one. WheelLoaderSnow counts
// against 54: one heap is 1.85%, shown as 2%, and 55 are 101.85%, shown as 102% with the bar held
// at 1. StoneBreakDrill needs 26 stones at level 31 but 4 at level 5.
INSTANTIATE_TEST_SUITE_P(
    Tasks, Thresholds,
    ::testing::Values(Row{"Level9StoneCalculate", 0, [](ProgressTasks& f) { return f.level9(17); }, 17, "85%",
                          0.85f, true, 0, false},
                      // The 18th of 20 stones is 90 %: the level ends 3 s later.
                      Row{"Level9StoneCalculate", 0, [](ProgressTasks& f) { return f.level9(18); }, 18, "90%",
                          0.9f, true, 3, false},
                      Row{"Level9StoneCalculate", 0, [](ProgressTasks& f) { return f.level9(20); }, 20,
                          "100%", 1.0f, true, 3, false},
                      // The panel stays hidden at 14, but the text shows and counts.
                      Row{"RoadRollerDust", 14, [](ProgressTasks& f) { return f.road_marks(3, 10, 0); }, 3,
                          "30%", 0.3f, false, 0, false},
                      Row{"RoadRollerDust", 47, [](ProgressTasks& f) { return f.road_marks(10, 99, 10); }, 10,
                          "100 %", 1.0f, true, 3, true},
                      Row{"RoadRollerDust", 50, [](ProgressTasks& f) { return f.road_marks(10, 10, 99); }, 10,
                          "100 %", 1.0f, false, 0, false},
                      Row{"Road_Drill", 5, [](ProgressTasks& f) { return f.road_drill(17); }, 17, "85%",
                          0.85f, true, 0, false},
                      Row{"Road_Drill", 5, [](ProgressTasks& f) { return f.road_drill(18); }, 18, "90%", 0.9f,
                          true, 5, false},
                      // Counting goes on past the total.
                      Row{"Road_Drill", 5, [](ProgressTasks& f) { return f.road_drill(21); }, 21, "105%",
                          1.0f, true, 5, false},
                      Row{"Truck_Cement_Throw", 5, [](ProgressTasks& f) { return f.cement(28); }, 28, "100 %",
                          1.0f, true, 0, false},
                      // At 0 the panel is hidden until the first heap is picked up.
                      Row{"WheelLoaderSnow", 0, [](ProgressTasks& f) { return f.snow(0); }, 0, "", -1.0f,
                          false, 0, false},
                      Row{"WheelLoaderSnow", 0, [](ProgressTasks& f) { return f.snow(1); }, 1, "2%",
                          1.0f / 54.0f, true, 0, false},
                      Row{"WheelLoaderSnow", 5, [](ProgressTasks& f) { return f.snow(55); }, 55, "102%", 1.0f,
                          true, 0, false},
                      Row{"StoneBreakDrill", 31, [](ProgressTasks& f) { return f.stones(25); }, 25, "", -1.0f,
                          false, 0, false},
                      Row{"StoneBreakDrill", 31, [](ProgressTasks& f) { return f.stones(26); }, 26, "", -1.0f,
                          false, 3.2, false},
                      Row{"StoneBreakDrill", 5, [](ProgressTasks& f) { return f.stones(3); }, 3, "", -1.0f,
                          false, 0, false},
                      Row{"StoneBreakDrill", 5, [](ProgressTasks& f) { return f.stones(4); }, 4, "", -1.0f,
                          false, 4, false}),
    [](const auto& row) {
      // Test names must be unique within the suite, hence the level and the number of pieces
      // beside the task: Level9StoneCalculate alone has three rows at level 0.
      return std::string(row.param.task) + "_at_" + std::to_string(row.param.level) + "_after_" +
             std::to_string(row.param.pieces);
    });

// At content index 8 the loader moves on as the stones come in: to its first pose at 30 %, to its
// second at each of 35 % to 60 %, and nowhere after.
TEST_F(ProgressTasks, Level9StoneCalculateMovesTheLoaderOnAtContentIndex8) {
  GlobalScripts::CurrLevelIndex = 8;
  Task task = level9(14);
  auto& stones = static_cast<Level9StoneCalculate&>(*task.step);
  GameObject& loader = thing("Loader");
  GameObject& first = thing("Loader_Pos", {10, 0, 0});
  GameObject& second = thing("Loader_Pos2", {20, 0, 0});
  stones.Loader = &loader;
  stones.Loader_Pos = &first;
  stones.Loader_Pos2 = &second;
  step();
  // At 5% a stone, stone 6 makes 30%, stones 7 to 12 make 35% to 60% and stone 13 makes 65%. The
  // rows take the edges of these ranges.
  const struct {
    int stone;
    float x;  // where the loader is after it
  } rows[] = {{5, 0}, {6, 10}, {7, 20}, {8, 20}, {12, 20}, {13, 0}, {14, 0}};
  int delivered = 0;
  for (const auto& row : rows) {
    // The loader goes back to 0 before each row, so that x = 0 afterwards means the stones of that
    // row did not move it, rather than that it stayed at an earlier pose.
    loader.transform().set_position({0, 0, 0});
    while (delivered < row.stone) task.deliver(*task.pieces[static_cast<std::size_t>(delivered++)]);
    EXPECT_EQ(loader.transform().position().x, row.x) << "after stone " << row.stone;
    // A counted stone loses its tag.
    EXPECT_EQ(task.pieces[static_cast<std::size_t>(row.stone - 1)]->tag(), "Untagged");
  }
}

TEST_F(ProgressTasks, Level9StoneCalculateEndsAtOnceWhenThePlayerDrivesIn) {
  GlobalScripts::CurrLevelIndex = 0;
  Task task = level9(0);
  step();
  // The vehicle's own collider enters the task here instead of a stone. The panel is expected
  // without another step, so this end is immediate and not scheduled.
  hit(*task.step, car());
  EXPECT_TRUE(success_panel());
  EXPECT_FALSE(active(*setup().Loader));
}

// Every stone from 90 % on schedules the end again; the dialogs open the result once.
TEST_F(ProgressTasks, ASuccessScheduledForEveryFurtherPieceOpensOneDialog) {
  GlobalScripts::CurrLevelIndex = 0;
  Task task = level9(20);
  step();
  // Stones 18, 19 and 20 make 90%, 95% and 100%, which gives three scheduled ends for the same
  // moment.
  for (GameObject* p : task.pieces) task.deliver(*p);
  entered_at_ = now();
  run_to(3.1);
  ASSERT_TRUE(success_panel());
  core::Time::setTimeScale(1.0f);  // what an ad closing over the dialog does
  // Time has to run again for a leftover end to show itself; the count of events then proves that
  // none opened a second dialog.
  run_to(5.0);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "success"), 1);
}

TEST_F(ProgressTasks, RoadDrillSinksADrilledStoneFurtherWithoutCountingItAgain) {
  Task task = road_drill(1);
  step();
  GameObject& stone = *task.pieces[0];
  // The first touch counts the stone and changes its tag from Exploder to stones. The other two
  // find the new tag: they only sink it, and three touches take y from 0 to -1.5 while the text
  // stays at 5%.
  for (int touch = 0; touch < 3; ++touch) task.deliver(stone);
  EXPECT_FLOAT_EQ(stone.transform().position().y, -1.5f);
  EXPECT_EQ(stone.tag(), "stones");
  EXPECT_EQ(text().text(), "5%");
}

// The load shrinks by 0.09 in x and 0.1 in y and z per piece, and stops at nothing.
TEST_F(ProgressTasks, TruckCementThrowShrinksTheLoadDownToNothing) {
  Task task = cement(40);
  step();
  GameObject& load = *static_cast<Truck_Cement_Throw&>(*task.step).Truck_Cement;
  for (int i = 0; i < 28; ++i) task.deliver(*task.pieces[static_cast<std::size_t>(i)]);
  const core::Vec3 shrunk = load.transform().local_scale();
  EXPECT_NEAR(shrunk.x, 3.0f - 2.52f, 1e-4f);
  EXPECT_NEAR(shrunk.y, 3.0f - 2.8f, 1e-4f);
  EXPECT_NEAR(shrunk.z, 3.0f - 2.8f, 1e-4f);
  EXPECT_FALSE(animating(*load.parent()));
  for (int i = 28; i < 40; ++i) task.deliver(*task.pieces[static_cast<std::size_t>(i)]);
  // Without a floor, 40 pieces would leave 3 - 3.6 = -0.6 in x and 3 - 4 = -1 in y and z, a load
  // turned inside out. The comparison is exact because the scale is held at 0 and not merely near
  // it.
  EXPECT_EQ(load.transform().local_scale(), core::Vec3(0.0f));
  EXPECT_TRUE(active(task.pieces[39]->child(1)));
  EXPECT_FALSE(task.pieces[39]->get_component<physics::BoxCollider>()->enabled());
}

// The roller's total has no default: a level that leaves it at 0 is named when it comes up, and
// its marks count nothing rather than showing "NaN%".
TEST_F(ProgressTasks, RoadRollerDustWithoutATotalIsAContentError) {
  GlobalScripts::CurrLevelIndex = 5;
  // The second total is valid here, which shows that it does not stand in for the first at this
  // level.
  Task task = road_marks(1, 0, 10);
  step();
  EXPECT_EQ(content_errors(),
            std::vector<std::string>{
                "scenes/mission.json:Level:RoadRollerDust.Total_Count: must be above 0 (it is 0)"});
  task.deliver(*task.pieces[0]);
  EXPECT_EQ(text().text(), "");
  EXPECT_EQ(static_cast<RoadRollerDust&>(*task.step).Trigger_Count, 0.0f);
}

// Two stones hit within the break delay each break, and each counts once.
TEST_F(ProgressTasks, StoneBreakDrillBreaksEveryStoneItHit) {
  // Level 5 needs four stones, so two leave the level running while the breaking is looked at.
  GlobalScripts::CurrLevelIndex = 5;
  Task task = stones(2);
  step();
  task.deliver(*task.pieces[0]);
  // Ten frames are 0.2 s, so the second stone is hit while the first is still waiting to break.
  step(10);
  task.deliver(*task.pieces[1]);
  auto& drill = static_cast<StoneBreakDrill&>(*task.step);
  // The field holds only the latest stone hit. The first one must break all the same, so the
  // pending break cannot depend on this field alone.
  EXPECT_EQ(drill.Stone.get(), task.pieces[1]);
  EXPECT_TRUE(active(drill.game_object().child(0))) << "the drilling effect";
  entered_at_ = now();
  // Timed from the second hit, so that both delays have run out.
  run_to(1.1);
  for (GameObject* stone : task.pieces) {
    EXPECT_TRUE(active(stone->child(0)) && active(stone->child(1))) << "broken into its halves";
    EXPECT_FALSE(stone->get_component<physics::MeshCollider>()->enabled());
    EXPECT_FALSE(stone->get_component<render::MeshRenderer>()->enabled());
    EXPECT_EQ(stone->get_component<physics::Rigidbody>(), nullptr);
    EXPECT_EQ(stone->tag(), "Untagged");
  }
  EXPECT_EQ(drill.count, 2);
  EXPECT_FALSE(active(drill.game_object().child(0)));
}

}  // namespace
}  // namespace sitework::game::testing
