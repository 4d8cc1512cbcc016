/*
 * Checks where rectangles, grids and scrolled content end up on a screen of 1000 by 500 pixels.
 * The origin is the lower-left corner and y grows upward, so the canvas centre is (500, 250), from
 * which most expected numbers follow. Tests set anchors, pivots or layout components, run a layout
 * pass where components have to place children, and read world positions back.
 */
#include "platform/ui/layout.hpp"

#include <gtest/gtest.h>

#include "platform/render/screen_size.hpp"
#include "platform/ui/grid_layout_group.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/ui_tree.hpp"

namespace sitework::ui {
namespace {

using testing::canvas_object;
using testing::ui_object;

// Leaves z out of the comparison. The tolerance of a thousandth of a pixel absorbs float rounding.
void expect_xy(const core::Vec3& got, float x, float y) {
  EXPECT_NEAR(got.x, x, 1e-3f);
  EXPECT_NEAR(got.y, y, 1e-3f);
}

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_ui_classes();
    // The screen size is set before the canvas is created; the expected positions in the tests
    // rest on these two numbers.
    engine.service<render::ScreenSize>().set(1000, 500);
    canvas = &canvas_object();
  }
  core::Engine engine;
  core::GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, ScreenCanvasPlacesRectanglesInScreenPixels) {
  const RectTransform& root = *rect_transform_of(*canvas);
  expect_xy(root.position(), 500.0f, 250.0f);
  EXPECT_EQ(root.size(), core::Vec2(1000.0f, 500.0f));

  struct Row {
    const char* name;
    core::Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
    core::Vec2 want_centre, want_size;
  };
  // In the third row the anchor is the corner (1000, 500), the offset puts the pivot at (990,
  // 490), and the rectangle extends 100 left and 50 down from it, so its centre is (940, 465). In
  // the last row the anchors span the whole canvas and size_delta is added to that span: 1000 - 40
  // by 500 - 40.
  const std::vector<Row> rows = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {510, 270}, {100, 50}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {50, 25}, {100, 50}},
      {"upper-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {940, 465}, {100, 50}},
      {"stretched, inset by 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {500, 250}, {960, 460}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    core::GameObject& o = ui_object(row.name, canvas);
    RectTransform& rt = *rect_transform_of(o);
    rt.set_by_layout(row.anchor_min, row.anchor_max, row.size_delta, row.anchored);
    // Setting the pivot afterwards keeps the anchored position and size, so the rectangle itself
    // shifts around its pivot.
    rt.set_pivot(row.pivot);
    EXPECT_EQ(rt.size(), row.want_size);
    const std::array<core::Vec3, 4> c = rt.world_corners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre whatever the pivot is.
    expect_xy((c[0] + c[2]) * 0.5f, row.want_centre.x, row.want_centre.y);
  }
}

TEST_F(LayoutTest, MovesThroughThePlainTransformBecomeTheAnchoredPosition) {
  core::GameObject& panel = ui_object("Panel", canvas);
  core::GameObject& icon = ui_object("Icon", &panel);
  RectTransform& rt = *rect_transform_of(icon);
  rt.set_anchored_position({5, 5});
  rt.set_position({100, 100, 0});  // a screen point
  // The panel's centre is at (500, 250), so the point (100, 100) is (-400, -150) from it. The move
  // replaces the earlier (5, 5), and the layout pass below must not bring that back.
  EXPECT_EQ(rt.anchored_position(), core::Vec2(-400, -150));
  force_update_canvases();
  expect_xy(rt.position(), 100, 100);

  // A new parent keeps the world position; the anchored position is then set under it.
  core::GameObject& slot = ui_object("Slot", canvas);
  rect_transform_of(slot)->set_anchored_position({200, 0});
  rt.set_parent(&slot.transform());
  expect_xy(rt.position(), 100, 100);
  rt.set_anchored_position({0, 0});
  // Slot sits 200 to the right of the canvas centre, at (700, 250), and a zero offset puts the
  // icon exactly there.
  expect_xy(rt.position(), 700, 250);
}

TEST_F(LayoutTest, GridPlacesActiveChildrenRowByRowAndFitsItsContent) {
  core::GameObject& content = ui_object("Content", canvas);
  auto& grid = content.add_component<GridLayoutGroup>();
  grid.set_cell_size({100, 50});
  grid.set_spacing({10, 10});
  grid.set_constraint(GridConstraint::FixedColumnCount, 2);
  content.add_component<ContentSizeFitter>();
  for (int i = 0; i < 5; ++i) ui_object("Cell" + std::to_string(i), &content);
  // An inactive child takes no slot. Four cells remain, making two rows of two: 2 * 100 + 10 wide
  // and 2 * 50 + 10 high.
  content.find_child("Cell1")->set_active(false);
  RectTransform& box = *rect_transform_of(content);
  // With the pivot in the upper-left corner, the local origin is that corner even after the fitter
  // has resized the box, so cells can be measured from it.
  box.set_pivot({0, 1});
  force_update_canvases();

  EXPECT_EQ(grid.preferred_size(), core::Vec2(210, 110));
  const core::Vec3 top_left = box.transform_point({0, 0, 0});
  const auto at = [&](const char* name) {
    return rect_transform_of(*content.find_child(name))->position() - top_left;
  };
  // Positions are cell centres, with y negative going down. The second column is at 100 + 10 + 50
  // = 160 and the second row at -(50 + 10 + 25) = -85. Cell2 moves up into the place Cell1 would
  // have had.
  expect_xy(at("Cell0"), 50, -25);
  expect_xy(at("Cell2"), 160, -25);
  expect_xy(at("Cell3"), 50, -85);
  expect_xy(at("Cell4"), 160, -85);
}

TEST_F(LayoutTest, ScrollViewNormalizedPositionMovesTheContent) {
  core::GameObject& view = ui_object("Scroll View", canvas);
  rect_transform_of(view)->set_size_delta({200, 100});
  core::GameObject& content = ui_object("Content", &view);
  RectTransform& c = *rect_transform_of(content);
  c.set_size_delta({1000, 100});
  auto& scroll = view.add_component<ScrollRect>();
  scroll.set_content(&c);

  // The content is 800 wider than the view, so its centre travels from 400 right of the view's
  // centre, with left edges aligned, to 400 left of it.
  scroll.set_horizontal_normalized_position(0.0f);
  EXPECT_NEAR(c.anchored_position().x, 400.0f, 1e-3f);
  scroll.set_horizontal_normalized_position(1.0f);
  EXPECT_NEAR(c.anchored_position().x, -400.0f, 1e-3f);
  scroll.set_horizontal_normalized_position(0.25f);
  EXPECT_NEAR(scroll.horizontal_normalized_position(), 0.25f, 1e-4f);
  // Values beyond the range are clamped, so 3 reads back as 1.
  scroll.set_horizontal_normalized_position(3.0f);
  EXPECT_NEAR(scroll.horizontal_normalized_position(), 1.0f, 1e-4f);
  // Content no taller than the view does not scroll.
  EXPECT_FLOAT_EQ(scroll.vertical_normalized_position(), 0.0f);
}

}  // namespace
}  // namespace sitework::ui
