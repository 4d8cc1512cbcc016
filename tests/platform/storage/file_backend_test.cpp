/*
 * Checks what a KeyValueStore leaves on disk through a FileBackend, and what a new store makes of
 * the files it finds there. Opening another store on the same directory stands for a restart,
 * because only the files carry over. The tests save through a store or plant files by hand, then
 * judge values, file text, directory listing and captured log lines. Reading, setting aside and
 * clearing up happen while a store is being built, so a LogCapture must exist before the open()
 * whose messages it is to catch.
 */
#include "platform/storage/file_backend.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/scratch_dir.hpp"
#include "platform/storage/values_json.hpp"

namespace sitework::storage {
namespace {

namespace fs = std::filesystem;
using core::LogCapture;
using core::LogLevel;

// operator== on floats would let 0.0 pass for -0.0 and fail every NaN.
bool same_bits(const StoredValue& a, const StoredValue& b) {
  // An int 3 and a float 3.0f differ here already. The check also guards the std::get<float>(b)
  // below, which would throw if b held another type.
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Equal sizes plus every wanted key found means that both maps have the same keys, so an extra
// entry in got needs no loop of its own. The ASSERT lines leave only this helper: the calling test
// runs on after them.
void expect_same_bits(const StoredValues& got, const StoredValues& want) {
  ASSERT_EQ(got.size(), want.size());
  for (const auto& [key, value] : want) {
    SCOPED_TRACE("key " + key);
    const auto found = got.find(key);
    // Has to stop here, since the next line would otherwise dereference end().
    ASSERT_NE(found, got.end());
    EXPECT_TRUE(same_bits(found->second, value));
  }
}

// A directory iterator gives its entries in no fixed order, so the names are sorted before they
// are compared with a literal list. A leftover temporary or set-aside copy shows up as an extra
// name.
std::vector<std::string> directory_listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FileBackendTest : public ::testing::Test {
 protected:
  // Makes a new backend as well as a new store, so nothing an earlier store held in memory can
  // reach this one. Some tests drop the result at once: they want only the work done while the
  // store is built.
  std::unique_ptr<KeyValueStore> open() {
    return std::make_unique<KeyValueStore>(std::make_shared<FileBackend>(dir_.path()));
  }
  fs::path prefs() const { return dir_.path() / "prefs.json"; }

  ScratchDir dir_;
};

TEST_F(FileBackendTest, ValuesReadBackExactlyAfterRestart) {
  using Limits = std::numeric_limits<float>;
  // The "controls" text has a zero byte at index 15, so its length is given: 4 + 1 + 5 + 1 + 3 + 1
  // + 1 + 3 = 19 bytes. Without the length the string would end before the zero and the case would
  // test nothing.
  const StoredValues values = {
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"whole float", 3.0f},
      {"tenth", 0.1f},
      {"third", 1.0f / 3.0f},
      {"negative zero", -0.0f},
      {"smallest subnormal", Limits::denorm_min()},
      {"smallest normal", Limits::min()},
      {"largest", Limits::max()},
      {"lowest", Limits::lowest()},
      {"not a number", Limits::quiet_NaN()},
      {"infinity", Limits::infinity()},
      {"minus infinity", -Limits::infinity()},
      {"empty", ""},
      {"quotes", "say \"hi\" \\ back"},
      {"controls", std::string("line\nbreak\ttab\x01\0nul", 19)},
      {"non-ASCII", "Grüße, 道路, 🚜"},
      {"Choosen Car", 2},
      {"Truck1State", "1"},
      {"", "empty key"},
      {"ключ", 7},
      {"version", "a key named like the file's own fields"},
      {"values", 1.5f},
  };
  {
    // This store is gone before the next one opens, so the values compared below can come only
    // from the file.
    auto store = open();
    for (const auto& [key, value] : values) {
      // Before C++20 a lambda could not capture a structured binding; the init capture &key = key
      // works either way.
      std::visit(
          [&, &key = key](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The branches for other types are discarded at compile time. With a plain if, passing
            // a string to set_int would have to compile too.
            if constexpr (std::is_same_v<T, std::int32_t>) store->set_int(key, v);
            if constexpr (std::is_same_v<T, float>) store->set_float(key, v);
            if constexpr (std::is_same_v<T, std::string>) store->set_string(key, v);
          },
          value);
    }
    ASSERT_TRUE(store->save());
  }
  // Starts after the save, so the empty list of texts speaks for the reading alone.
  LogCapture capture;
  expect_same_bits(open()->values(), values);
  EXPECT_EQ(capture.texts(), std::vector<std::string>{});
  EXPECT_EQ(directory_listing(dir_.path()), std::vector<std::string>{"prefs.json"});
}

// A sample of 5000 patterns, not all of them. The fixed seed gives the same values on every run,
// and drawing bits instead of numbers spreads them over both signs and all exponents.
TEST(ValuesJson, EveryFloatBitPatternSurvives) {
  std::mt19937 random(20240611);
  StoredValues values;
  for (int i = 0; i < 5000; ++i) {
    values.emplace("f" + std::to_string(i), std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  }
  // A NaN's payload is not kept; every other pattern is.
  std::erase_if(values, [](const auto& entry) { return std::isnan(std::get<float>(entry.second)); });
  const auto decoded = decode_values(encode_values(values));
  // The message is evaluated only on failure, when the variant does hold the error text; on
  // success this std::get would throw.
  ASSERT_TRUE(std::holds_alternative<StoredValues>(decoded)) << std::get<std::string>(decoded);
  expect_same_bits(std::get<StoredValues>(decoded), values);
}

// The calls below are out of order on purpose: the file sorts keys by byte, which puts "Choosen
// Car" before "coins" because capitals come first.
TEST_F(FileBackendTest, FileTextIsSortedAndTyped) {
  {
    auto store = open();
    store->set_float("volume", 0.1f);
    store->set_int("coins", 150);
    store->set_int("Choosen Car", 2);
    store->set_string("CarState", "Grüße");
    store->set_float("speed", 3.0f);
    ASSERT_TRUE(store->save());
  }
  // The float 0.1f must appear as 0.1, not as 0.10000000149011612, its value widened to a double.
  // 3.0 keeps its fraction, and "Grüße" is not escaped.
  EXPECT_EQ(read_text(prefs()), R"({
  "values": {
    "CarState": {
      "type": "string",
      "value": "Grüße"
    },
    "Choosen Car": {
      "type": "int",
      "value": 2
    },
    "coins": {
      "type": "int",
      "value": 150
    },
    "speed": {
      "type": "float",
      "value": 3.0
    },
    "volume": {
      "type": "float",
      "value": 0.1
    }
  },
  "version": 1
}
)");
}

// A missing file is an ordinary first start, not a fault, so it logs nothing; opening alone must
// not create the file either.
TEST_F(FileBackendTest, MissingFileIsAnEmptyStoreAndNothingIsWritten) {
  LogCapture capture;
  EXPECT_TRUE(open()->values().empty());
  EXPECT_EQ(capture.lines().size(), 0u);
  EXPECT_TRUE(directory_listing(dir_.path()).empty());
}

TEST_F(FileBackendTest, CorruptFileIsSetAsideOnceAndTheStoreStartsEmpty) {
  const std::string valid = encode_values({{"coins", 100}, {"Tank1", 12}});
  struct Row {
    const char* name;
    std::string text;
    std::string reason_start;  // the reason in the log line starts with this
  };
  // The number rows sit just past their limits. 2147483648 is one more than the largest 32-bit
  // int. 3.5e38 fits a double but exceeds the largest float, about 3.4e38, so decoding refuses it;
  // 1e400 exceeds even a double, about 1.8e308, so the JSON parser refuses it first.
  const std::vector<Row> rows = {
      {"garbage", "this is not json", "not JSON (parse error at line 1, column 2"},
      {"empty file", "", "not JSON (parse error at line 1, column 1"},
      {"truncated", valid.substr(0, valid.size() / 2), "not JSON (parse error"},
      {"array at the top", "[1, 2, 3]", "the top level is not an object"},
      {"no values", R"({"version": 1})", "\"values\" is missing or not an object"},
      {"newer version", R"({"version": 2, "values": {}})", "\"version\" is missing or not 1"},
      {"bare value", R"({"version": 1, "values": {"coins": 5}})",
       "the entry of key \"coins\" is not an object with \"type\" and \"value\""},
      {"unknown type", R"({"version": 1, "values": {"coins": {"type": "bool", "value": true}}})",
       "the entry of key \"coins\" has an unknown type \"bool\""},
      {"int holding text", R"({"version": 1, "values": {"coins": {"type": "int", "value": "abc"}}})",
       "the int value of key \"coins\" is not a whole number"},
      {"int holding a fraction", R"({"version": 1, "values": {"coins": {"type": "int", "value": 1.5}}})",
       "the int value of key \"coins\" is not a whole number"},
      {"int out of range", R"({"version": 1, "values": {"coins": {"type": "int", "value": 2147483648}}})",
       "the int value of key \"coins\" is out of the 32-bit range"},
      {"float holding text", R"({"version": 1, "values": {"speed": {"type": "float", "value": "fast"}}})",
       "the float value of key \"speed\" is not a number"},
      {"number beyond a double", R"({"version": 1, "values": {"speed": {"type": "float", "value": 1e400}}})",
       "not JSON (number overflow"},
      {"float out of range", R"({"version": 1, "values": {"speed": {"type": "float", "value": 3.5e38}}})",
       "the float value of key \"speed\" is out of the float range"},
      {"string holding a number", R"({"version": 1, "values": {"CarState": {"type": "string", "value": 1}}})",
       "the string value of key \"CarState\" is not a string"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row needs its own directory: in a shared one the second row's file would be moved to
    // number 2, not to the prefs.json.corrupt-1 expected here.
    ScratchDir dir;
    const fs::path file = dir.path() / "prefs.json";
    const fs::path aside = dir.path() / "prefs.json.corrupt-1";
    write_text(file, row.text);
    // A neighbour that is not the store's, to show in the listing below that setting aside and
    // saving leave it in place.
    write_text(dir.path() / "analytics.jsonl", "{}\n");

    LogCapture capture;
    KeyValueStore store(std::make_shared<FileBackend>(dir.path()));
    EXPECT_TRUE(store.values().empty());
    // Stops the row if no line came, since texts()[0] below needs one.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.count(LogLevel::Error), 1);
    const std::string line = capture.texts()[0];
    // The line is checked from both ends, leaving the middle free, because the parser's reasons go
    // on with details after reason_start.
    EXPECT_TRUE(
        line.starts_with("Stored values in " + file.string() + " are unreadable (" + row.reason_start))
        << line;
    EXPECT_TRUE(line.ends_with("); moved to " + aside.string() + ", starting with no stored values")) << line;
    EXPECT_EQ(read_text(aside), row.text);
    EXPECT_FALSE(fs::exists(file));

    // The next save starts a fresh file and leaves both the set-aside copy and other files alone.
    store.set_int("coins", 1);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(directory_listing(dir.path()),
              (std::vector<std::string>{"analytics.jsonl", "prefs.json", "prefs.json.corrupt-1"}));
    EXPECT_EQ(read_text(aside), row.text);
    EXPECT_EQ(capture.lines().size(), 1u);
  }
}

// The first open() moves its file away, which frees prefs.json for the second text. Number 1 is
// then taken, and overwriting it would lose the first copy.
TEST_F(FileBackendTest, SecondCorruptFileTakesTheNextFreeNumber) {
  write_text(prefs(), "first broken");
  open();
  write_text(prefs(), "second broken");
  LogCapture capture;
  open();
  EXPECT_TRUE(capture.contains_substring("moved to " + (dir_.path() / "prefs.json.corrupt-2").string()));
  EXPECT_EQ(read_text(dir_.path() / "prefs.json.corrupt-1"), "first broken");
  EXPECT_EQ(read_text(dir_.path() / "prefs.json.corrupt-2"), "second broken");
}

TEST_F(FileBackendTest, SaveIntoAVanishedDirectoryFailsAndKeepsTheValues) {
  auto store = open();
  store->set_int("coins", 40);
  ASSERT_TRUE(store->save());
  store->set_int("coins", 90);
  // The store stays open while its directory goes, so the 90 set above exists only in memory from
  // here on.
  fs::remove_all(dir_.path());

  LogCapture capture;
  EXPECT_FALSE(store->save());
  EXPECT_EQ(capture.texts(), std::vector<std::string>{"Could not save stored values to " + prefs().string() +
                                                      ": cannot create a temporary file beside " +
                                                      prefs().string() + ": No such file or directory"});
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
  EXPECT_EQ(store->get_int("coins"), 90);

  // The same store saves again without any new set call. The reopened store must read 90, which
  // shows that the failed save dropped nothing.
  fs::create_directories(dir_.path());
  EXPECT_TRUE(store->save());
  EXPECT_EQ(open()->get_int("coins"), 90);
}

// Links planted at names a save might use, and at the file itself: the save writes only files of
// its own, and the file it leaves is a regular file holding the values.
TEST_F(FileBackendTest, SavesNeverWriteThroughAPlantedLink) {
  // The links lead out of the data directory to this file, so a write through any of them would
  // change its text.
  ScratchDir outside;
  const fs::path victim = outside.path() / "victim";
  write_text(victim, "victim");
  for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-0", ".sitework-write-probe.tmp", "prefs.json"})
    fs::create_symlink(victim, dir_.path() / name);

  LogCapture capture;
  auto store = open();  // the link at prefs.json reads as a corrupt file and is set aside
  store->set_int("coins", 7);
  ASSERT_TRUE(store->save());
  EXPECT_EQ(FileBackend::check_writable(dir_.path()), std::nullopt);
  EXPECT_EQ(read_text(victim), "victim");
  // symlink_status looks at the entry itself. Plain status would follow a link to the victim, a
  // regular file, and pass even if the link were still there.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs())));
  EXPECT_EQ(open()->get_int("coins"), 7);
}

// Two programs saving into one data directory: every save of each lands whole, neither writes into
// the other's temporary, and the file is always one of the texts written.
TEST_F(FileBackendTest, TwoProgramsSavingOneDirectoryNeverMixTheirFiles) {
  // Both sides use the same keys but different letters, so a file mixed from the two would equal
  // neither text.
  StoredValues mine;
  StoredValues theirs;
  for (int i = 0; i < 300; ++i) {
    mine.emplace("key " + std::to_string(i), std::string(200, 'm'));
    theirs.emplace("key " + std::to_string(i), std::string(200, 't'));
  }
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  // _exit runs no destructors or exit handlers, so the fixture and the test report stay with the
  // parent. The child's result travels in its exit code: 0 if all 100 saves worked, otherwise 1.
  if (child == 0) {
    FileBackend backend(dir_.path());
    int failures = 0;
    // write() returns a value only when it fails, so has_value() adds 1 for each failed save.
    for (int i = 0; i < 100; ++i) failures += backend.write(theirs).has_value();
    ::_exit(failures == 0 ? 0 : 1);
  }
  FileBackend backend(dir_.path());
  int failures = 0;
  for (int i = 0; i < 100; ++i) {
    failures += backend.write(mine).has_value();
    // Either text is right, since the child may have saved between this side's write and this
    // read.
    const std::string text = read_text(prefs());
    EXPECT_TRUE(text == encode_values(mine) || text == encode_values(theirs)) << text.size() << " bytes";
  }
  int status = 0;
  // The child must have ended before the listing below, where a temporary of a save still going on
  // would look like a leftover.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(failures, 0);
  // WEXITSTATUS means something only for a child that exited by itself, so WIFEXITED is asked
  // first.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's saves failed";
  EXPECT_EQ(directory_listing(dir_.path()), std::vector<std::string>{"prefs.json"});
}

// A run killed inside a save leaves its temporary behind; the next start removes it, but never the
// temporary of a save still going on in another program (which holds its lock).
TEST_F(FileBackendTest, AbandonedTemporariesAreRemovedAtTheNextStart) {
  // Nobody holds a lock on this one, which is what marks it as abandoned.
  write_text(dir_.path() / "prefs.json.tmp-0123456789abcdef", "left by a killed run");
  const fs::path live = dir_.path() / "prefs.json.tmp-fedcba9876543210";
  write_text(live, "being written");
  // A flock lock belongs to the open file description, not to the process. Held through this
  // descriptor, it also stands in the way of the backend's own open in the same process, so no
  // second program is needed.
  const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The same ending after another file's name: the clean-up must go by the whole name and leave
  // this one.
  write_text(dir_.path() / "other.json.tmp-0123456789abcdef", "not the store's");

  // The lock must still be held here, so the descriptor is closed only after the listing is
  // checked.
  open();
  EXPECT_EQ(directory_listing(dir_.path()),
            (std::vector<std::string>{"other.json.tmp-0123456789abcdef", "prefs.json.tmp-fedcba9876543210"}));
  ::close(held);
}

TEST(FileBackend, CheckWritable) {
  ScratchDir scratch;
  const fs::path plain_file = scratch.path() / "plain";
  write_text(plain_file, "x");
  struct Row {
    const char* name;
    fs::path dir;
    std::optional<std::string> want;
  };
  // The "missing, created" row lacks two levels, a and b, so the check must make parent
  // directories too.
  const std::vector<Row> rows = {
      {"existing", scratch.path(), std::nullopt},
      {"missing, created", scratch.path() / "a" / "b", std::nullopt},
      // Under a regular file, since the tests may run as root, whom a read-only mode does not stop.
      {"under a regular file", plain_file / "data",
       "Data directory " + (plain_file / "data").string() + " cannot be created: Not a directory"},
      {"a regular file", plain_file,
       "Data directory " + plain_file.string() + " cannot be created: Not a directory"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FileBackend::check_writable(row.dir), row.want);
    if (!row.want) {
      // Success promises that the directory now exists, not just that it could be made.
      EXPECT_TRUE(fs::is_directory(row.dir));
      EXPECT_FALSE(fs::exists(row.dir / ".sitework-write-probe"));
    }
  }
}

}  // namespace
}  // namespace sitework::storage
