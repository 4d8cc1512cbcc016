// The real program, killed at random moments while it plays a level and saves its win, over a
// store of a few hundred keys: after every kill the store reads back whole, and every key it held
// before that run is still there, the filler keys with their values.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/values_json.hpp"
#include "support/content_dir.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using sitework::storage::decode_values;
using sitework::storage::encode_values;
using sitework::storage::StoredValues;
using Clock = std::chrono::steady_clock;

constexpr int kLanes = 4;  // each with its own data directory, so that the kills come four at a time
constexpr int kKillsPerLane = 80;
constexpr int kFillerKeys = 300;

StoredValues filler() {
  StoredValues values;
  for (int i = 0; i < kFillerKeys; ++i) {
    const std::string n = std::to_string(i);
    if (i % 3 == 0) values.emplace("Filler text " + n, std::string(120, static_cast<char>('a' + i % 26)));
    if (i % 3 == 1) values.emplace("Filler int " + n, i * 7919);
    if (i % 3 == 2) values.emplace("Filler float " + n, static_cast<float>(i) / 7.0f);
  }
  values.emplace("PlaylistProgress", 1);  // level 1 open in the level list
  return values;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run from the level list through level 1 to its saved win.
pid_t start(const fs::path& data) {
  const std::string dir = data.string();
  const char* argv[] = {SITEWORK_BINARY, "run",     "--quiet", "--scene",    "LevelSelection", "--level", "1",
                        "--autopilot",   "--until", "success", "--data-dir", dir.c_str(),      nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, SITEWORK_BINARY, &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

// The store's temporaries now in the data directory.
std::set<std::string> temporaries(const fs::path& data) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(data, ec))
    if (entry.path().filename().string().starts_with("prefs.json.tmp-"))
      names.insert(entry.path().filename());
  return names;
}

// A save has begun: a temporary that was not there when the run started (one left by an earlier
// kill is not a save of this run).
bool saving(const fs::path& data, const std::set<std::string>& left_over) {
  for (const std::string& name : temporaries(data))
    if (!left_over.contains(name)) return true;
  return false;
}

class Lane {
 public:
  explicit Lane(fs::path data, unsigned seed) : data_(std::move(data)), random_(seed) {}

  void run() {
    fs::create_directories(data_);
    std::ofstream(data_ / "prefs.json", std::ios::binary) << encode_values(filler());
    earlier_ = filler();

    // One whole run first: it sets how long a run lasts, and its win must be saved.
    const auto begun = Clock::now();
    const pid_t whole = start(data_);
    int status = 0;
    if (whole < 0 || ::waitpid(whole, &status, 0) != whole || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return fault("the uninterrupted run failed");
    const auto run_time = Clock::now() - begun;
    check("after the uninterrupted run");
    if (earlier_.size() <= filler().size()) fault("the uninterrupted run saved nothing");

    for (int kill = 0; kill < kKillsPerLane && faults_.empty(); ++kill) {
      const std::set<std::string> left_over = temporaries(data_);
      const pid_t pid = start(data_);
      if (pid < 0) return fault("the program cannot be started");
      // Half the kills at any moment of the run, half inside a save of the store.
      if (kill % 2 == 0) {
        std::uniform_int_distribution<long long> at(
            0, std::chrono::duration_cast<std::chrono::microseconds>(run_time).count());
        std::this_thread::sleep_for(std::chrono::microseconds(at(random_)));
      } else {
        const auto give_up = Clock::now() + std::chrono::seconds(30);
        while (!saving(data_, left_over) && ::waitpid(pid, &status, WNOHANG) == 0 && Clock::now() < give_up)
          std::this_thread::sleep_for(std::chrono::microseconds(20));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, 400)(random_)));
      }
      kills_in_saves_ += saving(data_, left_over);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ++kills_;
      check("after kill " + std::to_string(kill));
    }
  }

  int kills() const { return kills_; }
  int kills_in_saves() const { return kills_in_saves_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void fault(std::string what) { faults_.push_back(data_.filename().string() + ": " + std::move(what)); }

  void check(const std::string& when) {
    const auto decoded = decode_values(read_text(data_ / "prefs.json"));
    if (const auto* error = std::get_if<std::string>(&decoded))
      return fault(when + ": unreadable: " + *error);
    const StoredValues& now = std::get<StoredValues>(decoded);
    const StoredValues fill = filler();
    for (const auto& [key, value] : earlier_) {
      const auto found = now.find(key);
      if (found == now.end()) return fault(when + ": lost the key \"" + key + "\"");
      if (fill.contains(key) && key != "PlaylistProgress" && found->second != value)
        return fault(when + ": the key \"" + key + "\" changed");
    }
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data_, ec))
      if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
        return fault(when + ": a run found the store corrupt");
    earlier_ = now;
  }

  fs::path data_;
  std::mt19937 random_;
  StoredValues earlier_;
  int kills_ = 0;
  int kills_in_saves_ = 0;
  std::vector<std::string> faults_;
};

TEST(StoreKill, EveryKillLeavesTheStoreWholeWithEveryEarlierKey) {
  ContentDir root;
  std::vector<Lane> lanes;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  for (int i = 0; i < kLanes; ++i) lanes.emplace_back(root.root() / ("data" + std::to_string(i)), seed + i);
  std::vector<std::thread> threads;
  for (Lane& lane : lanes) threads.emplace_back([&lane] { lane.run(); });
  for (std::thread& thread : threads) thread.join();

  int kills = 0;
  int in_saves = 0;
  for (const Lane& lane : lanes) {
    kills += lane.kills();
    in_saves += lane.kills_in_saves();
    for (const std::string& fault : lane.faults()) ADD_FAILURE() << fault;
  }
  EXPECT_EQ(kills, kLanes * kKillsPerLane);
  EXPECT_GT(in_saves, 0) << "no kill came while a save was being written";
}

}  // namespace
