/*
 * Follows a button press from its trigger to the methods it calls. Presses come directly, by path
 * or label, from the service's queue, or from a scripted finger, and a button that cannot be
 * pressed refuses them. Bindings name a target object, a class and a method as text, so the
 * fixture registers a small recording component and the tests read what reached it. Missing
 * targets and presses that land on nothing show up as logged warnings.
 */
#include "platform/ui/button.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/input_service.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/ui/ui_service.hpp"
#include "platform/ui/ui_tree.hpp"

namespace sitework::ui {
namespace {

using testing::button_object;
using testing::canvas_object;
using testing::ui_object;

// Stands in for a game screen whose methods the buttons name.
class LevelList : public core::Component {
 public:
  std::vector<int> chosen;
  int backs = 0;
  void levels(int n) { chosen.push_back(n); }
  void OnBtnBack() { ++backs; }
  // Bindings find methods by the strings given here, so these must match the names used in the
  // tests. levels receives the argument stored in the binding; OnBtnBack takes none, and the
  // stored argument is not used.
  static void bind(core::ClassBuilder<LevelList>& c) {
    c.method("levels", &LevelList::levels).method("OnBtnBack", &LevelList::OnBtnBack);
  }
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_ui_classes();
    // The name registered here, not the C++ class name, is what a binding's class text must match.
    core::ClassRegistry::instance().add<LevelList>("UiTestLevelList");
    canvas = &canvas_object();
    screen = &core::GameObject::create("Screen");
    list = &screen->add_component<LevelList>();
  }

  core::Engine engine;
  core::GameObject* canvas = nullptr;
  core::GameObject* screen = nullptr;
  LevelList* list = nullptr;
};

TEST_F(ButtonTest, ContentBindingWithAnArgumentReachesAnInactiveTarget) {
  Button& b = button_object("Level3", *canvas, "3");
  b.add_binding({screen, "UiTestLevelList", "levels", 3});
  b.add_binding({screen, "UiTestLevelList", "OnBtnBack", 0});
  int code_clicks = 0;
  b.on_click().add([&] { ++code_clicks; });
  // Neither an inactive target object nor a disabled component stops a binding. Buttons on one
  // screen can therefore call a screen that is currently hidden.
  screen->set_active(false);
  list->set_enabled(false);

  EXPECT_TRUE(b.press());
  EXPECT_EQ(list->chosen, std::vector<int>{3});
  EXPECT_EQ(list->backs, 1);
  EXPECT_EQ(code_clicks, 1);
}

TEST_F(ButtonTest, ObjectSwitchBindingAndBadBindings) {
  core::GameObject& panel = ui_object("RatePanel", canvas);
  Button& close = button_object("Close", *canvas);
  // "GameObject" names the target object itself instead of a component on it. The integer argument
  // 0 reaches SetActive as false, so the press hides the panel.
  close.add_binding({&panel, "GameObject", "SetActive", 0});
  EXPECT_TRUE(close.press());
  EXPECT_FALSE(panel.active_self());

  struct Row {
    const char* name;
    ButtonBinding binding;
    std::string warning;
  };
  // One row for each way a binding can fail to find its method: unknown class, class missing from
  // the object, unknown method, and no object at all. The warnings carry the button's path or the
  // target's name so that bad content can be traced.
  const std::vector<Row> rows = {
      {"no such class", {screen, "LevelLst", "levels", 1}, "Button \"Canvas/Bad\": no class \"LevelLst\""},
      {"class not on the object",
       {&panel, "UiTestLevelList", "levels", 1},
       "Button \"Canvas/Bad\": object \"Canvas/RatePanel\" has no UiTestLevelList component"},
      {"no such method",
       {screen, "UiTestLevelList", "Level", 1},
       "UiTestLevelList has no method \"Level\" on object \"Screen\""},
      {"target gone",
       {nullptr, "UiTestLevelList", "levels", 1},
       "Button \"Canvas/Bad\": the object for UiTestLevelList.levels is missing"},
  };
  Button& bad = button_object("Bad", *canvas);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The same button serves the whole table, so the previous row's binding has to go first. The
    // capture is also new for each row, which keeps an earlier warning from satisfying a later
    // check.
    bad.clear_bindings();
    bad.add_binding(row.binding);
    core::LogCapture capture;
    // The press still counts as done: the result tells whether the button could be pressed, not
    // whether its bindings worked.
    EXPECT_TRUE(bad.press());
    EXPECT_TRUE(capture.contains(row.warning))
        << (capture.texts().empty() ? "nothing logged" : capture.texts().front());
  }
  EXPECT_TRUE(list->chosen.empty());
}

TEST_F(ButtonTest, PressableButtonsAreTheOnesAPersonCouldPress) {
  button_object("Shown", *canvas, "Play");
  core::GameObject& hidden_parent = ui_object("Hidden", canvas);
  button_object("UnderHidden", hidden_parent);
  hidden_parent.set_active(false);
  button_object("Locked", *canvas).set_interactable(false);
  button_object("Disabled", *canvas).set_enabled(false);

  core::GameObject& frozen = ui_object("Frozen", canvas);
  frozen.add_component<CanvasGroup>().set_interactable(false);
  button_object("InFrozen", frozen);
  core::GameObject& see_through = ui_object("SeeThrough", canvas);
  // A group that lets raycasts through blocks its buttons just as a non-interactable one does,
  // because a finger could not hit them.
  see_through.add_component<CanvasGroup>().set_blocks_raycasts(false);
  button_object("InSeeThrough", see_through);
  // A group that ignores its parents lets its own buttons be pressed inside a blocked group.
  core::GameObject& own = ui_object("Own", &frozen);
  own.add_component<CanvasGroup>().set_ignore_parent_groups(true);
  button_object("InOwn", own);
  // Faded out is still pressable: the rule is about groups that block, not about alpha.
  core::GameObject& faded = ui_object("Faded", canvas);
  faded.add_component<CanvasGroup>().set_alpha(0.0f);
  button_object("InFaded", faded);

  core::GameObject& off_canvas = canvas_object("OffCanvas");
  // A button also needs an enabled canvas above it. This one's canvas is switched off, and the
  // next button hangs under an object without a canvas.
  off_canvas.get_component<Canvas>()->set_enabled(false);
  button_object("OnOffCanvas", off_canvas);
  button_object("NoCanvas", core::GameObject::create("World"));

  std::vector<std::string> paths;
  for (const ButtonView& b : pressable_buttons(engine)) paths.push_back(b.path + " = " + b.label);
  // The order is that of the hierarchy, with InOwn listed where its parent Frozen stands. Buttons
  // created without a label text appear here with their own name as label.
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Shown = Play", "Canvas/Frozen/Own/InOwn = InOwn",
                                             "Canvas/Faded/InFaded = InFaded"}));

  Button* locked = canvas->find_child("Locked")->get_component<Button>();
  // press() applies the interactable check itself, so a caller holding the button directly cannot
  // get around it. The lookups by path refuse locked and hidden buttons in the same way.
  EXPECT_FALSE(locked->press());
  EXPECT_FALSE(press_by_path(engine, "Canvas/Locked"));
  EXPECT_FALSE(press_by_path(engine, "Canvas/Hidden/UnderHidden"));
  EXPECT_TRUE(press_by_label(engine, "Play"));
  EXPECT_TRUE(press_by_path(engine, "Canvas/Frozen/Own/InOwn"));
}

TEST_F(ButtonTest, QueuedPressesArriveInTheNextFrameToTheButtonPressableThen) {
  Button& b = button_object("Back", *canvas, "<size=60>Back</size>");
  b.add_binding({screen, "UiTestLevelList", "OnBtnBack", 0});
  UiService& ui = UiService::current();
  // The button's text is wrapped in a size tag, yet the plain word matches: labels are compared
  // without their markup.
  ui.queue_press_label("Back");
  ui.queue_press_path("Canvas/Missing");
  // Queueing calls nothing by itself; the binding runs during the next engine step.
  EXPECT_EQ(list->backs, 0);
  engine.step(20'000);
  EXPECT_EQ(list->backs, 1);

  b.set_interactable(false);
  ui.queue_press_path("Canvas/Back");
  engine.step(20'000);
  EXPECT_EQ(list->backs, 1);

  // Outcomes come in the order the presses were queued: the label press, the missing path and the
  // locked button. A press by label reports the path of the button it found, and failed presses
  // are reported too. The last one carries the number of the second step.
  const std::vector<PressOutcome> outcomes = ui.take_outcomes();
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_TRUE(outcomes[0].pressed);
  EXPECT_EQ(outcomes[0].path, "Canvas/Back");
  EXPECT_FALSE(outcomes[1].pressed);
  EXPECT_FALSE(outcomes[2].pressed);
  EXPECT_EQ(outcomes[2].frame, 2);
}

// A finger from an input script: a tap names the button's path, a touch lands on whatever is drawn
// on top at that point; where nothing can be pressed, nothing happens but a warning.
TEST_F(ButtonTest, TapsAndTouchesPressWhatIsThereAndSayWhenNothingIs) {
  button_object("Play", *canvas, "Play").add_binding({screen, "UiTestLevelList", "levels", 1});
  button_object("Locked", *canvas).set_interactable(false);
  core::GameObject& popup = canvas_object("Popup");
  // Close and Play sit at the same place on two canvases. The higher sorting order puts Close in
  // front for the touch at (960, 540).
  popup.get_component<Canvas>()->set_sorting_order(5);
  button_object("Close", popup).add_binding({screen, "UiTestLevelList", "levels", 2});
  std::string error;
  // The tap on Play names a path, so it gets through although the popup covers the button. The
  // touch gives a point and goes to Close instead. That is why levels receives 1 and then 2.
  auto script = input::parse_input_script(R"({"input": [
      {"at": 0.1, "tap": ["Canvas/Play", "Canvas/Locked", "Canvas/Nowhere"]},
      {"at": 0.2, "touch": [960, 540]}, {"at": 0.3, "touch": [5, 5]}]})",
                                          error);
  ASSERT_TRUE(script) << error;
  input::ScriptedInput finger(std::move(*script));
  engine.service<input::InputService>().set_source(&finger);
  core::LogCapture log;
  // Twenty frames of 0.02 s make 0.4 s, enough to pass the last entry at 0.3 s.
  engine.run_frames(20, 20'000);

  EXPECT_EQ(list->chosen, (std::vector<int>{1, 2}));  // the popup's button is drawn over Play
  // Comparing the whole list also proves that the two successful presses logged nothing.
  EXPECT_EQ(log.texts(),
            (std::vector<std::string>{
                "Input: the tap on \"Canvas/Locked\" did nothing: no button there can be pressed now",
                "Input: the tap on \"Canvas/Nowhere\" did nothing: no button there can be pressed now",
                "Input: the touch at (5, 5) did nothing: no button there can be pressed now"}));
  EXPECT_EQ(log.count(core::LogLevel::Warning), 3);
}

}  // namespace
}  // namespace sitework::ui
