/*
 * Runs the real program over a small content directory written by the test and checks which dialog
 * result ends the run. The fixture keeps one directory for content and one for stored data. Each
 * row rewrites the scene and its animation, then starts a new run on them. The rows therefore
 * share the data directory, and what tells them apart is the dialog method called and the result
 * waited for.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/content_dir.hpp"
#include "support/run_program.hpp"

namespace {

using Result = ProgramResult;
Result run(const std::string& args) { return run_sitework(args); }

// A gameplay scene whose level ends by itself: an animation event calls the result half a second in.
class ResultEvents : public ::testing::Test {
 protected:
  // `ending` is pasted between the quotes of the event's "method" value without escaping, so it
  // must be a plain method name. With "Dia_Failed" the controller reads `"method": "Dia_Failed"`.
  void write_level(const std::string& ending) {
    content_.write("build.json", R"({"scenes": [{"name": "GamePlay", "file": "scenes/gameplay.json"}]})");
    content_.write("assets/ending.json",
                   R"({"class": "AnimatorController", "fields": {"default_state": "Play",
        "states": [{"name": "Play", "length": 1.0, "events": [{"time": 0.5, "method": ")" +
                       ending + R"("}]}]}})");
    content_.write("assets/clip.json", R"({"class": "AudioClip", "fields": {"length": 1}})");
    content_.write("scenes/gameplay.json", R"({"objects": [
      {"name": "Dialogs", "components": [{"class": "AudioSource"},
        {"class": "GameDialogs", "fields": {"successPanel": {"ref": "success"}, "failedPanel": {"ref": "failed"},
          "pausedPanel": {"ref": "paused"}, "loadingPanel": {"ref": "loading"}, "Complete_Text": {"ref": "banner"},
          "FireWorks": {"ref": "fireworks"}, "lvlComplete": {"asset": "assets/clip.json"},
          "lvlFail": {"asset": "assets/clip.json"}, "buttonSound": {"asset": "assets/clip.json"}}},
        {"class": "Animator", "fields": {"controller": {"asset": "assets/ending.json"}}}],
       "children": [{"name": "Success", "id": "success", "active": false}, {"name": "Failed", "id": "failed", "active": false},
                    {"name": "Paused", "id": "paused", "active": false}, {"name": "Loading", "id": "loading", "active": false},
                    {"name": "Banner", "id": "banner", "active": false}, {"name": "FireWorks", "id": "fireworks", "active": false}]}]})");
  }
  // `--content` stands before the `run` command and the other options after it. The five-second
  // limit leaves ample room for the event at 0.5.
  std::string args(const std::string& rest) const {
    return "--content " + content_.root().string() + " run --scene GamePlay --seconds 5 " + rest +
           " --data-dir " + (data_.root() / "data").string();
  }
  ContentDir content_;
  ContentDir data_;
};

TEST_F(ResultEvents, TheHostCanWaitForTheSuccessOrTheFailureDialog) {
  struct Row {
    const char* ending;
    const char* until;
    int code;
  };
  // The third row waits for a success that never comes, so the run goes on to its time limit and
  // exits with 3.
  for (const Row& row :
       {Row{"Dia_Success", "success", 0}, Row{"Dia_Failed", "failure", 0}, Row{"Dia_Failed", "success", 3}}) {
    write_level(row.ending);
    const Result r = run(args(std::string("--until ") + row.until));
    EXPECT_EQ(r.code, row.code) << row.ending << " " << row.until << "\n" << r.output;
    if (row.code == 0) {
      EXPECT_NE(r.output.find(std::string("reached ") + row.until), std::string::npos) << r.output;
    }
  }
}

}  // namespace
