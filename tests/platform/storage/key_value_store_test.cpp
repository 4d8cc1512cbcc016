/*
 * Tests the rules of KeyValueStore that do not hang on the file format: typed reads, what outlives
 * a restart, failed saves and batches. They turn on the gap between the values in the store, which
 * a set or delete changes at once, and the backend's saved copy, which changes when a write goes
 * through. MemoryBackend lets a test look at that copy, count writes and make one fail. The
 * parameterised suite runs the same steps over memory and file, with reopen() as the restart.
 */
#include "platform/storage/key_value_store.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/storage/file_backend.hpp"
#include "platform/storage/memory_backend.hpp"
#include "platform/storage/scratch_dir.hpp"

namespace sitework::storage {
namespace {

using core::LogCapture;
using core::LogLevel;

void write(KeyValueStore& store, const std::string& key, const StoredValue& value) {
  // Overload resolution picks the setter from the type the variant holds: 3 goes to set_int, 3.0f
  // to set_float. References are enough, since the Writer lives no longer than the visit.
  struct Writer {
    KeyValueStore& store;
    const std::string& key;
    void operator()(std::int32_t v) const { store.set_int(key, v); }
    void operator()(float v) const { store.set_float(key, v); }
    void operator()(const std::string& v) const { store.set_string(key, v); }
  };
  std::visit(Writer{store, key}, value);
}

std::set<std::string> keys_of(const KeyValueStore& store) {
  std::set<std::string> keys;
  for (const auto& [key, value] : store.values()) keys.insert(key);
  return keys;
}

TEST(KeyValueStore, ReadsOnlyTheTypeTheKeyHolds) {
  // No row writes any of these three fallbacks, so getting one back proves that the getter found
  // nothing of its type. With "" as the string fallback, the empty string row would pass even if
  // the value were lost.
  constexpr std::int32_t kNoInt = -7;
  constexpr float kNoFloat = -0.5f;
  const std::string kNoString = "none";
  struct Row {
    const char* name;
    std::vector<StoredValue> writes;  // in order, to the same key
    std::int32_t want_int;
    float want_float;
    std::string want_string;
  };
  // Each key is read through all three getters, and a value of another type counts as absent
  // rather than being converted. After {"abc", 5} the int getter gives 5 and the string getter
  // gives "none".
  const std::vector<Row> rows = {
      {"never written", {}, kNoInt, kNoFloat, kNoString},
      {"int", {42}, 42, kNoFloat, kNoString},
      {"float", {1.5f}, kNoInt, 1.5f, kNoString},
      {"string", {"abc"}, kNoInt, kNoFloat, "abc"},
      {"string of digits is no int", {"12"}, kNoInt, kNoFloat, "12"},
      {"whole float is no int", {3.0f}, kNoInt, 3.0f, kNoString},
      {"int is no float", {3}, 3, kNoFloat, kNoString},
      {"empty string is still a string", {""}, kNoInt, kNoFloat, ""},
      {"same type overwritten", {1, 2}, 2, kNoFloat, kNoString},
      {"string replaced by int", {"abc", 5}, 5, kNoFloat, kNoString},
      {"int replaced by float", {5, 2.25f}, kNoInt, 2.25f, kNoString},
      {"float replaced by string", {2.25f, "x"}, kNoInt, kNoFloat, "x"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KeyValueStore store(std::make_shared<MemoryBackend>());
    for (const auto& value : row.writes) write(store, "Choosen Car", value);
    EXPECT_EQ(store.has_key("Choosen Car"), !row.writes.empty());
    EXPECT_EQ(store.get_int("Choosen Car", kNoInt), row.want_int);
    EXPECT_EQ(store.get_float("Choosen Car", kNoFloat), row.want_float);
    EXPECT_EQ(store.get_string("Choosen Car", kNoString), row.want_string);
    // A key has one entry whatever was written to it: {5, 2.25f} must leave one, not an int beside
    // a float.
    EXPECT_EQ(store.values().size(), row.writes.empty() ? 0u : 1u);
  }
}

// Runs over both backends: what survives a kill must not depend on where the values are kept.
class StoreOverBackend : public ::testing::TestWithParam<const char*> {
 protected:
  // A new store over the same saved copy, as after the process was killed and started again.
  std::unique_ptr<KeyValueStore> reopen() {
    // The saved copy in memory lives inside the backend object, so the same object is handed on; a
    // new one would not have it. The file case can use a new backend because its copy is in the
    // directory.
    if (std::string(GetParam()) == "memory") return std::make_unique<KeyValueStore>(memory_);
    return std::make_unique<KeyValueStore>(std::make_shared<FileBackend>(dir_.path()));
  }

  ScratchDir dir_;
  // The fixture shares ownership with the stores, so the saved copy stays when a store is
  // destroyed.
  std::shared_ptr<MemoryBackend> memory_ = std::make_shared<MemoryBackend>();
};

TEST_P(StoreOverBackend, KillLosesOnlyWhatWasNotSaved) {
  {
    auto store = reopen();
    store->set_int("coins", 100);
    store->set_int("PlaylistCurrentPlaying", 3);  // written without a save of its own
    store->set_string("Choosen Car", "Jeep");
    ASSERT_TRUE(store->save());
    // Set after the save, so a restart must bring back 100 and no "volume". The store's
    // destruction at the end of this block must not save them either.
    store->set_int("coins", 250);
    store->set_float("volume", 0.5f);
  }
  const auto reopened = reopen();
  EXPECT_EQ(reopened->get_int("coins", -1), 100);
  EXPECT_EQ(reopened->get_int("PlaylistCurrentPlaying", -1), 3);
  EXPECT_EQ(reopened->get_string("Choosen Car"), "Jeep");
  EXPECT_FALSE(reopened->has_key("volume"));
}

TEST_P(StoreOverBackend, DeletionsReachTheSavedCopy) {
  struct Row {
    const char* name;
    std::function<void(KeyValueStore&)> change;
    std::set<std::string> want_keys;
  };
  const std::vector<Row> rows = {
      {"delete one", [](KeyValueStore& s) { s.delete_key("coins"); }, {"SFX", "Tank1"}},
      {"delete a missing key", [](KeyValueStore& s) { s.delete_key("stars"); }, {"SFX", "Tank1", "coins"}},
      {"delete all", [](KeyValueStore& s) { s.delete_all(); }, {}},
      {"delete all, then write",
       [](KeyValueStore& s) {
         s.delete_all();
         s.set_int("PlaylistProgress", 0);
       },
       {"PlaylistProgress"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    {
      auto store = reopen();
      // The rows share one fixture, so the keys saved by the row before are still there and have
      // to go first.
      store->delete_all();
      store->set_int("coins", 1);
      store->set_int("Tank1", 5);
      store->set_string("SFX", "on");
      // The keys must be in the saved copy before the change; otherwise a deletion that never
      // reached the backend would go unnoticed.
      ASSERT_TRUE(store->save());
      row.change(*store);
      ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(keys_of(*reopen()), row.want_keys);
  }
}

// The parameter also ends the test's name, so it may hold only letters, digits and underscores.
// reopen() treats whatever is not "memory" as the file case.
INSTANTIATE_TEST_SUITE_P(Backends, StoreOverBackend, ::testing::Values("memory", "file"),
                         [](const auto& backend) { return std::string(backend.param); });

TEST(KeyValueStore, FailedSaveKeepsEveryValueForTheNextTry) {
  const auto backend = std::make_shared<MemoryBackend>();
  KeyValueStore store(backend);
  store.set_int("coins", 5);
  ASSERT_TRUE(store.save());
  store.set_int("coins", 9);
  store.set_string("stars", "4");

  LogCapture capture;
  // Only the next write fails, so the second save below succeeds without further set-up.
  backend->fail_next_write("disk full");
  EXPECT_FALSE(store.save());
  EXPECT_EQ(capture.texts(), std::vector<std::string>{"Could not save stored values to memory: disk full"});
  EXPECT_EQ(capture.count(LogLevel::Error), 1);
  EXPECT_EQ(store.get_int("coins"), 9);
  EXPECT_EQ(store.get_string("stars"), "4");
  // The failed write left the old copy whole: coins is still 5 and "stars" is absent.
  EXPECT_EQ(backend->saved(), (StoredValues{{"coins", 5}}));

  // Nothing is set between the two tries, so a store that took its values as saved after the
  // failure would be caught here.
  EXPECT_TRUE(store.save());
  EXPECT_EQ(backend->saved(), (StoredValues{{"coins", 9}, {"stars", "4"}}));
}

// Saves asked for inside a batch (by any part of the game) wait for its end, where one write takes
// everything; a batch in which nobody asked for a save writes nothing.
TEST(KeyValueStore, ABatchHoldsItsSavesForOneWriteAtItsEnd) {
  const auto backend = std::make_shared<MemoryBackend>();
  KeyValueStore store(backend);
  store.begin_batch();
  store.set_int("LastReward", 1);
  // Batches nest: this is the second level, so the first end_batch() below only returns to the
  // outer one and must not write.
  store.begin_batch();
  store.set_int("coins", 100);
  // True does not mean written here, as the count of 0 below shows.
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(store.end_batch());
  EXPECT_TRUE(store.save());
  EXPECT_EQ(backend->write_count(), 0);
  // Two saves were asked for, one at each level, and the outermost end turns them into a single
  // write.
  EXPECT_TRUE(store.end_batch());
  EXPECT_EQ(backend->write_count(), 1);
  EXPECT_EQ(backend->saved(), (StoredValues{{"LastReward", 1}, {"coins", 100}}));

  // The request from the last batch must not carry over: with no save() in this one, the count
  // stays at 1.
  store.begin_batch();
  store.set_int("coins", 200);
  EXPECT_TRUE(store.end_batch());
  EXPECT_EQ(backend->write_count(), 1);
}

}  // namespace
}  // namespace sitework::storage
