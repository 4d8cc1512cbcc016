#pragma once

#include <string>

namespace sitework::game {

// Shared values of the ad layer that no code reads.
struct Constantss {
  static inline std::string adsRemoteConfigStatus = "1";
  static inline bool isGamePaused = false;
  static inline bool isAdPlaying = false;
  static inline bool showInterstitial = true;
};

// Interstitial and rewarded-video counters that no code reads or writes.
struct AdsConstants {
  static inline int firstiAdCounter = 0;
  static inline int secondiAdCounter = 0;
  static inline int firstrAdCounter = 0;
  static inline int secondrAdCounter = 0;
};

// The engine's debug log, for code that has nothing else to say it with.
struct Logging {
  static void Log(const std::string& message);
};

}  // namespace sitework::game
