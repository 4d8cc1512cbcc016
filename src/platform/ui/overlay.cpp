/*
 * Labels gather in drawing_ while the pass runs; the hook then moves them to shown_ and leaves
 * drawing_ empty, so a pass without labels empties the shown list.
 */
#include "platform/ui/overlay.hpp"

namespace sitework::ui {

std::span<const core::EnumName> enum_names(TextAnchor) {
  // The values are row * 3 + column, matching the enumerators' order: MiddleRight is 1 * 3 + 2 =
  // 5.
  static constexpr core::EnumName kNames[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                              {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                              {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
  return kNames;
}

Overlay::Overlay(core::Engine& engine) : engine_(engine) {
  // The engine runs this hook after every component's overlay call of the frame.
  hook_ = engine.add_hook(core::Phase::Overlay, [this] { shown_ = std::exchange(drawing_, {}); });
}

// The hook captures this, so it must not outlive the overlay.
Overlay::~Overlay() { engine_.remove_hook(hook_); }

void Overlay::label(const UiRect& rect, std::string text, const LabelStyle& style) {
  drawing_.push_back({rect, std::move(text), style});
}

void overlay_label(const UiRect& rect, std::string text, const LabelStyle& style) {
  Overlay::current().label(rect, std::move(text), style);
}

}  // namespace sitework::ui
