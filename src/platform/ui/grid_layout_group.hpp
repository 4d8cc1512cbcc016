#pragma once

#include <span>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"

namespace sitework::ui {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
std::span<const core::EnumName> enum_names(GridAxis);
std::span<const core::EnumName> enum_names(GridConstraint);

// Places its active children in a grid of equal cells, from the upper-left corner, filling rows
// first (or columns first with the vertical start axis). Padding is left, right, top, bottom.
class GridLayoutGroup : public core::Component {
 public:
  core::Vec2 cell_size() const { return cell_size_; }
  void set_cell_size(core::Vec2 size) {
    cell_size_ = size;
    core::Transform::layout_changed();
  }
  core::Vec2 spacing() const { return spacing_; }
  void set_spacing(core::Vec2 spacing) {
    spacing_ = spacing;
    core::Transform::layout_changed();
  }
  void set_constraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    constraint_count_ = count;
  }

  // Columns and rows for this many cells.
  core::Vec2 grid_shape(int cells) const;
  // The size the grid needs for its active children.
  core::Vec2 preferred_size() const;
  // Sets the anchors, size and anchored position of each active child.
  void arrange();

  void on_create() override;
  static void bind(core::ClassBuilder<GridLayoutGroup>& c);

 private:
  int active_children() const;

  core::Vec2 cell_size_{100.0f};
  core::Vec2 spacing_{0.0f};
  core::Vec4 padding_{0.0f};
  GridAxis start_axis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraint_count_ = 2;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
std::span<const core::EnumName> enum_names(FitMode);

// Sizes its own rectangle to what the layout group on the same object needs.
class ContentSizeFitter : public core::Component {
 public:
  void fit();
  static void bind(core::ClassBuilder<ContentSizeFitter>& c);

 private:
  FitMode horizontal_fit_ = FitMode::Unconstrained;
  FitMode vertical_fit_ = FitMode::Unconstrained;
};

}  // namespace sitework::ui
