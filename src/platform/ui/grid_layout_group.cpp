/*
 * Places the active children of an object in a grid of equal cells and can size the object to fit
 * them. active_children() counts the cells and grid_shape() turns the count into columns and rows;
 * preferred_size() and arrange() both start from these, so size and placement agree. The padding
 * is read as left, right, top and bottom in x, y, z and w.
 */
#include "platform/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sitework::ui {

void GridLayoutGroup::bind(core::ClassBuilder<GridLayoutGroup>& c) {
  c.field("cell_size", &GridLayoutGroup::cell_size_)
      .field("spacing", &GridLayoutGroup::spacing_)
      .field("padding", &GridLayoutGroup::padding_)
      .field("start_axis", &GridLayoutGroup::start_axis_)
      .field("constraint", &GridLayoutGroup::constraint_)
      .field("constraint_count", &GridLayoutGroup::constraint_count_);
}

void ContentSizeFitter::bind(core::ClassBuilder<ContentSizeFitter>& c) {
  c.field("horizontal_fit", &ContentSizeFitter::horizontal_fit_)
      .field("vertical_fit", &ContentSizeFitter::vertical_fit_);
}

std::span<const core::EnumName> enum_names(GridAxis) {
  static constexpr core::EnumName kNames[] = {{"Horizontal", 0}, {"Vertical", 1}};
  return kNames;
}
std::span<const core::EnumName> enum_names(GridConstraint) {
  static constexpr core::EnumName kNames[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
  return kNames;
}
std::span<const core::EnumName> enum_names(FitMode) {
  static constexpr core::EnumName kNames[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
  return kNames;
}

// Must count just the children that arrange() places, or the shape would not fit them.
int GridLayoutGroup::active_children() const {
  int n = 0;
  for (const auto& child : game_object().children())
    if (child->active_self() && rect_transform_of(*child)) ++n;
  return n;
}

core::Vec2 GridLayoutGroup::grid_shape(int cells) const {
  // At least 1, as it is used as a divisor.
  const int count = std::max(constraint_count_, 1);
  int columns = 1;
  switch (constraint_) {
    case GridConstraint::FixedColumnCount: columns = count; break;
    // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
    case GridConstraint::FixedRowCount: columns = std::max(1, (cells + count - 1) / count); break;
    case GridConstraint::Flexible: {
      const RectTransform* rt = rect_transform_of(game_object());
      const float width = rt ? rt->size().x : 0.0f;
      // One spacing is added because n cells have only n - 1 gaps. With a width of 320, padding of
      // 10 on both sides, cells of 90 and spacing of 10, this gives 310 / 100, so 3 columns. The
      // small term below keeps an exact fit from losing a column to rounding.
      const float available = width - padding_.x - padding_.y + spacing_.x;
      columns = std::max(1, static_cast<int>(std::floor(available / (cell_size_.x + spacing_.x) + 1e-3f)));
      break;
    }
  }
  if (constraint_ == GridConstraint::FixedRowCount) {
    // The rows stay at the set count even with fewer cells, so 2 cells in 3 fixed rows still take
    // the height of 3.
    const int rows = count;
    return {static_cast<float>(columns), static_cast<float>(rows)};
  }
  const int rows = std::max(1, (cells + columns - 1) / columns);
  return {static_cast<float>(columns), static_cast<float>(rows)};
}

core::Vec2 GridLayoutGroup::preferred_size() const {
  const int cells = active_children();
  const core::Vec2 shape = grid_shape(cells);
  // The shape is never below 1 by 1, so an empty grid is handled apart and takes only its padding.
  const core::Vec2 used = cells == 0 ? core::Vec2(0.0f) : shape * cell_size_ + (shape - 1.0f) * spacing_;
  return {padding_.x + padding_.y + used.x, padding_.z + padding_.w + used.y};
}

void GridLayoutGroup::arrange() {
  const int cells = active_children();
  const core::Vec2 shape = grid_shape(cells);
  const int columns = static_cast<int>(shape.x);
  const int rows = static_cast<int>(shape.y);
  int i = 0;
  for (const auto& child : game_object().children()) {
    RectTransform* rt = rect_transform_of(*child);
    if (!child->active_self() || !rt) continue;
    // Horizontal fills row by row, vertical column by column: with 3 columns, cell 4 is in column
    // 1 of row 1.
    const int column = start_axis_ == GridAxis::Horizontal ? i % columns : i / rows;
    const int row = start_axis_ == GridAxis::Horizontal ? i / columns : i % rows;
    ++i;
    // Cells are counted from the upper-left corner of the grid's rectangle.
    const core::Vec2 corner(padding_.x + static_cast<float>(column) * (cell_size_.x + spacing_.x),
                            -(padding_.z + static_cast<float>(row) * (cell_size_.y + spacing_.y)));
    const core::Vec2 pivot = rt->pivot();
    // The position is that of the child's pivot, with y pointing up: a cell of 100 by 50 at corner
    // (0, 0) with a centred pivot goes to (50, -25).
    const core::Vec2 anchored(corner.x + pivot.x * cell_size_.x, corner.y - (1.0f - pivot.y) * cell_size_.y);
    rt->set_by_layout(core::Vec2(0.0f, 1.0f), core::Vec2(0.0f, 1.0f), cell_size_, anchored);
  }
}

void GridLayoutGroup::on_create() { sync_rect_transform(game_object()); }

void ContentSizeFitter::fit() {
  RectTransform* rt = rect_transform_of(game_object());
  const GridLayoutGroup* grid = game_object().get_component<GridLayoutGroup>();
  if (!rt || !grid || !grid->is_active_and_enabled()) return;
  // With a flexible grid, the wanted width follows from the columns that fit the current width.
  const core::Vec2 wanted = grid->preferred_size();
  core::Vec2 size = rt->size();
  // MinSize and PreferredSize have the same effect here: both take the grid's preferred size.
  if (horizontal_fit_ != FitMode::Unconstrained) size.x = wanted.x;
  if (vertical_fit_ != FitMode::Unconstrained) size.y = wanted.y;
  if (size != rt->size()) rt->set_size(size);
}

}  // namespace sitework::ui
