#pragma once

#include <string>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_classes.hpp"

namespace sitework::ui::testing {

// Builds interface objects in code as a scene file would give them.
inline core::GameObject& ui_object(const std::string& name, core::GameObject* parent = nullptr) {
  core::GameObject& o = core::GameObject::create(name, parent ? &parent->transform() : nullptr);
  add_rect_transform(o);
  return o;
}

inline core::GameObject& canvas_object(const std::string& name = "Canvas") {
  core::GameObject& o = ui_object(name);
  o.add_component<Canvas>();
  return o;
}

// A button with a text child "Text" showing its label.
inline Button& button_object(const std::string& name, core::GameObject& parent,
                             const std::string& label = "") {
  core::GameObject& o = ui_object(name, &parent);
  Button& b = o.add_component<Button>();
  if (!label.empty()) ui_object("Text", &o).add_component<Text>().set_text(label);
  return b;
}

}  // namespace sitework::ui::testing
