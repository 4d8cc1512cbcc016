#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"
#include "platform/sdk/sdk_test_support.hpp"

namespace sitework::sdk {
namespace {

// Game-side state: touched only on the main thread, as the ad manager's static fields are. If an
// SDK callback wrote it directly, ThreadSanitizer would see the worker and the main loop race.
struct GameSide {
  std::vector<std::string> handled;
  std::vector<std::thread::id> threads;
  std::shared_ptr<RewardedAd> rewarded;
};

class AdNetworkThreads : public ::testing::Test {
 protected:
  // What a handler of the game does when the network may call it on its own thread.
  void on_main(std::string what) {
    callback_threads_.push_back(std::this_thread::get_id());
    engine_.main_thread().post([this, what = std::move(what)] {
      game_.handled.push_back(what);
      game_.threads.push_back(std::this_thread::get_id());
    });
  }

  core::Engine engine_;
  AdNetworkSdk& network_ = engine_.service<AdNetworkSdk>();
  const std::thread::id main_ = std::this_thread::get_id();
  GameSide game_;
  std::vector<std::thread::id> callback_threads_;  // written by the worker while the main loop waits
};

TEST_F(AdNetworkThreads, WorkerCompletionsRunGameCodeOnlyWhenTheQueueDrainsOnTheMainThread) {
  network_.initialize([this](const InitializationStatus&) { on_main("initialised"); });

  engine_.step(kFrameUs);  // the completion runs on the worker; what it posted waits in the queue
  ASSERT_EQ(callback_threads_.size(), 1u);
  EXPECT_EQ(callback_threads_[0], network_.worker_thread_id());
  EXPECT_NE(callback_threads_[0], main_);
  EXPECT_TRUE(game_.handled.empty());
  EXPECT_EQ(engine_.main_thread().pending(), 1u);

  engine_.step(kFrameUs);  // drained at the start of this step
  EXPECT_EQ(game_.handled, std::vector<std::string>{"initialised"});
  EXPECT_EQ(engine_.main_thread().pending(), 0u);

  // A load, the ad's events and its reward: all from the worker, all handled on the main thread.
  network_.load_rewarded("rewarded-unit", AdRequest{}, [this](std::shared_ptr<RewardedAd> ad, auto error) {
    on_main(error ? "load failed" : "loaded");
    ad->opened.add([this] { on_main("opened"); });
    ad->paid.add([this](const AdValue&) { on_main("paid"); });
    ad->closed.add([this] { on_main("closed"); });
    // Handing the ad over to the game is itself game code.
    engine_.main_thread().post([this, ad] { game_.rewarded = ad; });
  });
  ASSERT_TRUE(step_until(engine_, [this] { return game_.rewarded != nullptr; }));
  game_.rewarded->show([this](const NetworkReward&) { on_main("rewarded"); });
  ASSERT_TRUE(step_until(engine_, [this] { return game_.handled.back() == "closed"; }));

  EXPECT_EQ(game_.handled,
            (std::vector<std::string>{"initialised", "loaded", "opened", "paid", "rewarded", "closed"}));
  for (const auto& id : callback_threads_) EXPECT_EQ(id, network_.worker_thread_id());
  for (const auto& id : game_.threads) EXPECT_EQ(id, main_);
}

TEST_F(AdNetworkThreads, OnTheMainThreadOptionRaisesFromTheQueue) {
  network_.set_raise_events_on_main_thread(true);
  network_.initialize([this](const InitializationStatus&) {
    callback_threads_.push_back(std::this_thread::get_id());
    game_.handled.push_back("initialised");
  });

  engine_.step(kFrameUs);
  EXPECT_TRUE(game_.handled.empty());
  EXPECT_EQ(engine_.main_thread().pending(), 1u);
  engine_.step(kFrameUs);
  EXPECT_EQ(game_.handled, std::vector<std::string>{"initialised"});
  EXPECT_EQ(callback_threads_, std::vector<std::thread::id>{main_});
}

}  // namespace
}  // namespace sitework::sdk
