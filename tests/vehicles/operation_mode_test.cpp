// The excavator's operation level in the shipped gameplay scene: the level setup starts the two
// rigs, and fingers on the on-screen sticks turn the excavator's joints through the virtual axes.
#include <gtest/gtest.h>

#include "flow/construction_manager.hpp"
#include "flow/global_scripts.hpp"
#include "game/registration.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_service.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/virtual_joystick.hpp"
#include "vehicles/excavator_rigs.hpp"

namespace sitework::game {
namespace {

using core::GameObject;

// The fixture loads the gameplay scene at the excavator's level through the real content and scene
// services, and a test then adds the rigs, runs frames and moves fingers. Nothing is stubbed, so
// the joint angles come from the same input path the level uses.
class OperationMode : public ::testing::Test {
 protected:
  // gtest's ASSERT macros can't be used in a constructor, so these checks record a failure and
  // carry on. That is why the build list is tested again before it is dereferenced.
  OperationMode() {
    register_all_classes();
    auto& content = engine_.service<scene::Content>();
    content.set_root(SITEWORK_CONTENT_DIR);
    scene::ContentErrors errors;
    auto list = scene::BuildList::read(content, errors);
    EXPECT_TRUE(list.has_value());
    if (list) engine_.service<scene::SceneManager>().set_build_list(*list);
    // Chosen before the load, so the scene's level setup finds this level already selected.
    GlobalScripts::CurrLevelIndex = 5;
    EXPECT_TRUE(engine_.service<scene::SceneManager>().load("GamePlay"));
  }
  // The index is static and outlives the fixture; left at 5 it would leak into later tests in the
  // same process.
  ~OperationMode() override { GlobalScripts::CurrLevelIndex = 0; }

  ConstructionManager& cm() { return *ConstructionManager::instance; }
  GameObject& part(const char* path) { return *cm().Excavator->find_child(path); }

  // The rigs as the excavator's content gives them, on the object the level setup switches on.
  void give_the_excavator_its_rigs() {
    GameObject& holder = *cm().ExcavatorObjs.at(2);
    std::vector<core::Ref<GameObject>> sounds;
    // Both rigs get this one list, so they share the same three sources.
    for (const char* name : {"Idle_Sound", "Release_Sound", "Hydraulic_Sound"}) {
      GameObject& s = GameObject::create(name, &holder.transform());
      s.add_component<audio::AudioSource>();
      sounds.emplace_back(s);
    }
    // m_Target is left unset and the rig disabled on purpose: the test later expects the setup to
    // have filled the one and switched on the other.
    holder.add_component<FreeLookCam2>([&](FreeLookCam2& r) {
      r.Target2 = &part("Excavtor_Body/Excavator_Main_Handler").transform();
      r.Audios = sounds;
      r.m_TiltMin = 20.0f;
      r.m_TiltMax = 20.0f;
      r.set_enabled(false);
    });
    holder.add_component<FreeLookCam1>([&](FreeLookCam1& r) {
      r.m_Target = &part("Excavtor_Body/Excavator_Main_Handler/Excavator_Handler").transform();
      r.Target2 = &part("Excavtor_Body/Excavator_Main_Handler/Excavator_Bucket").transform();
      r.Audios = sounds;
      r.set_enabled(false);
    });
  }
  ui::VirtualJoystick& stick(GameObject& canvas, const char* name, core::Vec2 at, const char* x,
                             const char* y) {
    GameObject& o = GameObject::create(name, &canvas.transform());
    ui::RectTransform& rt = ui::add_rect_transform(o);
    rt.set_anchored_position(at);
    // Half of 200 is 100, so a finger 100 units from the centre is full deflection and an offset
    // of (80, 60) reads as (0.8, 0.6).
    rt.set_size({200.0f, 200.0f});
    return o.add_component<ui::VirtualJoystick>([&](ui::VirtualJoystick& j) { j.set_axes(x, y); });
  }
  void frames(int n) { engine_.run_frames(n, 20'000); }
  static float yaw(const GameObject& o) { return o.transform().euler_angles().y; }

  // Declared ahead of the engine, so it is built first and destroyed last and spans the engine's
  // whole life.
  core::LogCapture log_;
  core::Engine engine_;
};

TEST_F(OperationMode, TheSetupStartsBothRigsAndTheSticksTurnTheJoints) {
  give_the_excavator_its_rigs();
  frames(1);
  GameObject& holder = *cm().ExcavatorObjs.at(2);
  auto* boom = holder.get_component<FreeLookCam2>();
  auto* arm = holder.get_component<FreeLookCam1>();
  // A fatal check, since the lines below dereference both pointers.
  ASSERT_TRUE(boom && arm);
  EXPECT_TRUE(holder.active_in_hierarchy());
  EXPECT_TRUE(boom->enabled() && arm->enabled());
  EXPECT_EQ(boom->m_Target.get(), &cm().Excavtor_Body->transform());
  EXPECT_EQ(log_.count(core::LogLevel::Error), 0) << "the rigs are all the operation level needs";

  GameObject& canvas = GameObject::create("Operation_Sticks");
  ui::add_rect_transform(canvas);
  canvas.add_component<ui::Canvas>();
  ui::VirtualJoystick& slew = stick(canvas, "Boom_Stick", {-600, -300}, "Mouse X", "Mouse Y");
  ui::VirtualJoystick& bucket = stick(canvas, "Arm_Stick", {600, -300}, "Joystick Move X", "Joystick Move Y");
  frames(1);
  const float body_before = yaw(*cm().Excavtor_Body);
  const float arm_before = arm->m_LookAngle;

  // Two fingers: one pushes the boom stick right and up (0.8, 0.6), the other the arm stick up.
  auto& input = input::InputService::current();
  // The fingers land on the centres for one frame, giving no deflection, so all the turning falls
  // in the ten counted frames.
  input.hold_touch(1, slew.screen_rect().center());
  input.hold_touch(2, bucket.screen_rect().center());
  frames(1);
  input.hold_touch(1, slew.screen_rect().center() + core::Vec2(80, 60));
  input.hold_touch(2, bucket.screen_rect().center() + core::Vec2(0, 100));
  frames(10);
  // 0.8 deflection x 1.5 degrees x 10 frames = 12.
  EXPECT_NEAR(boom->m_LookAngle, body_before + 12.0f, 1e-3f) << "1.5 degrees a frame at full right";
  EXPECT_NEAR(yaw(*cm().Excavtor_Body), body_before + 12.0f, 1e-3f);
  // 0.6 x 1.5 x 10 = 9, negative because up lowers the boom.
  EXPECT_NEAR(boom->m_TiltAngle, -9.0f, 1e-3f) << "up lowers the boom";
  // Full deflection adds 1.5 x 10 = 15, taking the arm from -45 to -30.
  EXPECT_NEAR(arm->m_TiltAngle, -45.0f + 15.0f, 1e-3f);
  // Exact equality holds because this finger never moved sideways.
  EXPECT_EQ(arm->m_LookAngle, arm_before);
  input.lift_touch(1);
  input.lift_touch(2);
  frames(5);
  // A stick still held would have added 5 x 1.2 = 6 degrees more.
  EXPECT_NEAR(boom->m_LookAngle, body_before + 12.0f, 1e-3f) << "let go, the boom stays";
}

}  // namespace
}  // namespace sitework::game
