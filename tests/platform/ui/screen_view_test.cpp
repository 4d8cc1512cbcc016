/*
 * Checks what view_screen reports about an interface tree, which labels an overlay pass leaves
 * behind, how fill amounts and slider values are held in range, and how rich text is stripped. The
 * fixture tests build their objects in code on an engine of their own, then read the result back
 * through view_screen or from the components themselves. Overlay labels appear only through
 * engine.step, so that test steps before it looks.
 */
#include "platform/ui/screen_view.hpp"

#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/overlay.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_tree.hpp"

namespace sitework::ui {
namespace {

using testing::button_object;
using testing::canvas_object;
using testing::ui_object;

// Draws one label in every overlay pass while enabled.
class FrameLabel : public core::Component {
 public:
  void on_gui() override { overlay_label({0, 0, 200, 20}, "20.0 ms (50 fps)", {20, {0, 0, 0.5f, 1}}); }
};

class ScreenViewTest : public ::testing::Test {
 protected:
  void SetUp() override { register_ui_classes(); }
  core::Engine engine;
};

TEST_F(ScreenViewTest, ShowsWhatAPersonWouldSee) {
  core::GameObject& canvas = canvas_object();
  core::GameObject& mission = ui_object("MissionPanel", &canvas);
  ui_object("Statement", &mission).add_component<Text>().set_text("Park the truck");
  button_object("Play", mission, "<size=80>PLAY</size>");
  // An inactive panel and a panel faded to alpha 0 must both vanish together with their children,
  // so neither "PAUSED" nor "100" may turn up below.
  core::GameObject& paused = ui_object("PausedPanel", &canvas);
  ui_object("Title", &paused).add_component<Text>().set_text("PAUSED");
  paused.set_active(false);
  core::GameObject& fading = ui_object("Reward", &canvas);
  fading.add_component<CanvasGroup>().set_alpha(0.0f);
  ui_object("Amount", &fading).add_component<Text>().set_text("100");
  ui_object("Empty", &canvas).add_component<Text>();

  const ScreenView view = view_screen(engine);
  // "Empty" still counts as a panel although its text is blank, but it adds no entry to the texts,
  // which is why two are expected.
  EXPECT_EQ(view.panels, (std::vector<std::string>{"Canvas/MissionPanel", "Canvas/Empty"}));
  ASSERT_EQ(view.texts.size(), 2u);
  EXPECT_EQ(view.texts[0].path, "Canvas/MissionPanel/Statement");
  EXPECT_EQ(view.texts[0].text, "Park the truck");
  // The texts keep their tags as written, while the button's label further down has them stripped.
  EXPECT_EQ(view.texts[1].text, "<size=80>PLAY</size>");
  ASSERT_EQ(view.buttons.size(), 1u);
  EXPECT_EQ(view.buttons[0].path, "Canvas/MissionPanel/Play");
  EXPECT_EQ(view.buttons[0].label, "PLAY");
}

TEST_F(ScreenViewTest, OverlayShowsTheLabelsOfTheLastPass) {
  core::GameObject& o = core::GameObject::create("FPS");
  auto& label = o.add_component<FrameLabel>();
  engine.step(20'000);
  ASSERT_EQ(Overlay::current().shown().size(), 1u);
  EXPECT_EQ(view_screen(engine).overlay_labels, std::vector<std::string>{"20.0 ms (50 fps)"});
  EXPECT_EQ(Overlay::current().shown()[0].style.font_size, 20);
  label.set_enabled(false);
  engine.step(20'000);
  EXPECT_TRUE(Overlay::current().shown().empty());
}

TEST_F(ScreenViewTest, FillAmountsAndSliderValuesStayInTheirRange) {
  core::GameObject& canvas = canvas_object();
  Image& fill = ui_object("Fill", &canvas).add_component<Image>();
  Slider& bar = ui_object("Bar", &canvas).add_component<Slider>();
  struct Row {
    float set;
    float want;
  };
  for (const Row& row : {Row{-0.5f, 0.0f}, Row{0.35f, 0.35f}, Row{1.05f, 1.0f}}) {
    SCOPED_TRACE(row.set);
    fill.set_fill_amount(row.set);
    bar.set_value(row.set);
    EXPECT_FLOAT_EQ(fill.fill_amount(), row.want);
    EXPECT_FLOAT_EQ(bar.value(), row.want);
  }
  int changes = 0;
  bar.on_value_changed().add([&](float) { ++changes; });
  // The loop left the bar at 1 (1.05 held to the limit), so setting 1 again is no change and only
  // the move to 0.5 is counted.
  bar.set_value(1.0f);
  bar.set_value(0.5f);
  EXPECT_EQ(changes, 1);
}

TEST(RichText, PlainTextDropsOnlyTheTags) {
  EXPECT_EQ(strip_rich_text("<size=160>45%</size>"), "45%");
  EXPECT_EQ(strip_rich_text("<b>LEVEL</b> <color=#FF0000>5</color>"), "LEVEL 5");
  // Angle brackets with ordinary text between them are no tag and must survive.
  EXPECT_EQ(strip_rich_text("2 < 3 > 1"), "2 < 3 > 1");
}

}  // namespace
}  // namespace sitework::ui
