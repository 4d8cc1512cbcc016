/*
 * Runs five tasks that count tagged pieces as they touch a trigger and act on the percentage
 * reached. on_start clears the counters and sets up the display; on_trigger_enter tests the piece,
 * spends it, calls count_piece and then compares Count with its limits. A piece is spent before it
 * is counted, by a new tag, by switching off its box or by hiding it, so that it counts once. When
 * count_piece returns false the handler stops before the limits. Some tasks then schedule Success,
 * while others end on a text or an effect.
 */
#include "tasks/progress_tasks.hpp"

#include <algorithm>

#include "flow/global_scripts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/format.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"

namespace sitework::game {

namespace {

// Given to a counted stone so that it matches neither counted tag when it touches the trigger
// again.
constexpr std::string_view kUntagged = "Untagged";
// In Road_Drill this tag marks a stone already drilled and kExploderTag one still to drill.
// Level9StoneCalculate counts both, so a drilled stone still counts there.
constexpr std::string_view kStonesTag = "stones";
constexpr std::string_view kExploderTag = "Exploder";
// The text two of the tasks end on, with its space.
constexpr std::string_view kSpacedEnd = "100 %";

}  // namespace

// --- Level9StoneCalculate.

namespace {
// At this content index the loader is moved on as the stones come in: to Loader_Pos from 27 % to
// 33 % and to Loader_Pos2 from 34 % to 60 %.
constexpr int kMovingLoaderLevel = 8;
}  // namespace

void Level9StoneCalculate::bind(core::ClassBuilder<Level9StoneCalculate>& c) {
  using L = Level9StoneCalculate;
  bind_counts(c);
  c.field("Fill_Image", &L::Fill_Image)
      .field("Percent_Image", &L::Percent_Image)
      .field("Girl_Image", &L::Girl_Image)
      .field("Loader", &L::Loader)
      .field("Loader_Pos", &L::Loader_Pos)
      .field("Loader_Pos2", &L::Loader_Pos2);
  c.method("Success", &L::Success);
}

void Level9StoneCalculate::check_content() const {
  check_display(Total_Count, "Total_Count", Fill_Image, "Fill_Image");
  need(Percent_Image, "Percent_Image");
  need(Girl_Image, "Girl_Image");
  // The same level test guards the moves in on_trigger_enter, so these three are asked for just
  // where they are used.
  if (GlobalScripts::CurrLevelIndex == kMovingLoaderLevel) {
    need(Loader, "Loader");
    need(Loader_Pos, "Loader_Pos");
    need(Loader_Pos2, "Loader_Pos2");
  }
  // This is the ConstructionManager's Loader, which Success hides; the task's own field of the
  // same name is the one that gets moved.
  shared(&ConstructionManager::Loader, "Loader");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
}

void Level9StoneCalculate::on_start() {
  reset_counts();
  set_text_shown(true);
  set_active(need(Percent_Image, "Percent_Image"), true);
}

// Serves two kinds of visitor. A stone is counted, while an object that passes fire_test ends the
// level at once, whatever the percentage and without the 3 s wait.
void Level9StoneCalculate::on_trigger_enter(physics::Collider& other) {
  core::GameObject& piece = other.game_object();
  if (piece.compare_tag(kStonesTag) || piece.compare_tag(kExploderTag)) {
    piece.set_tag(std::string(kUntagged));
    if (!count_piece(Total_Count, Fill_Image, "Fill_Image")) return;
    if (GlobalScripts::CurrLevelIndex == kMovingLoaderLevel) {
      // The snap is repeated for every stone inside a range. With a small total a range can be
      // jumped over: 5 stones go from 20 % to 40 %, so the loader goes straight to Loader_Pos2.
      if (Count >= 27.0f && Count <= 33.0f) {
        snap(need(Loader, "Loader"), need(Loader_Pos, "Loader_Pos"));
      } else if (Count >= 34.0f && Count <= 60.0f) {
        snap(need(Loader, "Loader"), need(Loader_Pos2, "Loader_Pos2"));
      }
    }
    // Scheduled again for every further stone; the dialogs open the result only once.
    if (Count >= 90.0f) {
      set_active(need(Girl_Image, "Girl_Image"), true);
      controls_hand_over();
      invoke("Success", 3.0f);
    }
    // Written after count_piece so that it replaces the number shown there; a 51st stone out of 50
    // still reads 100%.
    if (Count >= 100.0f) show_text("100%");
  } else if (fire_test(other)) {
    Success();
  }
}

// Reached from the timer and directly from the trigger, so it must also work when Girl_Image was
// never shown.
void Level9StoneCalculate::Success() {
  set_active(shared(&ConstructionManager::Loader, "Loader"), false);
  set_active(need(Girl_Image, "Girl_Image"), false);
  success_end();
}

// --- RoadRollerDust.

namespace {
// Content indices with their own way of showing the marks.
constexpr std::initializer_list<int> kHiddenPanelLevels = {14, 48, 50, 51};
// On these levels a rolled mark shows its child 1 in place of child 0; elsewhere child 0 just
// disappears.
constexpr std::initializer_list<int> kChangedMarkLevels = {16, 19, 48, 50};
// Where the second total counts and reaching it ends the level.
constexpr std::initializer_list<int> kEndingLevels = {47, 49};
// Rolling a mark here switches both effects off instead of starting one.
constexpr int kNoEffectLevel = 51;
// Rolling a mark here starts Particles2, where other levels start Particles_New.
constexpr int kSecondEffectLevel = 18;
}  // namespace

void RoadRollerDust::bind(core::ClassBuilder<RoadRollerDust>& c) {
  using R = RoadRollerDust;
  bind_counts(c);
  c.field("Total_Count2", &R::Total_Count2)
      .field("Fill_Image", &R::Fill_Image)
      .field("Percent_image", &R::Percent_image)
      .field("Particles_New", &R::Particles_New)
      .field("Particles2", &R::Particles2);
  c.method("Success", &R::Success);
}

// The content check and the counting both ask here, so the total that was checked is the one
// counted against: Total_Count2 on levels 47 and 49, Total_Count on the rest.
float RoadRollerDust::total() const { return level_is_one_of(kEndingLevels) ? Total_Count2 : Total_Count; }

void RoadRollerDust::check_content() const {
  // The field name is chosen by the same test as total(), so a report names the field that is
  // really in use.
  check_display(total(), level_is_one_of(kEndingLevels) ? "Total_Count2" : "Total_Count", Fill_Image,
                "Fill_Image");
  need(Percent_image, "Percent_image");
  // Follows the branches of on_trigger_enter: level 18 needs Particles2 alone, level 51 needs
  // both, and any other level needs Particles_New alone.
  if (GlobalScripts::CurrLevelIndex != kSecondEffectLevel) need(Particles_New, "Particles_New");
  if (GlobalScripts::CurrLevelIndex == kSecondEffectLevel || GlobalScripts::CurrLevelIndex == kNoEffectLevel)
    need(Particles2, "Particles2");
  if (level_is_one_of(kEndingLevels)) dialogs();
  const bool changed_look = level_is_one_of(kChangedMarkLevels);
  for_each_in_level(game_object(), fire_tag(), [&](core::GameObject& mark) {
    part_of<physics::BoxCollider>(&mark, "pieces", "box collider");
    // Asking for child 1 is enough where the look changes, since a mark that has a child 1 also
    // has a child 0.
    child_of(&mark, changed_look ? 1 : 0, "pieces");
  });
}

void RoadRollerDust::on_start() {
  reset_counts();
  set_text_shown(true);
  // The panel is set either way, so on the hidden-panel levels it is switched off even if the
  // content left it on.
  set_active(need(Percent_image, "Percent_image"), !level_is_one_of(kHiddenPanelLevels));
}

void RoadRollerDust::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject& mark = other.game_object();
  const int level = GlobalScripts::CurrLevelIndex;
  if (level == kNoEffectLevel) {
    set_active(need(Particles2, "Particles2"), false);
    set_active(need(Particles_New, "Particles_New"), false);
  } else if (level == kSecondEffectLevel) {
    set_active(need(Particles2, "Particles2"), true);
  } else {
    set_active(need(Particles_New, "Particles_New"), true);
  }
  // With its box off the mark cannot touch the roller again, so rolling back over it adds nothing.
  switch_off_box(mark);
  set_active(child_of(&mark, 0, "pieces"), false);
  if (level_is_one_of(kChangedMarkLevels)) set_active(child_of(&mark, 1, "pieces"), true);
  // The effect and the mark's new look are already done by now, so a total that is not above 0
  // stops just the counting and the ending.
  if (!count_piece(total(), Fill_Image, "Fill_Image")) return;
  // Below the full count there is nothing more to do; with a total of 40, marks 1 to 39 leave
  // here.
  if (Count < 100.0f) return;
  if (level_is_one_of(kEndingLevels)) {
    banner();
    invoke("Success", 3.0f);
  }
  // Replaces the text count_piece has just written, on ending levels and the others alike.
  show_text(std::string(kSpacedEnd));
}

void RoadRollerDust::Success() { success_end(); }

// --- Road_Drill.

namespace {
// How far a stone sinks at each touch of the drill.
constexpr float kSinkPerTouch = 0.5f;
}  // namespace

void Road_Drill::bind(core::ClassBuilder<Road_Drill>& c) {
  using R = Road_Drill;
  bind_counts(c);
  c.field("Fill_Image", &R::Fill_Image)
      .field("Percnt_text", &R::Percnt_text)
      .field("Particles", &R::Particles)
      .field("Excavtor", &R::Excavtor)
      .field("Cam_Rotate", &R::Cam_Rotate);
  c.method("Success", &R::Success);
}

void Road_Drill::check_content() const {
  check_display(Total_Count, "Total_Count", Fill_Image, "Fill_Image");
  need(Percnt_text, "Percnt_text");
  need(Particles, "Particles");
  // The task's own Excavtor supplies the body that is frozen at the end, while the shared
  // Excavator below is the object Success hides.
  part_of<physics::Rigidbody>(need(Excavtor, "Excavtor"), "Excavtor", "rigid body");
  need(Cam_Rotate, "Cam_Rotate");
  part_of<audio::AudioSource>(&game_object(), "AudioSource", "audio source");
  shared(&ConstructionManager::Excavator, "Excavator");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  dialogs();
}

void Road_Drill::on_start() {
  reset_counts();
  set_text_shown(true);
  set_active(need(Percnt_text, "Percnt_text"), true);
}

// Lowers the stone along its parent's y axis from where it is now, so touches add up: three of
// them put it 1.5 lower. No floor is set.
void Road_Drill::sink(core::GameObject& stone) const {
  sound(&game_object(), "AudioSource");
  core::Transform& t = stone.transform();
  t.set_local_position(t.local_position() - core::Vec3(0.0f, kSinkPerTouch, 0.0f));
}

// The stone's tag is its state. The first touch finds the Exploder tag, changes it and counts the
// stone; later touches find the stones tag and just sink it.
void Road_Drill::on_trigger_enter(physics::Collider& other) {
  core::GameObject& stone = other.game_object();
  if (stone.compare_tag(kExploderTag)) {
    set_active(need(Particles, "Particles"), true);
    // Drilled once: later touches sink it further but do not count it again.
    stone.set_tag(std::string(kStonesTag));
    sink(stone);
    if (!count_piece(Total_Count, Fill_Image, "Fill_Image")) return;
    // The closing starts before the job is complete: with a total of 50 it begins at stone 45.
    // Stones counted after that run this block again.
    if (Count >= 90.0f) {
      controls_hand_over();
      set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), false);
      // Made kinematic so that forces no longer move the excavator while the closing camera is on.
      if (auto* body = part_of<physics::Rigidbody>(need(Excavtor, "Excavtor"), "Excavtor", "rigid body"))
        body->set_is_kinematic(true);
      set_active(need(Cam_Rotate, "Cam_Rotate"), true);
      invoke("Success", 5.0f);
    }
  } else if (stone.compare_tag(kStonesTag)) {
    sink(stone);
  }
}

void Road_Drill::Success() {
  set_active(shared(&ConstructionManager::Excavator, "Excavator"), false);
  // Undoes the switch-off made when the closing began, so the driving camera is on again before
  // the level ends.
  set_active(shared(&ConstructionManager::DrivingCamera, "DrivingCamera"), true);
  success_end();
}

// --- Truck_Cement_Throw.

namespace {
// How much the truck's load shrinks per piece thrown.
constexpr core::Vec3 kShrinkPerPiece{0.09f, 0.1f, 0.1f};
}  // namespace

void Truck_Cement_Throw::bind(core::ClassBuilder<Truck_Cement_Throw>& c) {
  using T = Truck_Cement_Throw;
  bind_counts(c);
  c.field("Fill_Image", &T::Fill_Image)
      .field("Percent_Image", &T::Percent_Image)
      .field("Particles_New", &T::Particles_New)
      .field("Truck_Cement", &T::Truck_Cement);
}

void Truck_Cement_Throw::check_content() const {
  check_display(Total_Count, "Total_Count", Fill_Image, "Fill_Image");
  need(Percent_Image, "Percent_Image");
  need(Particles_New, "Particles_New");
  if (core::GameObject* load = need(Truck_Cement, "Truck_Cement")) {
    // The animator is looked for on the load's parent, so a load without one is reported here and
    // the trigger handler skips the animation.
    if (load->parent()) {
      part_of<anim::Animator>(load->parent(), "Truck_Cement", "animation state machine");
    } else {
      report("Truck_Cement", core::format("\"{0}\" has no parent (the animated truck body)", load->name()));
    }
  }
  for_each_in_level(game_object(), fire_tag(), [&](core::GameObject& piece) {
    part_of<physics::BoxCollider>(&piece, "pieces", "box collider");
    // Both children are used when the piece is hit; finding child 1 shows that child 0 is there
    // too.
    child_of(&piece, 1, "pieces");
  });
}

void Truck_Cement_Throw::on_start() {
  reset_counts();
  set_text_shown(true);
  set_active(need(Percent_Image, "Percent_Image"), true);
}

void Truck_Cement_Throw::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  core::GameObject& piece = other.game_object();
  // A missing load skips the animation and the shrinking, but the piece still changes its look and
  // counts.
  core::GameObject* load = need(Truck_Cement, "Truck_Cement");
  if (load && load->parent()) animation_start(load->parent(), "Truck_Cement", false);
  set_active(need(Particles_New, "Particles_New"), true);
  switch_off_box(piece);
  if (load) {
    // The load stops at nothing: more pieces than it was made for do not turn it inside out.
    core::Transform& t = load->transform();
    // The limit works on each axis by itself. From a scale of 1, ten pieces bring y and z to about
    // 0 and leave x near 0.1; the twelfth would take x to -0.08 and is held at 0.
    t.set_local_scale(glm::max(t.local_scale() - kShrinkPerPiece, core::Vec3(0.0f)));
  }
  // The piece's look is swapped from child 0 to child 1, and the piece itself stays in the scene.
  set_active(child_of(&piece, 0, "pieces"), false);
  set_active(child_of(&piece, 1, "pieces"), true);
  if (!count_piece(Total_Count, Fill_Image, "Fill_Image")) return;
  if (Count >= 100.0f) show_text(std::string(kSpacedEnd));
}

// --- WheelLoaderSnow.

namespace {
// On these levels the panel stays off until the first heap is touched, when on_trigger_enter shows
// it.
constexpr std::initializer_list<int> kNoPanelAtStartLevels = {0, 11};
// The level whose heaps show the second effect.
constexpr int kSecondSnowEffectLevel = 38;
}  // namespace

void WheelLoaderSnow::bind(core::ClassBuilder<WheelLoaderSnow>& c) {
  using W = WheelLoaderSnow;
  bind_counts(c);
  c.field("Fill_Bar", &W::Fill_Bar)
      .field("Percent_Image", &W::Percent_Image)
      .field("Particles_New", &W::Particles_New)
      .field("Particles_New2", &W::Particles_New2);
  c.method("Particles_False", &W::Particles_False);
}

// The one place that chooses the effect, so the check, the start and the stop all deal with the
// same object on a given level.
core::GameObject* WheelLoaderSnow::effect() const {
  return GlobalScripts::CurrLevelIndex == kSecondSnowEffectLevel ? need(Particles_New2, "Particles_New2")
                                                                 : need(Particles_New, "Particles_New");
}

void WheelLoaderSnow::check_content() const {
  check_display(Total_Count, "Total_Count", Fill_Bar, "Fill_Bar");
  need(Percent_Image, "Percent_Image");
  // Called just for the report that need makes if the level's effect is not set.
  effect();
}

void WheelLoaderSnow::on_start() {
  reset_counts();
  set_active(need(Percent_Image, "Percent_Image"), !level_is_one_of(kNoPanelAtStartLevels));
}

void WheelLoaderSnow::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  set_active(need(Percent_Image, "Percent_Image"), true);
  // Hiding the whole heap also takes its collider away, so it cannot be counted twice.
  other.game_object().set_active(false);
  if (!count_piece(Total_Count, Fill_Bar, "Fill_Bar")) return;
  // Follows the count, so without a valid total the heap disappears but no effect starts.
  set_active(effect(), true);
  // Must come after the line above: the last heap switches the effect on and then off in the same
  // call, which leaves it off.
  if (Count >= 100.0f) Particles_False();
}

void WheelLoaderSnow::Particles_False() { set_active(effect(), false); }

}  // namespace sitework::game
