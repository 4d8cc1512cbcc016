// Hostile content, stored files, input scripts and options, through the real program: each gets one
// clear message naming what is wrong and where, and the right exit code; nothing crashes or hangs,
// and nothing outside the data directory is written.
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/content_dir.hpp"

namespace {

namespace fs = std::filesystem;

// Something put in the test's folder before the program starts. Plants are made in the order
// listed, and each first removes whatever stands at its path.
struct Plant {
  enum Kind { File, Fifo, Link } kind;
  std::string path;  // under the test's folder
  // Placeholders are replaced in a link's target only; a file's text is written exactly as given,
  // and a FIFO ignores this field.
  std::string text;  // a file's text, or where a link leads (with the placeholders below)
};

// One row of the table. The text in what is printed on failure and also becomes the test's name,
// so it must stay unique once its punctuation and spaces have turned into underscores.
struct Hostile {
  std::string what;
  std::vector<Plant> plants;
  // {root} the test's folder, {content} its content folder, {data} its data directory, {game} the
  // game's own content.
  std::string args;
  int code;
  std::string message;  // printed exactly once; empty: nothing to look for
};

// Writes all the openings, then inner, then all the closings, so inner lands in the deepest
// children list. Depth 2 with name A and no inner gives {"name": "A", "children": [{"name": "A",
// "children": []}]}. Each object adds two levels of JSON nesting, its own braces and its list.
std::string nested_children(const std::string& name, int depth, const std::string& inner = "") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name": ")" + name + R"(", "children": [)";
  text += inner;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

std::string repeated(const std::string& part, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

// Objects go in as raw JSON text, unchecked, so a row can pass text that the parser must refuse.
// The wrapper takes 13 characters and two nesting levels, which the columns expected in the table
// count on.
std::string scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// Plant paths start at the test's folder, while the expected messages name the same file from the
// content folder, as scenes/one.json.
const std::string kOne = "content/scenes/one.json";
const std::string kValidate = "--content {content} validate";
// Rows append further options to these strings, so each addition has to begin with a space.
const std::string kRun = "--content {content} run --frames 5 --data-dir {data}";
// A campaign cut short by its --seconds limit, which ends it with exit 3.
const std::string kGame = "--content {game} run --autopilot --seconds 30 --data-dir {data}";
// Rows that play the game expect this code even when an error is logged: a failing side service
// must not change how the run ends.
constexpr int kGameCutShort = 3;

// The expected positions follow from the text built here, so a change to the wrappers moves them.
// In the row of ten thousand children each object takes 27 characters and two levels: 127 objects
// after the wrapper reach level 256 at column 13 + 127 * 27 = 3442, and the brace at 3443 is
// refused. The include row stays under that limit in both files and meets the object limit
// instead: 60 A and 40 B make 100 objects, and the children of the last B would be the 101st.
std::vector<Hostile> rows() {
  return {
      {"two transforms on one object",
       {{Plant::File, kOne,
         scene(R"({"name": "Canvas", "components": [{"class": "RectTransform", "fields": {"pivot": [0, 0]}},
                                                    {"class": "RectTransform", "fields": {"pivot": [1, 1]}}]})")}},
       kValidate,
       2,
       "scenes/one.json:Canvas:components[1]: the object already has a RectTransform component; an object "
       "has one transform"},
      {"ten thousand nested children",
       {{Plant::File, kOne, scene(nested_children("A", 10000))}},
       kValidate,
       2,
       "scenes/one.json: not valid JSON at line 1, column 3443: lists and objects are nested deeper than 256 "
       "levels"},
      {"objects nested too deep across an include",
       {{Plant::File, kOne, scene(nested_children("A", 60, R"({"include": "scenes/part.json"})"))},
        {Plant::File, "content/scenes/part.json", scene(nested_children("B", 60))}},
       kValidate,
       2,
       "scenes/part.json:" + repeated("A/", 60) + repeated("B/", 39) +
           "B:children: objects are nested more than 100 deep"},
      {"a number no double can hold",
       {{Plant::File, kOne, scene(R"({"name": "A", "position": [1e400, 0, 0]})")}},
       kValidate,
       2,
       "scenes/one.json: not valid JSON at line 1, column 41: the number 1e400 is out of range"},
      {"a mass beyond a float's range",
       {{Plant::File, kOne,
         scene(R"({"name": "Box", "components": [{"class": "Rigidbody", "fields": {"mass": 1e39}}]})")}},
       kValidate,
       2,
       "scenes/one.json:Box:Rigidbody.mass: the number 1e+39 is beyond the range of a float (about 3.4e38)"},
      {"an empty include",
       {{Plant::File, kOne, scene(R"({"name": "Parent", "children": [{"include": ""}]})")}},
       kValidate,
       2,
       "scenes/one.json:Parent:include: \"\" is not a content path: empty path"},
      {"a missing include",
       {{Plant::File, kOne, scene(R"({"name": "Parent", "children": [{"include": "scenes/nope.json"}]})")}},
       kValidate,
       2,
       "scenes/one.json:Parent:include: cannot read \"scenes/nope.json\": No such file or directory "
       "(looked in {content}/scenes/nope.json)"},
      {"a link out of the content folder",
       {{Plant::File, kOne, scene(R"({"include": "scenes/link.json"})")},
        {Plant::Link, "content/scenes/link.json", "{root}/victim.txt"}},
       kValidate,
       2,
       "scenes/one.json::include: cannot read \"scenes/link.json\": it leads outside the content folder "
       "(looked in {content}/scenes/link.json)"},
      {"a FIFO in place of a content file",
       {{Plant::File, kOne, scene(R"({"include": "scenes/pipe.json"})")},
        {Plant::Fifo, "content/scenes/pipe.json", ""}},
       kValidate,
       2,
       "scenes/one.json::include: cannot read \"scenes/pipe.json\": it is not a regular file (looked in "
       "{content}/scenes/pipe.json)"},
      {"two billion variants",
       {{Plant::File, "content/build.json",
         R"({"scenes": [{"name": "One", "file": "scenes/one.json", "variants": 2000000000}]})"}},
       kValidate,
       2,
       "build.json:One:variants: expected a whole number of variants from 0 to 1000"},
      {"a script time no double can hold",
       {{Plant::File, "in.json", R"({"input": [{"at": 1e400, "press": ["R"]}]})"}},
       kRun + " --input {root}/in.json",
       2,
       "sitework run: {root}/in.json: line 1, column 19: the number 1e400 is out of range"},
      {"a script hold beyond a float's range",
       {{Plant::File, "in.json", R"({"input": [{"at": 0, "hold": {"Gas": 1e300}}]})"}},
       kRun + " --input {root}/in.json",
       2,
       "sitework run: {root}/in.json: line 1, entry 1: axis \"Gas\" is held at 1e+300, beyond the range of a "
       "float"},
      {"a FIFO in place of the store",
       {{Plant::Fifo, "data/prefs.json", ""}},
       kRun,
       0,
       "error: Stored values in {data}/prefs.json are unreadable (cannot read it: it is not a regular file); "
       "moved to {data}/prefs.json.corrupt-1, starting with no stored values"},
      {"a store nested without end",
       {{Plant::File, "data/prefs.json",
         R"({"version": 1, "values": {"a": {"type": )" + repeated("[", 100000) + repeated("]", 100000) +
             R"(, "value": 1}}})"}},
       kRun,
       0,
       "error: Stored values in {data}/prefs.json are unreadable (not JSON (line 1, column 294: lists and "
       "objects are nested deeper than 256 levels)); moved to {data}/prefs.json.corrupt-1, starting with no "
       "stored values"},
      {"the store a link to a file outside",
       {{Plant::Link, "data/prefs.json", "{root}/victim.txt"}},
       kRun,
       0,
       "error: Stored values in {data}/prefs.json are unreadable (not JSON (parse error at line 1, column 1: "
       "syntax error while parsing value - invalid literal; last read: 'v')); moved to "
       "{data}/prefs.json.corrupt-1, starting with no stored "
       "values"},
      {"links planted where saves once put their temporaries",
       {{Plant::Link, "data/prefs.json.tmp", "{root}/victim.txt"},
        {Plant::Link, "data/.sitework-write-probe.tmp", "{root}/victim.txt"}},
       kGame,
       kGameCutShort,
       ""},
      {"a FIFO in place of the configuration cache",
       {{Plant::Fifo, "data/remote-config-cache.json", ""}},
       kGame + " --remote-config http://127.0.0.1:9/",
       kGameCutShort,
       "error: Remote configuration: fetch from http://127.0.0.1:9/ failed: no connection could be made; the "
       "cached copy cannot be used either (it cannot be read: it is not a regular file); defaults are used."},
      {"a configuration address naming a FIFO",
       {{Plant::Fifo, "pipe", ""}},
       kGame + " --remote-config file:{root}/pipe",
       kGameCutShort,
       "error: Remote configuration: fetch from file:{root}/pipe failed: the file cannot be read: it is not "
       "a "
       "regular file; defaults are used."},
      {"a consent library that never answers",
       {},
       kGame + " --consent noanswer",
       kGameCutShort,
       "warning: GDPRS: the consent library has not answered in 3 s; the game goes on without its form."},
      {"a consent library that fails",
       {},
       kGame + " --consent error",
       kGameCutShort,
       "error: FormError 3: The consent service could not be reached."},
      {"a probe address that does not resolve",
       {},
       kGame + " --probe-url http://sitework-probe.invalid/",
       kGameCutShort,
       "warning: Analytics: the internet probe at http://sitework-probe.invalid/ got no answer: "},
      {"an answer the consent library does not know",
       {},
       kRun + " --consent maybe",
       2,
       "sitework run: --consent takes notrequired, required, noform, error or noanswer, not \"maybe\""},
      {"a probe address that is not http",
       {},
       kRun + " --probe-url ftp://probe.example/",
       2,
       "sitework run: --probe-url ftp://probe.example/ cannot be used: the scheme \"ftp\" is not supported"},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Hostile. Without it a failing row would be shown as raw bytes.
void PrintTo(const Hostile& row, std::ostream* out) { *out << row.what; }

// GoogleTest builds a new fixture for each row, so no row sees the plants or stored files of
// another.
class HostileInput : public ::testing::TestWithParam<Hostile> {
 protected:
  // Takes its text by value because it edits the copy in place. With the root at /tmp/t,
  // "{data}/prefs.json" becomes "/tmp/t/data/prefs.json". The same expansion serves arguments,
  // link targets and expected messages, so the paths in them agree.
  std::string expand(std::string text) const {
    const std::pair<std::string, std::string> names[] = {{"{root}", root().string()},
                                                         {"{content}", (root() / "content").string()},
                                                         {"{data}", (root() / "data").string()},
                                                         {"{game}", SITEWORK_CONTENT_DIR}};
    for (const auto& [name, value] : names) {
      // The search goes on behind the inserted value, so a value that held its own placeholder
      // could not make this loop endless.
      for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    }
    return text;
  }
  const fs::path& root() const { return dir_.root(); }

  // Every name under the test's folder but the data directory's, with its size for files.
  std::set<std::string> outside_data() const {
    std::set<std::string> names;
    for (auto it = fs::recursive_directory_iterator(root()); it != fs::recursive_directory_iterator(); ++it) {
      // Purely textual on purpose: fs::relative would resolve links and list a planted link under
      // the name of its target.
      const fs::path relative = it->path().lexically_relative(root());
      // Compares the whole first component, so a file such as data.txt beside the directory is
      // still listed.
      if (*relative.begin() == "data") {
        // Names below data would fail the same check one by one; this spares the walk into them.
        it.disable_recursion_pending();
        continue;
      }
      // Looks at the link itself, not at what it leads to, so a link is listed by name alone. The
      // untouched victim file appears as "victim.txt 6".
      const auto status = it->symlink_status();
      names.insert(relative.string() +
                   (fs::is_regular_file(status) ? " " + std::to_string(fs::file_size(it->path())) : ""));
    }
    return names;
  }

  ContentDir dir_;
};

TEST_P(HostileInput, OneClearMessageAndTheRightExitCode) {
  const Hostile& row = GetParam();
  dir_.write("content/build.json", R"({"scenes": [{"name": "One", "file": "scenes/one.json"}]})");
  // A valid scene by default, so a row plants only what is hostile. A row that plants its own
  // scene at this path replaces it.
  dir_.write(kOne, scene(R"({"name": "Quiet"})"));
  // The target of the planted links that lead out of the content folder or the data directory; its
  // text is compared again at the end.
  dir_.write("victim.txt", "victim");
  // Has to exist before the plants, since neither mkfifo nor create_symlink makes missing parent
  // folders.
  fs::create_directories(root() / "data");
  for (const Plant& plant : row.plants) {
    const fs::path path = root() / plant.path;
    // mkfifo and create_symlink fail on a path that is taken. Where nothing stands there, remove
    // just returns false.
    fs::remove(path);
    if (plant.kind == Plant::File) dir_.write(plant.path, plant.text);
    if (plant.kind == Plant::Fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    if (plant.kind == Plant::Link) fs::create_symlink(expand(plant.text), path);
  }
  // Taken after planting, so the plants themselves do not count as changes made by the program.
  const std::set<std::string> before = outside_data();

  // A hang ends at the time-out, as a failure.
  const std::string command = "timeout 60 " + std::string(SITEWORK_BINARY) + " " + expand(row.args) + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  // The output has been read to its end by now, so the program cannot be stuck on a full pipe
  // while pclose waits for it.
  const int status = pclose(pipe);
  // The exit code below has a meaning only if the process ended by exiting.
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), row.code) << output;

  if (!row.message.empty()) {
    const std::string message = expand(row.message);
    const std::size_t first = output.find(message);
    EXPECT_NE(first, std::string::npos) << "expected: " << message << "\n" << output;
    // Searches from one character past the first match. If there was none, npos + 1 wraps to 0 and
    // the search finds nothing again, so only the check above fails.
    EXPECT_EQ(output.find(message, first + 1), std::string::npos) << "said more than once:\n" << output;
  }
  EXPECT_EQ(output.find("internal error"), std::string::npos) << output;
  EXPECT_EQ(outside_data(), before) << "something outside the data directory was written";
  // Names and sizes alone would not show six other letters written over these.
  std::ifstream victim(root() / "victim.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "victim");
}

// GoogleTest accepts only letters, digits and underscores in these names: "an empty include"
// becomes an_empty_include.
INSTANTIATE_TEST_SUITE_P(Table, HostileInput, ::testing::ValuesIn(rows()), [](const auto& row) {
  std::string name = row.param.what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

}  // namespace
