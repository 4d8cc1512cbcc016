/*
 * Checks the order and timing of two ways of calling back: handlers on a core::Event and tasks
 * posted to the engine's main thread queue. Event tests compare the whole list of calls from one
 * raise, so order, extra calls and missing calls all count. Queue tests run on the engine fixture,
 * where step() runs the posted tasks and take() hands over the calls logged since the last take().
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/event.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

struct Listener {
  std::string name;
  std::vector<std::string>* heard;
  void first(int value) { heard->push_back(name + ".first" + std::to_string(value)); }
  void second(int value) { heard->push_back(name + ".second" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
 protected:
  std::vector<std::string> raise(int value) {
    // Each returned list holds the calls of this raise alone.
    heard.clear();
    event.raise(value);
    return heard;
  }
  std::vector<std::string> heard;
  core::Event<int> event;
  Listener a{"a", &heard};
  Listener b{"b", &heard};
};

TEST_F(EventTest, HandlerIsRemovedByNamingTheSameOwnerAndMember) {
  event.add(&a, &Listener::first);
  event.add(&a, &Listener::second);
  event.add(&b, &Listener::first);
  EXPECT_EQ(raise(1), (std::vector<std::string>{"a.first1", "a.second1", "b.first1"}));

  EXPECT_TRUE(event.remove(&a, &Listener::first));
  EXPECT_EQ(raise(2), (std::vector<std::string>{"a.second2", "b.first2"}));
  EXPECT_FALSE(event.remove(&a, &Listener::first)) << "nothing left to remove";
  EXPECT_FALSE(event.remove(&b, &Listener::second)) << "another member of a listed owner";

  event.remove_all_of(&b);
  EXPECT_EQ(raise(3), (std::vector<std::string>{"a.second3"}));
}

// The list is first, second, first. Dropping the last entry leaves a.first1, a.second1; dropping
// the earliest would leave a.second1, a.first1, so the order tells the two apart.
TEST_F(EventTest, RemovingADuplicateRemovesTheMostRecentlyAddedOne) {
  event.add(&a, &Listener::first);
  event.add(&a, &Listener::second);
  event.add(&a, &Listener::first);
  event.remove(&a, &Listener::first);
  EXPECT_EQ(raise(1), (std::vector<std::string>{"a.first1", "a.second1"}));
}

TEST_F(EventTest, ChangesMadeWhileRaisingTakeEffectFromTheNextRaise) {
  // This handler is added first, so it runs before a.second and edits the list in the middle of
  // the raise. It has no owner and member to name, so the value add returns is kept for removing
  // it.
  const auto anonymous = event.add([this](int) {
    event.add(&b, &Listener::first);
    event.remove(&a, &Listener::second);
  });
  event.add(&a, &Listener::second);
  EXPECT_EQ(raise(1), (std::vector<std::string>{"a.second1"}))
      << "removed during the raise, still called this once";
  event.remove(anonymous);
  EXPECT_EQ(raise(2), (std::vector<std::string>{"b.first2"}));
}

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, TaskPostedFromAnotherThreadRunsOnTheMainThreadAtTheStartOfTheNextStep) {
  add(make("A"));
  take();
  std::thread::id ran_on;
  std::thread worker([this, &ran_on] {
    engine.main_thread().post([this, &ran_on] {
      ran_on = std::this_thread::get_id();
      log.add(at_frame("task"));
    });
  });
  // Joining first guarantees that the post is complete before pending() is read.
  worker.join();
  EXPECT_EQ(engine.main_thread().pending(), 1u);
  EXPECT_EQ(take(), Calls{}) << "nothing runs until the engine steps";
  step();
  EXPECT_EQ(ran_on, std::this_thread::get_id());
  EXPECT_EQ(take(), (Calls{"task@1", "A.start"})) << "before the first-frame calls of that step";
  EXPECT_EQ(engine.main_thread().pending(), 0u);
}

TEST_F(MainThreadQueueTest, TaskPostedByATaskWaitsForTheNextStep) {
  engine.main_thread().post([this] {
    log.add(at_frame("first"));
    engine.main_thread().post([this] { log.add(at_frame("second")); });
  });
  step(2);
  EXPECT_EQ(take(), (Calls{"first@1", "second@2"}));
}

}  // namespace
}  // namespace sitework::core_test
