#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/math.hpp"

namespace sitework::ui {

class Button;

struct TextView {
  std::string path;
  std::string text;  // as the game set it, rich-text tags included
};

struct ButtonView {
  std::string path;
  // The plain text of the first shown text inside the button, or the button object's name.
  std::string label;
  Button* button = nullptr;
};

// What a person would see of the interface now.
struct ScreenView {
  // The shown objects directly under each shown canvas.
  std::vector<std::string> panels;
  // Every shown text that is not empty.
  std::vector<TextView> texts;
  // The buttons a person could press now.
  std::vector<ButtonView> buttons;
  // The immediate-mode overlay's labels of the last pass.
  std::vector<std::string> overlay_labels;
};

// Objects are visited scene by scene (the active scene, then the one kept across loads), each
// tree from its root down, in child order.
ScreenView view_screen(core::Engine& engine);

// Buttons that are active in the scene, interactable, on a shown canvas and not blocked by a
// canvas group, in the order the scenes are visited (on one object, in component order).
std::vector<Button*> pressable_in_order(core::Engine& engine);
// The same with their paths and labels.
std::vector<ButtonView> pressable_buttons(core::Engine& engine);
Button* find_pressable_by_path(core::Engine& engine, std::string_view path);
// A label matches the button's plain label or its text as written.
Button* find_pressable_by_label(core::Engine& engine, std::string_view label);
// The pressable button under a screen point (in the pixels of the screen canvases), the one drawn
// on top where several are: the highest canvas order, then the last drawn.
Button* find_pressable_at(core::Engine& engine, core::Vec2 point);
// Presses at once; false when no pressable button matches.
bool press_by_path(core::Engine& engine, std::string_view path);
bool press_by_label(core::Engine& engine, std::string_view label);

std::string button_label(const Button& button);

}  // namespace sitework::ui
