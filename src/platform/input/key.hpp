#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/core/field_types.hpp"

namespace sitework::input {

// Keys of the keyboard and the mouse buttons, as the engine names them. Scripts and content write
// the names ("PageUp", "R", "LeftShift", "Mouse1").
enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  Space,
  Return,
  Escape,
  Tab,
  Backspace,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Mouse0,
  Mouse1,
  Mouse2,
};

std::span<const core::EnumName> enum_names(Key);
std::optional<Key> key_from_name(std::string_view name);

}  // namespace sitework::input
