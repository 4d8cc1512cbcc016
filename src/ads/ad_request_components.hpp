#pragma once

#include "ads/ads_manager.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// Small components placed on screens and panels: each asks the ad manager for one kind of ad when
// its object becomes active (the medium rectangle's also hides it again when its object goes), or,
// for the rewarded sample, when a button calls it. They keep no count and no time of their own:
// how often an ad comes, on which SDK and with which fallback is the manager's decision.

// The manager as these components find it when they are created: an ad manager on an active
// object of the loaded scenes, or none. A component made while there is none never asks.
core::Ref<Ads_Manager> find_active_ad_manager();

// Small banners 1 and 2.
class BannerAdz : public core::Component {
 public:
  core::Ref<Ads_Manager> mediation;

  static void bind(core::ClassBuilder<BannerAdz>& c);
  void on_create() override;
  void on_enable() override;
};

// The medium rectangle while its object is active.
class ShowMediumRectangle : public core::Component {
 public:
  static void bind(core::ClassBuilder<ShowMediumRectangle>& c);
  void on_enable() override;
  // Offline the manager leaves the rectangle up: it is asked all the same.
  void on_disable() override;
};

// A menu interstitial: the first flag set picks menu interstitial 1, 2 or 3; none, the generic one.
// The manager tests the network itself.
class Show_InterstitialAd : public core::Component {
 public:
  core::Ref<Ads_Manager> mediation;
  bool isFirst = false;
  bool isSecond = false;
  bool isThird = false;

  static void bind(core::ClassBuilder<Show_InterstitialAd>& c);
  void on_create() override;
  void on_enable() override;
};

// An interstitial of the second network, or of the mediation SDK.
class Show_Admob_InterstitialAd : public core::Component {
 public:
  core::Ref<Ads_Manager> mediation;
  bool isAdmob = false;

  static void bind(core::ClassBuilder<Show_Admob_InterstitialAd>& c);
  void on_create() override;
  void on_enable() override;
};

// A rewarded video for a button to ask for; the sample's reward only says where a real one goes.
class RewardedVideoAdz : public core::Component {
 public:
  static void bind(core::ClassBuilder<RewardedVideoAdz>& c);
  void ShowRewarded();
  void GiveReward();
};

}  // namespace sitework::game
