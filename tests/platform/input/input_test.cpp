/*
 * Checks how held keys, axes and scripted input turn into what game code reads each frame.
 * Requests made on the service show up once the next frame has run, so the tests set something,
 * call frame and then read through TouchInput or EngineInput. For scripts, parse_input_script
 * turns text into an InputScript or an error message, and a ScriptedInput set as the service's
 * source plays it against the frame times. Frames last 0.1 s, so frame n of a test stands at n
 * tenths of a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "platform/core/engine.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"

namespace sitework::input {
namespace {

constexpr std::int64_t kFrameUs = 100'000;  // tenths of a second keep script times easy to read

class Input : public ::testing::Test {
 protected:
  Input() : service(InputService::current()) {}
  void frame() { engine.step(kFrameUs); }

  // Members are initialized in the order of declaration, so the engine exists before the
  // constructor asks for the current service.
  core::Engine engine;
  InputService& service;
};

TEST_F(Input, KeysAreDownForTheFirstFrameAndUpForTheFrameAfter) {
  service.hold_key(Key::PageUp);
  frame();
  EXPECT_TRUE(TouchInput::key(Key::PageUp));
  EXPECT_TRUE(TouchInput::key_down(Key::PageUp));
  frame();
  EXPECT_TRUE(TouchInput::key(Key::PageUp));
  EXPECT_FALSE(TouchInput::key_down(Key::PageUp));
  service.release_key(Key::PageUp);
  frame();
  EXPECT_FALSE(TouchInput::key(Key::PageUp));
  EXPECT_TRUE(TouchInput::key_up(Key::PageUp));

  // A press needs no release: the key is down for one frame and reads as up in the one after.
  service.press_key(Key::R);
  frame();
  EXPECT_TRUE(TouchInput::key_down(Key::R));
  frame();
  EXPECT_FALSE(TouchInput::key(Key::R));
  EXPECT_TRUE(EngineInput::key_up(Key::R));

  service.hold_key(Key::Mouse1);
  frame();
  EXPECT_TRUE(EngineInput::mouse_button(1));
  EXPECT_TRUE(EngineInput::mouse_button_down(1));
  EXPECT_FALSE(EngineInput::mouse_button(0));
}

TEST_F(Input, RawAxesAsHeldOrFromTheKeysAndEasedAxesFollow) {
  service.hold_key(Key::RightArrow);
  frame();
  EXPECT_EQ(TouchInput::axis_raw("Horizontal"), 1.0f);
  EXPECT_NEAR(TouchInput::axis("Horizontal"), 0.3f, 1e-5f);  // 3 per second for 0.1 s
  frame();
  frame();
  frame();
  // Four frames at 0.3 each would make 1.2; the eased value stops at the raw value of 1.
  EXPECT_EQ(TouchInput::axis("Horizontal"), 1.0f);
  service.release_key(Key::RightArrow);
  // Easing from 1 at 0.3 per frame would still read 0.7 after this frame. As the direction is
  // reversed, the value restarts from zero and reads -0.3.
  service.hold_axis("Horizontal", -1.0f);  // held directly, the other way: through zero at once
  frame();
  EXPECT_EQ(TouchInput::axis_raw("Horizontal"), -1.0f);
  EXPECT_NEAR(TouchInput::axis("Horizontal"), -0.3f, 1e-5f);
  service.release_axis("Horizontal");
  frame();
  EXPECT_NEAR(TouchInput::axis("Horizontal"), -0.0f, 1e-5f);

  service.hold_key(Key::Space);
  frame();
  EXPECT_TRUE(TouchInput::button("Jump"));
  EXPECT_TRUE(TouchInput::button_down("Jump"));
  // Unlike the arrow keys, the jump axis is at its full value in the first frame.
  EXPECT_EQ(TouchInput::axis("Jump"), 1.0f);

  // Pads and mouse axes read as held.
  service.hold_axis("Joystick Move X", 0.25f);
  // A value above 1 shows that mouse axes are not clamped, and it must come through without
  // easing.
  service.hold_axis("Mouse X", 3.5f);
  frame();
  EXPECT_EQ(TouchInput::axis("Joystick Move X"), 0.25f);
  EXPECT_EQ(TouchInput::axis_raw("Mouse X"), 3.5f);
  EXPECT_EQ(TouchInput::axis("Mouse Y"), 0.0f);
}

TEST_F(Input, ScriptHoldsPressesAndReleasesAtItsTimes) {
  std::string error;
  // The text contains a // line, so the parser has to accept comments inside the JSON.
  const std::optional<InputScript> script = parse_input_script(R"({
    // the fork goes up for half a second, the truck drives
    "input": [
      {"at": 0.2, "hold": {"Vertical": 1, "Steer": -0.5}},
      {"at": 0.3, "keys": ["PageUp"], "for": 0.5},
      {"at": 0.35, "press": ["R"]},
      {"at": 0.6, "release": ["Vertical"]}
    ]})",
                                                               error);
  ASSERT_TRUE(script) << error;
  ScriptedInput source(*script);
  service.set_source(&source);
  struct Seen {
    float vertical, steer;
    bool page_up, r_down;
  };
  std::vector<Seen> seen;
  for (int i = 0; i < 10; ++i) {  // frames at 0.1 .. 1.0 s
    frame();
    seen.push_back({TouchInput::axis_raw("Vertical"), TouchInput::axis_raw("Steer"),
                    TouchInput::key(Key::PageUp), TouchInput::key_down(Key::R)});
  }
  // Draws one field over all frames as a strip, x for any nonzero value, so a steering of -0.5
  // counts as held.
  const auto column = [&](auto member) {
    std::string out;
    for (const Seen& s : seen) out += (s.*member) ? 'x' : '.';
    return out;
  };
  // An entry takes effect in the first frame at or after its time, and its end is exclusive.
  // Vertical, held at 0.2 and released at 0.6, covers the frames 0.2 to 0.5. PageUp covers 0.3 to
  // 0.7, as 0.3 + 0.5 = 0.8 is already up. The press at 0.35 falls between two frames and is seen
  // at 0.4.
  EXPECT_EQ(column(&Seen::vertical), ".xxxx.....");
  EXPECT_EQ(column(&Seen::steer), ".xxxxxxxxx");
  EXPECT_EQ(column(&Seen::page_up), "..xxxxx...");
  EXPECT_EQ(column(&Seen::r_down), "...x......");
  EXPECT_FLOAT_EQ(seen[3].steer, -0.5f);
  EXPECT_FALSE(source.finished(1.0));  // the steering is never released
}

TEST_F(Input, ScriptFingersComeDownSlideAndLiftEachOnItsOwn) {
  std::string error;
  const std::optional<InputScript> script = parse_input_script(R"({"input": [
      {"at": 0.1, "drag": {"from": [100, 100], "to": [200, 100], "over": 0.2}, "for": 0.4},
      {"at": 0.2, "drag": {"from": [500, 50]}, "for": 0.5},
      {"at": 0.3, "drag": {"from": [10, 10], "to": [10, 90]}, "for": 0.2}]})",
                                                               error);
  ASSERT_TRUE(script) << error;
  ScriptedInput source(*script);
  service.set_source(&source);
  std::vector<std::map<int, core::Vec2>> seen;
  for (int i = 0; i < 7; ++i) {  // frames at 0.1 .. 0.7 s
    frame();
    seen.push_back(service.touches());
  }
  using Touches = std::map<int, core::Vec2>;
  EXPECT_EQ(seen[0], (Touches{{1, {100, 100}}}));  // down where it starts
  // The first finger is halfway through its slide: 0.1 of 0.2 s has passed, so x is 150. Fingers
  // are numbered from 1 as they come down.
  EXPECT_EQ(seen[1], (Touches{{1, {150, 100}}, {2, {500, 50}}}));
  EXPECT_EQ(seen[2], (Touches{{1, {200, 100}}, {2, {500, 50}}, {3, {10, 10}}}));
  EXPECT_EQ(seen[3], (Touches{{1, {200, 100}}, {2, {500, 50}}, {3, {10, 90}}}));  // no slide time: there next
  // The second finger keeps its number 2 after the first has lifted, so a touch can be followed by
  // its id.
  EXPECT_EQ(seen[4], (Touches{{2, {500, 50}}}));  // the first and the third lifted at 0.5 s
  EXPECT_EQ(seen[5], (Touches{{2, {500, 50}}}));
  // The second finger came down at 0.2 for 0.5 s and is gone at 0.7, which also finishes the
  // script.
  EXPECT_EQ(seen[6], Touches{});
  EXPECT_TRUE(source.finished(0.7));
}

TEST_F(Input, ScriptFaultsNameTheLineAndEntry) {
  struct Row {
    const char* text;
    const char* error;
  };
  // Messages are compared word for word. Entries are counted from 1, and the line is the one where
  // the entry begins. The row with the comment before its second entry and the row with brackets
  // inside a string make sure that neither upsets this counting. The value 1e300 is a valid JSON
  // number but far beyond the range of a float, so it is refused as a pixel position.
  const Row rows[] = {
      {"{\"input\": [\n  {\"at\": 1, \"hold\": {\"Vertical\": 1}},\n  {\"at\": 2, \"keys\": [\"PgUp\"]}\n]}",
       "line 3, entry 2: unknown key \"PgUp\" in \"keys\""},
      {"{\"input\": [\n  {\"hold\": {\"Vertical\": 1}}\n]}", "line 2, entry 1: has no \"at\" time"},
      {"{\"input\": [{\"at\": -1, \"press\": [\"R\"]}]}",
       "line 1, entry 1: \"at\" must be a number of seconds, 0 or more"},
      {"{\"input\": [{\"at\": 1, \"press\": [\"R\"], \"for\": 0}]}",
       "line 1, entry 1: \"for\" must be a number of seconds above 0"},
      {"{\"input\": [{\"at\": 1, \"hold\": {\"Vertical\": \"full\"}}]}",
       "line 1, entry 1: axis \"Vertical\" must be held at a number"},
      {"{\"input\": [{\"at\": 1, \"tap\": \"Start\"}]}",
       "line 1, entry 1: \"tap\" must be a list of button paths"},
      {"{\"input\": [{\"at\": 1, \"touch\": [1]}]}",
       "line 1, entry 1: \"touch\" must be a screen point [x, y] in pixels"},
      {"{\"input\": [{\"at\": 1, \"swipe\": 1}]}", "line 1, entry 1: unknown field \"swipe\""},
      {"{\"input\": [{\"at\": 1}]}",
       "line 1, entry 1: holds, presses, releases, taps, touches and drags nothing"},
      {"{\"input\": [{\"at\": 1, \"drag\": {\"to\": [1, 2]}, \"for\": 1}]}",
       "line 1, entry 1: \"drag\" must say where the finger comes down: {\"from\": [x, y], \"to\": [x, y]}"},
      {"{\"input\": [{\"at\": 1, \"drag\": {\"from\": [1, 2], \"to\": [1e300, 2]}, \"for\": 1}]}",
       "line 1, entry 1: \"drag\" \"to\" must be a screen point [x, y] in pixels"},
      {"{\"input\": [{\"at\": 1, \"drag\": {\"from\": [1, 2], \"over\": -1}, \"for\": 1}]}",
       "line 1, entry 1: \"drag\" \"over\" must be a number of seconds, 0 or more"},
      {"{\"input\": [{\"at\": 1, \"drag\": {\"from\": [1, 2], \"for\": 3}}]}",
       "line 1, entry 1: unknown field \"for\" in \"drag\""},
      {"{\"input\": [\n{\"at\": 2, \"press\": [\"R\"]},\n/* later */ {\"at\": 1, \"press\": [\"R\"]}]}",
       "line 3, entry 2: \"at\" 1 comes before the entry above it (2)"},
      {"{\"input\": [{\"at\": \"{[\", \"press\": [\"R\"]}]}",
       "line 1, entry 1: \"at\" must be a number of seconds, 0 or more"},
      {"{\"steps\": []}", "line 1: a script is an object with an \"input\" list"},
      {"{\"input\": [], \"speed\": 2}", "unknown field \"speed\" at the top of the script"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::string error;
    EXPECT_FALSE(parse_input_script(row.text, error));
    EXPECT_EQ(error, row.error);
  }
  std::string error;
  EXPECT_FALSE(parse_input_script("{\"input\": [\n  {\"at\": 1,,}\n]}", error));
  // Column 12 is the second comma, counting the two leading spaces. rfind with position 0 tests
  // for a prefix, so the wording after "syntax error" is left open.
  EXPECT_EQ(error.rfind("line 2, column 12: syntax error", 0), 0u) << error;
}

}  // namespace
}  // namespace sitework::input
