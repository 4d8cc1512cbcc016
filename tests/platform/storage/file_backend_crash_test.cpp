#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/storage/atomic_file.hpp"
#include "platform/storage/file_backend.hpp"
#include "platform/storage/scratch_dir.hpp"
#include "platform/storage/values_json.hpp"

namespace sitework::storage {
namespace {

// Many values and long texts: a save spends a while writing and flushing, so kills land inside it.
StoredValues large_values(char letter) {
  StoredValues values;
  for (int i = 0; i < 500; ++i) {
    values.emplace("CarState " + std::to_string(i), std::string(1000, letter));
    values.emplace("speed " + std::to_string(i), static_cast<float>(i) * 0.1f);
  }
  return values;
}

std::string describe(const std::string& text) {
  const auto decoded = decode_values(text);
  if (const auto* error = std::get_if<std::string>(&decoded)) return *error;
  return std::to_string(std::get<StoredValues>(decoded).size()) + " values";
}

TEST(FileBackendCrash, KilledSaveLeavesOneWholeVersionOfTheFile) {
  constexpr int kRuns = 30;
  constexpr int kSavesPerChild = 400;  // a bound, so that a child nobody kills still ends
  constexpr auto kLatestKill = std::chrono::milliseconds(90);

  ScratchDir dir;
  // Encoded up front, so that the child's time goes to writing the file rather than building text.
  const std::string texts[] = {encode_values(large_values('a')), encode_values(large_values('b'))};
  const std::string initial_text = encode_values({{"coins", 1}});
  const auto file = dir.path() / FileBackend::kFileName;
  ASSERT_EQ(replace_file_atomically(file, initial_text), std::nullopt);

  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Only the save loop here: the child shares the test runner's state and must not report.
      for (int i = 0; i < kSavesPerChild; ++i) replace_file_atomically(file, texts[i % 2]);
      ::_exit(0);
    }
    std::this_thread::sleep_for(kLatestKill * run / (kRuns - 1));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // Byte for byte one of the texts written, which also means it parses to those values.
    const std::string found = read_text(file);
    EXPECT_TRUE(found == initial_text || found == texts[0] || found == texts[1])
        << found.size() << " bytes that read as: " << describe(found);
  }
}

}  // namespace
}  // namespace sitework::storage
