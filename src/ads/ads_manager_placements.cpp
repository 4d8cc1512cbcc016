// The banner and medium-rectangle operations of both SDKs. Until these placements are served, each
// of them says in the log that it was asked for and does nothing; the manager's start-up, its
// switches and the public operations already call them where they will act.
#include "ads/ads_manager.hpp"

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"

namespace sitework::game {

using AM = Ads_Manager;

void AM::not_served_yet(const char* operation) const {
  core::log_info(core::format("Ads_Manager.{0}: not served yet", operation));
}

void AM::subscribe_small_banner_events() {}
void AM::subscribe_small_banner2_events() {}
void AM::subscribe_medium_banner_events() {}

void AM::InitializeSmallBanner() {
  subscribe_small_banner_events();
  LoadMaxSmallBanner();
}
void AM::InitializeSmallBanner2() {
  subscribe_small_banner2_events();
  LoadMaxSmallBanner2();
}
void AM::InitializeMediumBanner() {
  subscribe_medium_banner_events();
  LoadMaxMediumBanner();
}

void AM::LoadMaxSmallBanner() { not_served_yet("LoadMaxSmallBanner"); }
void AM::LoadMaxSmallBanner2() { not_served_yet("LoadMaxSmallBanner2"); }
void AM::LoadMaxMediumBanner() { not_served_yet("LoadMaxMediumBanner"); }
void AM::ShowMaxSmallBanner() { not_served_yet("ShowMaxSmallBanner"); }
void AM::ShowMaxSmallBanner2() { not_served_yet("ShowMaxSmallBanner2"); }
void AM::ShowMaxMediumBanner() { not_served_yet("ShowMaxMediumBanner"); }
void AM::HideMaxSmallBanner() { not_served_yet("HideMaxSmallBanner"); }
void AM::HideMaxSmallBanner2() { not_served_yet("HideMaxSmallBanner2"); }
void AM::HideMaxMediumBanner() { not_served_yet("HideMaxMediumBanner"); }
void AM::LoadAdmobSmallBanner() { not_served_yet("LoadAdmobSmallBanner"); }
void AM::LoadAdmobSmallBanner2() { not_served_yet("LoadAdmobSmallBanner2"); }
void AM::LoadAdmobMediumBanner() { not_served_yet("LoadAdmobMediumBanner"); }
void AM::ShowAdmobSmallBanner() { not_served_yet("ShowAdmobSmallBanner"); }
void AM::ShowAdmobSmallBanner2() { not_served_yet("ShowAdmobSmallBanner2"); }
void AM::ShowAdmobMediumBanner() { not_served_yet("ShowAdmobMediumBanner"); }
void AM::HideAdmobSmallBanner() { not_served_yet("HideAdmobSmallBanner"); }
void AM::HideAdmobSmallBanner2() { not_served_yet("HideAdmobSmallBanner2"); }
void AM::HideAdmobMediumBanner() { not_served_yet("HideAdmobMediumBanner"); }

void AM::DestroyBannerAd() {
  if (!banner) return;
  core::log_info("GG >> Admob:smallBanner : Destroyed");
  banner->destroy();
  banner.reset();
}

void AM::DestroyBanner2Ad() {
  if (!banner2) return;
  core::log_info("GG >> Admob:smallBanner2 : Destroyed");
  banner2->destroy();
  banner2.reset();
}

void AM::DestroyMediumBannerAd() {
  if (!mediumbanner) return;
  core::log_info("GG >> Admob: Medium Banner Ad Destroyed.");
  mediumbanner->destroy();
  mediumbanner.reset();
}

}  // namespace sitework::game
