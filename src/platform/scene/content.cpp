#include "platform/scene/content.hpp"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace sitework::scene {

std::string ContentError::text() const {
  std::string out = file;
  if (!object.empty() || !field.empty()) out += ":" + object;
  if (!field.empty()) out += ":" + field;
  return out + ": " + message;
}

std::optional<std::string> Content::check_path(std::string_view path) {
  if (path.empty()) return "empty path";
  if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
    return "a content path must be relative to the content folder, with '/' between parts";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return "a content path may not contain empty, '.' or '..' parts";
    start = end + 1;
  }
  return std::nullopt;
}

namespace {
// Line and column of a byte offset, for parse errors people can find.
std::pair<std::size_t, std::size_t> line_and_column(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}
}  // namespace

std::optional<Json> Content::read(std::string_view path, ContentErrors& errors) const {
  const std::string file(path);
  if (auto why = check_path(path)) {
    errors.push_back({file, "", "", *why});
    return std::nullopt;
  }
  std::ifstream in(root_ / file, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "", fmt::format("cannot read the file (looked in {})", (root_ / file).string())});
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    return Json::parse(text, nullptr, true, true);
  } catch (const Json::parse_error& e) {
    const auto [line, column] = line_and_column(text, e.byte == 0 ? 0 : e.byte - 1);
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> the part after ": ".
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what = what.substr(colon + 2);
    errors.push_back({file, "", "", fmt::format("not valid JSON at line {}, column {}: {}", line, column, what)});
    return std::nullopt;
  }
}

}  // namespace sitework::scene
