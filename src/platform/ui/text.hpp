#pragma once

#include <string>
#include <string_view>

#include "platform/ui/graphic.hpp"

namespace sitework::ui {

// A text on the screen. Rich-text tags such as "<size=160>50%</size>" are kept in the text as the
// game wrote them; plain_text() gives what is left without them.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  std::string plain_text() const;
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size; }
  bool rich_text() const { return rich_text_; }
  void set_rich_text(bool rich) { rich_text_ = rich; }

  static void bind(core::ClassBuilder<Text>& c);

 private:
  std::string text_;
  int font_size_ = 14;
  bool rich_text_ = true;
};

// The text without its rich-text tags (<b>, <i>, <size=..>, <color=..> and their ends).
std::string strip_rich_text(std::string_view text);

}  // namespace sitework::ui
