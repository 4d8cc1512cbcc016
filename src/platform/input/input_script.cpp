/*
 * Turns the text of an input script into checked, timed entries, then plays them into input
 * frames. Loading reads the file and passes its text to the parser, which checks the entries in
 * order and stops at the first fault with a single message. Playback walks the entries by index as
 * time passes, keeps what they hold in maps with end times, and copies those maps into each frame.
 * It needs times that do not go backwards, since a started entry is not revisited.
 */
#include "platform/input/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/json_text.hpp"

namespace sitework::input {

namespace {

using Json = nlohmann::json;

// The line of each entry object of the script's list, found by a scan that skips strings and
// comments: JSON parsers forget where things were.
std::vector<int> entry_lines(std::string_view text) {
  std::vector<int> lines;
  // Brackets still open at the scan's position; their number tells an entry's brace from a deeper
  // one.
  std::vector<char> open;
  int line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '"') {
      // Brackets inside a string are not structure. A backslash skips the character after it, so
      // an escaped quote does not end the string.
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\')
          ++i;
        else if (text[i] == '\n')
          ++line;
      }
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      // Steps back so that the loop's own increment lands on the newline and counts it; otherwise
      // every later line would be numbered one too low.
      --i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
        if (text[i] == '\n') ++line;
      ++i;
    } else if (c == '{' || c == '[') {
      // In {"input": [{"at": 1}]} the outer brace and the list are open when the entry's brace
      // comes, so the depth is 2. The brace of a "drag" inside an entry comes at depth 3 and is
      // passed over.
      if (c == '{' && open.size() == 2 && open.back() == '[') lines.push_back(line);
      open.push_back(c);
    } else if ((c == '}' || c == ']') && !open.empty()) {
      open.pop_back();
    }
  }
  return lines;
}

// Checks one entry and builds it. Every check reports through fail(), which writes the message and
// yields the empty result that read() returns, so the first fault found is the one reported.
class EntryReader {
 public:
  EntryReader(const Json& entry, std::size_t index, int line, std::string& error)
      : entry_(entry), index_(index), line_(line), error_(error) {}

  // `previous_at` is the start of the entry above. Fields left out keep the defaults of
  // ScriptEntry, so without "for" the duration stays infinite.
  std::optional<ScriptEntry> read(double previous_at) {
    if (!entry_.is_object()) return fail("is not an object");
    ScriptEntry out;
    out.line = line_;
    if (!entry_.contains("at")) return fail("has no \"at\" time");
    for (const auto& [field, value] : entry_.items()) {
      if (field == "at") {
        if (!number(value, out.at) || out.at < 0)
          return fail("\"at\" must be a number of seconds, 0 or more");
      } else if (field == "for") {
        // Written as a negated comparison with zero excluded: an entry of no length would end at
        // the moment it starts.
        if (!number(value, out.duration) || !(out.duration > 0))
          return fail("\"for\" must be a number of seconds above 0");
      } else if (field == "hold") {
        if (!value.is_object() || value.empty()) return fail("\"hold\" must name axes with their values");
        for (const auto& [axis, held] : value.items()) {
          double v = 0;
          if (!number(held, v)) return fail(fmt::format("axis \"{}\" must be held at a number", axis));
          // Axes are floats; narrowing a number beyond their range is undefined.
          if (std::abs(v) > std::numeric_limits<float>::max())
            return fail(fmt::format("axis \"{}\" is held at {}, beyond the range of a float", axis, v));
          out.hold.insert_or_assign(axis, static_cast<float>(v));
        }
      } else if (field == "keys" || field == "press") {
        // Both fields share one check and differ just in the list they fill: "keys" lasts for the
        // entry's duration, "press" for one frame.
        auto& list = field == "keys" ? out.keys : out.press;
        if (!value.is_array() || value.empty())
          return fail(fmt::format("\"{}\" must be a list of key names", field));
        for (const Json& name : value) {
          const std::optional<Key> key =
              name.is_string() ? key_from_name(name.get<std::string>()) : std::nullopt;
          if (!key) return fail(fmt::format("unknown key {} in \"{}\"", name.dump(), field));
          list.push_back(*key);
        }
      } else if (field == "release") {
        if (!value.is_array() || value.empty())
          return fail("\"release\" must be a list of axis or key names");
        for (const Json& name : value) {
          if (!name.is_string()) return fail(fmt::format("\"release\" holds {}, not a name", name.dump()));
          out.release.push_back(name.get<std::string>());
        }
      } else if (field == "tap") {
        if (!value.is_array() || value.empty()) return fail("\"tap\" must be a list of button paths");
        for (const Json& path : value) {
          if (!path.is_string() || path.get<std::string>().empty())
            return fail(fmt::format("\"tap\" holds {}, not a button path", path.dump()));
          out.tap.push_back(path.get<std::string>());
        }
      } else if (field == "touch") {
        out.touch = point(value);
        if (!out.touch) return fail("\"touch\" must be a screen point [x, y] in pixels");
      } else if (field == "drag") {
        // read_drag() has already written its message, so calling fail() here would replace the
        // precise one.
        if (!read_drag(value, out)) return std::nullopt;
      } else {
        return fail(fmt::format("unknown field \"{}\"", field));
      }
    }
    // An entry with just "at" and "for" would do nothing when played, so it is refused.
    if (out.hold.empty() && out.keys.empty() && out.press.empty() && out.release.empty() && out.tap.empty() &&
        !out.touch && !out.drag)
      return fail("holds, presses, releases, taps, touches and drags nothing");
    // Playback stops at the first entry that is not yet due, so one out of order would hold back
    // those behind it. Equal times are accepted.
    if (out.at < previous_at)
      return fail(fmt::format("\"at\" {} comes before the entry above it ({})", out.at, previous_at));
    return out;
  }

 private:
  static bool number(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return std::isfinite(out);
  }
  // A screen point [x, y] in pixels, within a float's range.
  static std::optional<core::Vec2> point(const Json& j) {
    double x = 0;
    double y = 0;
    // The size is checked before the elements are read, and the range before narrowing to float.
    if (!j.is_array() || j.size() != 2 || !number(j[0], x) || !number(j[1], y)) return std::nullopt;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::abs(x) > kMax || std::abs(y) > kMax) return std::nullopt;
    return core::Vec2(static_cast<float>(x), static_cast<float>(y));
  }
  bool read_drag(const Json& value, ScriptEntry& out) {
    constexpr const char* kPoint = "a screen point [x, y] in pixels";
    if (!value.is_object() || !value.contains("from")) {
      fail("\"drag\" must say where the finger comes down: {\"from\": [x, y], \"to\": [x, y]}");
      return false;
    }
    ScriptDrag drag;
    // Tells a missing "to" from one written as [0, 0], which equals the default.
    bool has_to = false;
    for (const auto& [field, v] : value.items()) {
      if (field == "from" || field == "to") {
        const std::optional<core::Vec2> at = point(v);
        if (!at) {
          fail(fmt::format("\"drag\" \"{}\" must be {}", field, kPoint));
          return false;
        }
        (field == "from" ? drag.from : drag.to) = *at;
        has_to = has_to || field == "to";
      } else if (field == "over") {
        if (!number(v, drag.over) || drag.over < 0) {
          fail("\"drag\" \"over\" must be a number of seconds, 0 or more");
          return false;
        }
      } else {
        fail(fmt::format("unknown field \"{}\" in \"drag\"", field));
        return false;
      }
    }
    // Without "to" the finger rests where it came down.
    if (!has_to) drag.to = drag.from;
    out.drag = drag;
    return true;
  }
  // Returns nullopt so that a caller can report and leave in one statement. Entries are counted
  // from 1 in messages, and the line is left out when it is 0.
  std::nullopt_t fail(const std::string& what) {
    error_ = line_ > 0 ? fmt::format("line {}, entry {}: {}", line_, index_ + 1, what)
                       : fmt::format("entry {}: {}", index_ + 1, what);
    return std::nullopt;
  }

  // The entry and the error text are references and must outlive the reader.
  const Json& entry_;
  std::size_t index_;
  int line_;
  std::string& error_;
};

std::optional<InputScript> read_entries(const Json& entries, const std::vector<int>& lines,
                                        std::string& error) {
  if (!entries.is_array()) {
    error = "\"input\" must be a list of entries";
    return std::nullopt;
  }
  InputScript script;
  // Zero is a fitting start, as "at" cannot be negative.
  double previous_at = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Falls back to 0, meaning unknown, if the scan found fewer entries than the parser.
    const int line = i < lines.size() ? lines[i] : 0;
    std::optional<ScriptEntry> entry = EntryReader(entries[i], i, line, error).read(previous_at);
    if (!entry) return std::nullopt;
    previous_at = entry->at;
    script.entries.push_back(std::move(*entry));
  }
  return script;
}

}  // namespace

// Parses first and scans for lines last, so entry_lines() sees just text that the JSON parser has
// accepted.
std::optional<InputScript> parse_input_script(std::string_view text, std::string& error) {
  core::JsonTextError bad;
  std::optional<Json> parsed = core::parse_json_text(text, /*comments=*/true, bad);
  if (!parsed) {
    error = fmt::format("line {}, column {}: {}", bad.line, bad.column, bad.message);
    return std::nullopt;
  }
  const Json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("input")) {
    error = "line 1: a script is an object with an \"input\" list";
    return std::nullopt;
  }
  // Any other top-level field is a fault, so a misspelt one is not silently ignored.
  for (const auto& [field, value] : doc.items()) {
    if (field != "input") {
      error = fmt::format("unknown field \"{}\" at the top of the script", field);
      return std::nullopt;
    }
  }
  return read_entries(doc.at("input"), entry_lines(text), error);
}

std::optional<InputScript> load_input_script(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot be read", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<InputScript> script = parse_input_script(text.str(), error);
  // Puts the path before the parser's message, which knows just the line and the entry.
  if (!script) error = fmt::format("{}: {}", path, error);
  return script;
}

// Starts every entry that is due, drops what has ended, then fills the frame from what remains. A
// long frame may start several entries at once, applied in script order.
void ScriptedInput::sample(InputFrame& frame, double seconds) {
  std::vector<Key> presses;
  for (; next_ < script_.entries.size() && script_.entries[next_].at <= seconds; ++next_) {
    const ScriptEntry& e = script_.entries[next_];
    const double until = e.at + e.duration;
    // The slide is timed from this frame, not from "at", so a late frame does not skip part of it;
    // the lifting time still counts from "at". The entry at index 0 gets finger 1.
    if (e.drag)
      fingers_.insert_or_assign(static_cast<int>(next_) + 1, Finger{DragFinger(*e.drag, seconds), until});
    // Releases come before holds, so one entry can let go of a name and hold it anew. A name is
    // tried both as an axis and as a key.
    for (const std::string& name : e.release) {
      if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
      if (const std::optional<Key> key = key_from_name(name)) keys_.erase(*key);
    }
    // A later hold of the same axis replaces both value and end time, even if the earlier one
    // would have lasted longer.
    for (const auto& [axis, value] : e.hold) axes_.insert_or_assign(axis, Hold{value, until});
    for (Key key : e.keys) keys_.insert_or_assign(key, until);
    presses.insert(presses.end(), e.press.begin(), e.press.end());
    frame.taps.insert(frame.taps.end(), e.tap.begin(), e.tap.end());
    if (e.touch) frame.point_taps.push_back(*e.touch);
  }
  // The end is exclusive: held at 1.5 for 2 seconds, an axis is gone in the frame at 3.5.
  std::erase_if(axes_, [seconds](const auto& entry) { return entry.second.until <= seconds; });
  std::erase_if(keys_, [seconds](const auto& entry) { return entry.second <= seconds; });
  std::erase_if(fingers_, [seconds](const auto& entry) { return entry.second.until <= seconds; });
  for (auto& [number, finger] : fingers_) frame.touch(number, finger.finger.position(seconds));
  for (const auto& [axis, hold] : axes_) frame.hold(axis, hold.value);
  for (const auto& [key, until] : keys_) frame.hold(key);
  // Presses live in a local list, so the next frame does not hold them again.
  for (Key key : presses) frame.hold(key);
}

// Meant to be called once per frame: the first call marks the finger as down, and later calls move
// it by the time passed.
core::Vec2 DragFinger::position(double seconds) {
  // The first frame puts the finger down where it starts; a slide without time is done by the next.
  if (!down_) {
    down_ = true;
    return drag_.from;
  }
  // From x 260 to 360 over 0.2 seconds, the finger is at 310 after 0.1 and stays at 360 from 0.2
  // on. The test for zero avoids a division by zero.
  const double t = drag_.over > 0 ? std::clamp((seconds - since_) / drag_.over, 0.0, 1.0) : 1.0;
  return drag_.from + (drag_.to - drag_.from) * static_cast<float>(t);
}

// Holds without an end time count as unfinished until a release removes them. Appending an entry
// can make a finished script unfinished again.
bool ScriptedInput::finished(double seconds) const {
  return next_ >= script_.entries.size() &&
         std::all_of(fingers_.begin(), fingers_.end(),
                     [&](const auto& f) { return f.second.until <= seconds; }) &&
         std::all_of(axes_.begin(), axes_.end(), [&](const auto& e) { return e.second.until <= seconds; }) &&
         std::all_of(keys_.begin(), keys_.end(), [&](const auto& e) { return e.second <= seconds; });
}

}  // namespace sitework::input
