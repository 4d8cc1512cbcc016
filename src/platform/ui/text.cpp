/*
 * Removes known rich-text tags in one pass from left to right and copies all other characters, so
 * a "<" that opens no known tag stays in the result.
 */
#include "platform/ui/text.hpp"

#include <array>

#include "platform/core/field_types.hpp"

namespace sitework::ui {

void Text::bind(core::ClassBuilder<Text>& c) {
  c.field("text", &Text::text_).field("font_size", &Text::font_size_).field("rich_text", &Text::rich_text_);
}

std::string Text::plain_text() const { return rich_text_ ? strip_rich_text(text_) : text_; }

namespace {
bool is_tag(std::string_view tag) {
  static constexpr std::array<std::string_view, 6> kNames = {"b", "i", "size", "color", "material", "quad"};
  // Start and end tags reduce to the same name: "/size" and "size=160" both become "size". Without
  // "=", find gives npos and substr takes the whole rest.
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  const std::size_t end = tag.find('=');
  const std::string_view name = tag.substr(0, end);
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}
}  // namespace

std::string strip_rich_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const std::size_t close = text.find('>', i);
      // On a mismatch only the "<" is copied, so a tag further on is still found: "<3 <b>x</b>"
      // gives "<3 x".
      if (close != std::string_view::npos && is_tag(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

}  // namespace sitework::ui
