#pragma once

#include <string>

#include "platform/core/class_registry.hpp"

namespace sitework::game {

// The unit identifiers of the second ad network, as the first scene's content sets them. The game
// holds none of its own, and they never go into the log.
struct AdmobId {
  std::string ADMOB_APP_ID;
  std::string ADMOB_BANNER_AD_ID;
  std::string ADMOB_BANNER_AD_ID_2;
  std::string ADMOB_MEDIUM_BANNER_AD_ID;
  std::string ADMOB_INTERTITIAL_AD_ID;
  std::string ADMOB_REWARDED_AD_ID;
  std::string ADMOB_AppOpen_AD_ID;
  std::string ADMOB_AppOpen_AD_ID_2;
  std::string ADMOB_AppOpen_AD_ID_3;

  static void bind(core::ClassBuilder<AdmobId>& c);
};

// The mediation SDK's key and unit identifiers, the same way.
struct MaxId {
  std::string MaxSdkKey;
  std::string LovinBanner;
  std::string LovinBanner2;
  std::string LovinMRec;
  std::string LovinInterstitial;
  std::string LovinRewarded;
  std::string LovinAppOpen;

  static void bind(core::ClassBuilder<MaxId>& c);
};

}  // namespace sitework::game
