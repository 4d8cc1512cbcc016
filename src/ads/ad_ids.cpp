/*
 * Binds the members of the two identifier records to the names under which content sets them.
 * Nothing is checked or filled in here, so an identifier that content leaves out stays an empty
 * string.
 */
#include "ads/ad_ids.hpp"

namespace sitework::game {

void AdmobId::bind(core::ClassBuilder<AdmobId>& c) {
  c.field("ADMOB_APP_ID", &AdmobId::ADMOB_APP_ID)
      .field("ADMOB_BANNER_AD_ID", &AdmobId::ADMOB_BANNER_AD_ID)
      .field("ADMOB_BANNER_AD_ID_2", &AdmobId::ADMOB_BANNER_AD_ID_2)
      .field("ADMOB_MEDIUM_BANNER_AD_ID", &AdmobId::ADMOB_MEDIUM_BANNER_AD_ID)
      .field("ADMOB_INTERTITIAL_AD_ID", &AdmobId::ADMOB_INTERTITIAL_AD_ID)
      .field("ADMOB_REWARDED_AD_ID", &AdmobId::ADMOB_REWARDED_AD_ID)
      .field("ADMOB_AppOpen_AD_ID", &AdmobId::ADMOB_AppOpen_AD_ID)
      .field("ADMOB_AppOpen_AD_ID_2", &AdmobId::ADMOB_AppOpen_AD_ID_2)
      .field("ADMOB_AppOpen_AD_ID_3", &AdmobId::ADMOB_AppOpen_AD_ID_3);
}

// The quoted names are what content is matched by: a member can be renamed freely, but changing
// its string cuts off content that uses the old one.
void MaxId::bind(core::ClassBuilder<MaxId>& c) {
  c.field("MaxSdkKey", &MaxId::MaxSdkKey)
      .field("LovinBanner", &MaxId::LovinBanner)
      .field("LovinBanner2", &MaxId::LovinBanner2)
      .field("LovinMRec", &MaxId::LovinMRec)
      .field("LovinInterstitial", &MaxId::LovinInterstitial)
      .field("LovinRewarded", &MaxId::LovinRewarded)
      .field("LovinAppOpen", &MaxId::LovinAppOpen);
}

}  // namespace sitework::game
