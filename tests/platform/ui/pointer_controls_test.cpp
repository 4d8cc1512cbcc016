// On-screen joysticks and hold keys worked the way a finger works them: down, held, moved, lifted.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/hold_key.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_service.hpp"
#include "platform/ui/ui_tree.hpp"
#include "platform/ui/virtual_joystick.hpp"

namespace sitework::ui {
namespace {

using input::InputService;
using input::Key;
using input::TouchInput;
using testing::canvas_object;
using testing::ui_object;

// Puts controls on one canvas, moves numbered fingers through the input service and reads the
// results from TouchInput. A touch keeps its id from down to lift, and reusing an id without
// lifting it means the same finger has moved.
class PointerControls : public ::testing::Test {
 protected:
  PointerControls() {
    register_ui_classes();
    canvas = &canvas_object();
  }

  // Each control is 200 by 200 and so reaches 100 pixels from its centre. The tests choose their
  // offsets to fall inside or outside that. Without a parent the control goes straight onto the
  // fixture's canvas.
  template <class C, class Setup>
  C& control(const char* name, core::Vec2 at, Setup&& setup, core::GameObject* parent = nullptr) {
    core::GameObject& o = ui_object(name, parent ? parent : canvas);
    RectTransform& rt = *rect_transform_of(o);
    rt.set_anchored_position(at);
    rt.set_size({200.0f, 200.0f});
    return o.add_component<C>(std::forward<Setup>(setup));
  }
  VirtualJoystick& stick(const char* name, core::Vec2 at, const char* x, const char* y) {
    return control<VirtualJoystick>(name, at, [&](VirtualJoystick& j) { j.set_axes(x, y); });
  }
  HoldKey& key(const char* name, core::Vec2 at, Key k, core::GameObject* parent = nullptr) {
    return control<HoldKey>(
        name, at, [&](HoldKey& h) { h.set_key(k); }, parent);
  }

  // A finger: down (or moved) at a point, then one frame.
  void finger(int id, core::Vec2 at) {
    // This call just records where the finger is; the controls react during the step that follows.
    // A test that needs two fingers in the same frame calls hold_touch itself for the first one.
    input().hold_touch(id, at);
    frame();
  }
  void lift(int id) {
    input().lift_touch(id);
    frame();
  }
  void frame() { engine.step(20'000); }
  static InputService& input() { return InputService::current(); }
  static core::Vec2 centre(const PointerControl& c) { return c.screen_rect().center(); }
  static core::Vec2 axes(const char* x, const char* y) {
    return {TouchInput::axis_raw(x), TouchInput::axis_raw(y)};
  }

  core::Engine engine;
  core::GameObject* canvas = nullptr;
};

TEST_F(PointerControls, AJoystickWritesItsAxesWhileHeldAndLetsGoWhenLifted) {
  VirtualJoystick& j = stick("Stick", {-600, -300}, "Joystick Move X", "Joystick Move Y");
  frame();
  const core::Vec2 c = centre(j);
  struct Step {
    core::Vec2 offset;
    core::Vec2 axes;
  };
  // The range is 100 pixels each way; beyond it the value stays on the unit circle.
  const Step steps[] = {{{0, 0}, {0, 0}},
                        {{50, 0}, {0.5f, 0}},
                        {{0, -25}, {0, -0.25f}},
                        {{300, 0}, {1, 0}},
                        {{-60, 80}, {-0.6f, 0.8f}},
                        {{300, 400}, {0.6f, 0.8f}},
                        {{-500, -500}, {-0.70710677f, -0.70710677f}}};
  // The same finger makes all these moves, so the stick has to keep hold of it far outside its
  // rectangle. (-60, 80) is exactly 100 long and is taken as it is, while (300, 400) is 500 long
  // and shrinks to (0.6, 0.8), keeping its direction.
  for (const Step& s : steps) {
    finger(1, c + s.offset);
    const core::Vec2 got = axes("Joystick Move X", "Joystick Move Y");
    EXPECT_NEAR(got.x, s.axes.x, 1e-5f) << s.offset.x << "," << s.offset.y;
    EXPECT_NEAR(got.y, s.axes.y, 1e-5f) << s.offset.x << "," << s.offset.y;
    EXPECT_TRUE(j.held());
  }
  lift(1);
  // Lifting sets both axes back to 0 rather than leaving the last value in place.
  EXPECT_EQ(axes("Joystick Move X", "Joystick Move Y"), core::Vec2(0.0f));
  EXPECT_FALSE(j.held());
  EXPECT_EQ(input().touches().size(), 0u);
}

TEST_F(PointerControls, AOneAxisStickLeavesTheOtherAxisToTheOtherSources) {
  stick("Boom", {0, 0}, "Horizontal", "");
  frame();
  input().hold_axis("Vertical", 0.5f);
  // The finger is also 90 above the centre, but this stick writes one axis. Horizontal becomes -40
  // / 100, and Vertical keeps the 0.5 held from elsewhere.
  finger(1, centre(*canvas->child(0).get_component<VirtualJoystick>()) + core::Vec2(-40, 90));
  EXPECT_NEAR(TouchInput::axis_raw("Horizontal"), -0.4f, 1e-5f);
  EXPECT_EQ(TouchInput::axis_raw("Vertical"), 0.5f);
  lift(1);
  EXPECT_EQ(TouchInput::axis_raw("Horizontal"), 0.0f);
}

TEST_F(PointerControls, AHoldKeyStaysDownUntilItsFingerIsLiftedWhereverItMoved) {
  HoldKey& up = key("Raise", {400, 0}, Key::PageUp);
  frame();
  finger(7, centre(up));
  EXPECT_TRUE(TouchInput::key(Key::PageUp));
  // key_down is true in the frame of the press alone. The loop below begins with an unmoved finger
  // and already expects it to be false.
  EXPECT_TRUE(TouchInput::key_down(Key::PageUp));
  // The last point is 900 pixels away, far off the control. The key belongs to the finger that
  // pressed it, not to the place where the finger is now.
  for (const core::Vec2 away : {core::Vec2(0, 0), core::Vec2(500, 300), core::Vec2(-900, 0)}) {
    finger(7, centre(up) + away);
    EXPECT_TRUE(TouchInput::key(Key::PageUp)) << away.x;
    EXPECT_FALSE(TouchInput::key_down(Key::PageUp));
  }
  lift(7);
  EXPECT_FALSE(TouchInput::key(Key::PageUp));
  EXPECT_TRUE(TouchInput::key_up(Key::PageUp));
}

TEST_F(PointerControls, AnInputScriptsFingersWorkAStickAndAKeyAtOnce) {
  VirtualJoystick& j = stick("Stick", {-600, -300}, "Mouse X", "Mouse Y");
  HoldKey& up = key("Raise", {400, 0}, Key::PageUp);
  frame();
  const core::Vec2 c = centre(j);
  const core::Vec2 k = centre(up);
  std::string error;
  // Doubled braces are literal ones in fmt, leaving single pairs for the coordinates. The first
  // drag moves from the stick's centre to 100 pixels below it in 0.1 s and then stays until 0.4 s
  // have passed. The second has no end point and simply rests on the key.
  const auto script = input::parse_input_script(fmt::format(R"({{"input": [
        {{"at": 0.1, "drag": {{"from": [{}, {}], "to": [{}, {}], "over": 0.1}}, "for": 0.4}},
        {{"at": 0.2, "drag": {{"from": [{}, {}]}}, "for": 0.2}}]}})",
                                                            c.x, c.y, c.x, c.y - 100, k.x, k.y),
                                                error);
  ASSERT_TRUE(script) << error;
  input::ScriptedInput source(*script);
  input().set_source(&source);
  std::string stick_down, key_down;
  // The setup frame has already used 0.02 s, so pass i of the loop stands at 0.04 + 0.02 * i
  // seconds. The touch at 0.1 s therefore falls on index 3 and the one at 0.2 s on index 8.
  for (int i = 0; i < 30; ++i) {  // 0.04 .. 0.6 s
    frame();
    // An x marks a stick pulled fully down, a tilde one that is held but not there yet, and a dot
    // one that is free. The tilde separates the moment of touching from the end of the pull.
    stick_down += axes("Mouse X", "Mouse Y").y < -0.99f ? 'x' : (j.held() ? '~' : '.');
    key_down += TouchInput::key(Key::PageUp) ? 'x' : '.';
  }
  // Frames from 0.04 s: the stick is touched at 0.1 s, pulled all the way down by 0.2 s and let go
  // at 0.5 s; the key is held from 0.2 s to 0.4 s.
  EXPECT_EQ(stick_down, "...~~~~~xxxxxxxxxxxxxxx.......");
  EXPECT_EQ(key_down, "........xxxxxxxxxx............");
  // The service was given the address of a local variable, so the pointer is taken back before
  // that variable goes out of scope.
  input().set_source(nullptr);
}

TEST_F(PointerControls, AKeyHiddenUnderTheFingerLetsGoAndDoesNotComeBackWithoutANewTouch) {
  core::GameObject& panel = ui_object("Fork_Keys", canvas);
  HoldKey& down = key("Lower", {-400, 0}, Key::PageDown, &panel);
  frame();
  finger(1, centre(down));
  EXPECT_TRUE(TouchInput::key(Key::PageDown));
  // Hiding the parent is enough to release the key, although the finger has not been lifted.
  panel.set_active(false);
  frame();
  EXPECT_FALSE(TouchInput::key(Key::PageDown));
  panel.set_active(true);
  frame();
  frame();
  EXPECT_FALSE(TouchInput::key(Key::PageDown)) << "the same finger is still down: no new touch";
  lift(1);
  // A new finger presses the key again, which shows that the control itself still works after
  // being hidden.
  finger(2, centre(down));
  EXPECT_TRUE(TouchInput::key(Key::PageDown));
}

TEST_F(PointerControls, TwoFingersOnTwoKeysOfOneKeyHoldItUntilBothAreLifted) {
  HoldKey& a = key("Lower1", {-400, 0}, Key::PageDown);
  HoldKey& b = key("Lower2", {-100, 0}, Key::PageDown);
  frame();
  // No step is run here, so both fingers come down in the same frame.
  input().hold_touch(1, centre(a));
  finger(2, centre(b));
  EXPECT_TRUE(a.held() && b.held());
  // The key stays down as long as one of its controls is held, so releasing the first must not
  // clear it for the second.
  lift(1);
  EXPECT_TRUE(TouchInput::key(Key::PageDown));
  lift(2);
  EXPECT_FALSE(TouchInput::key(Key::PageDown));
}

TEST_F(PointerControls, AFingerGoesToTheTopmostControlAndOneThatMissedStaysMissed) {
  HoldKey& under = key("Under", {0, 0}, Key::PageUp);
  core::GameObject& top_canvas = canvas_object("Top");
  top_canvas.get_component<Canvas>()->set_sorting_order(5);
  HoldKey& over = key("Over", {0, 0}, Key::PageDown, &top_canvas);
  HoldKey& later = key("Later", {0, 0}, Key::Home);  // drawn over "Under" on the same canvas
  frame();
  // Three controls share this point. The canvas with the higher sorting order wins, although
  // "Later" was created last.
  finger(1, centre(under));
  EXPECT_TRUE(over.held());
  EXPECT_FALSE(under.held() || later.held());
  lift(1);
  top_canvas.set_active(false);
  // Finger 1 was lifted, so this is a fresh touch. With the top canvas gone it goes to "Later",
  // which is drawn last on the remaining canvas.
  finger(1, centre(under));
  EXPECT_TRUE(later.held());
  lift(1);

  // 400 above the centre is well past the 100 pixels a control reaches. What a finger hits is
  // settled when it comes down, so sliding onto the key afterwards does not press it.
  finger(3, centre(under) + core::Vec2(0, 400));  // on nothing
  finger(3, centre(under));                       // slides onto a key: still nothing
  EXPECT_FALSE(TouchInput::key(Key::Home));
  under.set_interactable(false);
  later.set_interactable(false);
  // Finger 3 is still down, so a new id is needed for a new touch. Both controls left at this
  // point are non-interactable, and neither takes it.
  finger(4, centre(under));
  EXPECT_FALSE(TouchInput::key(Key::PageUp) || TouchInput::key(Key::Home)) << "no usable key there";
}

}  // namespace
}  // namespace sitework::ui
