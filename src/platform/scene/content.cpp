/*
 * Reads JSON files below the content root and shares the parsed documents across the process. A
 * read checks the path as text, resolves links, makes sure the result is still under the resolved
 * root, and looks in the shared store before it opens and parses the file. The store is keyed by
 * resolved path, and an entry counts only while the file's write time and size match those noted
 * with it. Failures go to the caller's error list and are not stored, so the next read tries
 * again.
 */
#include "platform/scene/content.hpp"

#include <mutex>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/json_text.hpp"
#include "platform/core/regular_file.hpp"

namespace sitework::scene {

std::string ContentError::text() const {
  std::string out = file;
  // The object's colon is written even when only the field is set, so that a field is not taken
  // for an object: "a.json::name: message".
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
  // The bound is <= so that the empty part after a trailing slash is seen: for "a/" the second
  // round starts at 2, the size of the path, finds "" and refuses it. For "a/b" start goes 0, 2, 4
  // and the loop ends.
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
  // Null when the file is unknown or its time or size has changed; the caller then parses it
  // again. The result shares ownership, so a document in use outlives clear() or its replacement
  // by keep().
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
  // Replaces an entry whose file has changed. Parsing happens outside the lock, so two threads may
  // both parse a file, and the later one's document is kept.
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

// Content files may be links, but only to files inside the content folder: a link out of it would
// let content read (and print the start of) any file of the machine.
std::optional<std::filesystem::path> inside_root(const std::filesystem::path& real_root,
                                                 const std::filesystem::path& full, std::string& why) {
  std::error_code ec;
  // canonical() needs the file to exist, so a missing file already ends here, with the system's
  // reason.
  std::filesystem::path real = std::filesystem::canonical(full, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  // Compared part by part with links resolved on both sides. With the root /g/content,
  // /g/content/scenes/a.json gives scenes/a.json, while /g/content2/a.json gives
  // ../content2/a.json and is refused, though the two share a text prefix.
  const std::filesystem::path relative = real.lexically_relative(real_root);
  if (relative.empty() || *relative.begin() == "..") {
    why = "it leads outside the content folder";
    return std::nullopt;
  }
  return real;
}
}  // namespace

std::shared_ptr<const Json> Content::read(std::string_view path, ContentErrors& errors,
                                          const ContentPlace* from) const {
  const std::string file(path);
  const auto cannot_open = [&](const std::string& reason) -> std::shared_ptr<const Json> {
    if (from) {
      errors.push_back(
          {from->file, from->object, from->field, fmt::format("cannot read \"{}\": {}", file, reason)});
    } else {
      errors.push_back({file, "", "", "cannot read the file: " + reason});
    }
    return nullptr;
  };
  if (auto refused = check_path(path)) {
    if (from) {
      errors.push_back({from->file, from->object, from->field,
                        fmt::format("\"{}\" is not a content path: {}", file, *refused)});
    } else {
      errors.push_back({file, "", "", *refused});
    }
    return nullptr;
  }
  const std::filesystem::path full = root_ / file;
  std::error_code root_error;
  // Resolved at the first read and kept until set_root clears it. A failure leaves it empty, so a
  // later read resolves it again.
  if (real_root_.empty()) real_root_ = std::filesystem::canonical(root_, root_error);
  if (root_error)
    return cannot_open(
        fmt::format("the content folder {} cannot be opened: {}", root_.string(), root_error.message()));
  std::string outside;
  const std::optional<std::filesystem::path> real = inside_root(real_root_, full, outside);
  if (!real) return cannot_open(fmt::format("{} (looked in {})", outside, full.string()));

  std::error_code ec;
  // Taken before the file is read: if it is rewritten in between, the new text is stored under the
  // old time and size, and the next read sees the difference and parses again. When either cannot
  // be had, the store is neither asked nor filled.
  const auto written = std::filesystem::last_write_time(*real, ec);
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(*real, ec);
  const std::string key = real->string();
  if (!ec) {
    if (auto doc = parsed_files().find(key, written, size)) return doc;
  }
  core::FileReadError read_error;
  const std::optional<std::string> text = core::read_regular_file(*real, read_error, kMaxFileBytes, true);
  if (!text) return cannot_open(fmt::format("{} (looked in {})", read_error.reason, full.string()));
  core::JsonTextError json_error;
  std::optional<Json> parsed = core::parse_json_text(*text, /*comments=*/true, json_error);
  if (!parsed) {
    errors.push_back({file, "", "",
                      fmt::format("not valid JSON at line {}, column {}: {}", json_error.line,
                                  json_error.column, json_error.message)});
    return nullptr;
  }
  auto doc = std::make_shared<const Json>(std::move(*parsed));
  if (!ec) parsed_files().keep(key, {written, size, doc});
  return doc;
}

void Content::forget_parsed_files() { parsed_files().clear(); }

}  // namespace sitework::scene
