#pragma once

#include <string>

namespace sitework::game {

// The values the remote configuration decides: a switch per ad placement and SDK choice, a float
// and two links. The remote-configuration component holds them, and the ad manager keeps a copy of
// the last ones it used so that they stay readable after the first scene (and the component with
// it) is gone.
struct RemoteSwitches {
  bool AdmobBanner = false;
  bool AdmobMediumBanner = false;
  bool AdmobIntertital = false;
  bool AdmobRewarded = false;
  bool AdmobAppOpen = false;
  bool AdBanner = false;
  bool AdBannerAdaptive = false;
  bool AdBanner2 = false;
  bool AdMrec = false;
  bool AdInter = false;
  bool AdAppopen = false;
  bool FirstAppOpen = false;
  bool InGameAppOpen = false;
  bool AdAppopen2 = false;
  bool FirstAppOpen2 = false;
  bool InGameAppOpen2 = false;
  bool InGameAppOpen3 = false;
  bool AdAppopen3 = false;
  bool FirstAppOpen3 = false;
  // These seven are never fetched: the editor values count for the whole run.
  bool IsShowFirstSplashIntertital = false;
  bool AdmobIntertitalFirstSplash = false;
  bool IsShowSecSplashIntertital = false;
  bool AdmobIntertitalSecSplash = false;
  bool AdmobGenericIntertital = false;
  bool IsShowTimerIntertital = false;
  bool AdmobTimerIntertital = false;
  bool InterMaxCloseAppOpen = false;
  bool InterAdmobCloseAppOpen = false;
  bool IsShowFirstIntertital = false;
  bool AdmobIntertitalFirst = false;
  bool IsShowSecondIntertital = false;
  bool AdmobIntertitalSecond = false;
  bool IsShowThirdIntertital = false;
  bool AdmobIntertitalThird = false;
  bool IsShowFourthIntertital = false;
  bool AdmobIntertitalFourth = false;
  bool AdmobTimerInterstitial = false;
  bool Force_update = false;
  bool ShowPrice = false;
  bool InterMaxMissAdmob = false;
  bool InterAdmobMissMax = false;
  bool RewardedMaxMissAdmob = false;
  bool RewardedAdmobMissMax = false;
  bool FirstMaxAdBeforeGP = false;
  float InGameADTime = 0.0f;
  float WeatherChangetime = 60.0f;
  std::string privacyPolicy = kBuiltInPrivacyPolicy;
  std::string moreGames = kBuiltInMoreGames;

  // The links the game ships with; a configuration that gives no usable link keeps them.
  static constexpr const char* kBuiltInPrivacyPolicy = "https://sitework.example/privacy-policy";
  static constexpr const char* kBuiltInMoreGames = "https://sitework.example/more-games";
};

}  // namespace sitework::game
