#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/ui_rect.hpp"

namespace sitework::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
std::span<const core::EnumName> enum_names(TextAnchor);

struct LabelStyle {
  int font_size = 0;  // 0: the default size
  core::Color color;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// One text drawn by the immediate-mode overlay: a rectangle in screen pixels counted from the
// upper-left corner of the screen.
struct OverlayLabel {
  UiRect rect;
  std::string text;
  LabelStyle style;
};

// The immediate-mode overlay. Components draw labels during the overlay pass (their on_gui); once
// the pass ends, those labels are what the screen shows until the next pass.
class Overlay : public core::Service {
 public:
  explicit Overlay(core::Engine& engine);
  ~Overlay() override;

  static Overlay& current() { return core::Engine::current().service<Overlay>(); }

  void label(const UiRect& rect, std::string text, const LabelStyle& style = {});
  // The labels of the last finished overlay pass, in the order they were drawn.
  const std::vector<OverlayLabel>& shown() const { return shown_; }

 private:
  core::Engine& engine_;
  std::vector<OverlayLabel> drawing_;
  std::vector<OverlayLabel> shown_;
  int hook_ = 0;
};

// Draws a label on the current engine's overlay.
void overlay_label(const UiRect& rect, std::string text, const LabelStyle& style = {});

}  // namespace sitework::ui
