#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/first_scene_fixture.hpp"
#include "platform/core/time.hpp"

namespace sitework::game {

// The first scene's ad manager, started with a given configuration, both SDKs ready and their
// first loads answered. Lines logged after `mark()` are what a test compares.
class FullScreenAdsTest : public FirstSceneTest {
 protected:
  // The unit identifiers the first scene's content gives the manager.
  static constexpr const char* kMaxInter = "sitework-max-interstitial";
  static constexpr const char* kMaxRewarded = "sitework-max-rewarded";
  static constexpr const char* kMaxAppOpen = "sitework-max-app-open";
  static constexpr const char* kNetInter = "sitework-network-interstitial";
  static constexpr const char* kNetRewarded = "sitework-network-rewarded";
  static constexpr const char* kNetAppOpen[] = {"sitework-network-app-open-1", "sitework-network-app-open-2",
                                                "sitework-network-app-open-3"};

  ~FullScreenAdsTest() override { core::Time::setTimeScale(1.0f); }

  void start(const std::string& switches) {
    serve_file(switches);
    load(0);
    step_until_logged("InitSuccess");
    step_until_logged("GG >> Admob:Initialized");
    step(3);
    mark();
  }

  // Steps while `busy` holds, for at most `seconds` of game time; false when it still holds.
  bool step_while(const std::function<bool()>& busy, double seconds = 600.0) {
    for (int frame = 0; busy(); ++frame) {
      if (frame > seconds * 50.0) return false;
      step();
    }
    return true;
  }

  void mark() { mark_ = log_.texts().size(); }
  std::vector<std::string> since_mark() const {
    const std::vector<std::string> texts = log_.texts();
    return {texts.begin() + static_cast<std::ptrdiff_t>(std::min(mark_, texts.size())), texts.end()};
  }
  bool notice_shown() { return manager()->NoAdLoaded->active_self(); }
  // Shows of one unit asked of the second network.
  int network_shows(const std::string& unit) {
    int n = 0;
    for (const sdk::SdkCall& call : network().calls().of("show")) n += call.args.at(0) == unit;
    return n;
  }
  // A reward callback that counts its runs and notes the time scale it found.
  RewardUserDelegate counting(int& runs, float* scale = nullptr) {
    return [&runs, scale] {
      ++runs;
      if (scale) *scale = core::Time::timeScale();
    };
  }

  std::size_t mark_ = 0;
};

}  // namespace sitework::game
