#include "platform/scene/content.hpp"

#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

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
  if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find(':') != std::string_view::npos)
    return "a content path must be relative to the content folder, with '/' between parts";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..")
      return "a content path may not contain empty, '.' or '..' parts";
    start = end + 1;
  }
  return std::nullopt;
}

namespace {
// Parsed files are values that never change once read, so every engine of the process shares them.
struct Parsed {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;
  std::shared_ptr<const Json> doc;
};

class ParsedFiles {
 public:
  std::shared_ptr<const Json> find(const std::string& key, std::filesystem::file_time_type written,
                                   std::uintmax_t size) {
    std::lock_guard lock(mutex_);
    auto it = files_.find(key);
    if (it == files_.end() || it->second.written != written || it->second.size != size) return nullptr;
    return it->second.doc;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    files_.clear();
  }
  void keep(const std::string& key, Parsed parsed) {
    std::lock_guard lock(mutex_);
    files_[key] = std::move(parsed);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, Parsed> files_;
};

ParsedFiles& parsed_files() {
  static ParsedFiles files;
  return files;
}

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

std::shared_ptr<const Json> Content::read(std::string_view path, ContentErrors& errors) const {
  const std::string file(path);
  if (auto why = check_path(path)) {
    errors.push_back({file, "", "", *why});
    return nullptr;
  }
  const std::filesystem::path full = root_ / file;
  std::error_code ec;
  const auto written = std::filesystem::last_write_time(full, ec);
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(full, ec);
  const std::string key = full.lexically_normal().string();
  if (!ec) {
    if (auto doc = parsed_files().find(key, written, size)) return doc;
  }
  std::ifstream in(full, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "", fmt::format("cannot read the file (looked in {})", full.string())});
    return nullptr;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  try {
    auto doc = std::make_shared<const Json>(Json::parse(text, nullptr, true, true));
    if (!ec) parsed_files().keep(key, {written, size, doc});
    return doc;
  } catch (const Json::parse_error& e) {
    const auto [line, column] = line_and_column(text, e.byte == 0 ? 0 : e.byte - 1);
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> the part after ": ".
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what = what.substr(colon + 2);
    errors.push_back(
        {file, "", "", fmt::format("not valid JSON at line {}, column {}: {}", line, column, what)});
    return nullptr;
  }
}

void Content::forget_parsed_files() { parsed_files().clear(); }

}  // namespace sitework::scene
