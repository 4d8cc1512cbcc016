#include "flow/ads_consent_first_controller.hpp"

#include "ads/ads_manager.hpp"
#include "ads/remote_configuration_setting.hpp"
#include "ads/user_consent.hpp"
#include "platform/app/application.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

namespace {

using Controller = AdsConsentFirstController;

constexpr float kSplashSeconds = 5.0f;

}  // namespace

void Controller::bind(core::ClassBuilder<Controller>& c) {
  c.field("userSplash", &Controller::userSplash)
      .field("consentadPanel", &Controller::consentadPanel)
      .field("Music", &Controller::Music)
      .field("PrivacyLink", &Controller::PrivacyLink)
      .field("MoreLink", &Controller::MoreLink);
  c.method("LoadConsent", &Controller::LoadConsent)
      .method("UserSplashScreen", &Controller::UserSplashScreen)
      .method("MainMenu", &Controller::MainMenu)
      .method("Okbutton", &Controller::Okbutton)
      .method("On_withdraw", &Controller::On_withdraw)
      .method("On_consentokMainbutton", &Controller::On_consentokMainbutton)
      .method("PrivacyOpen", &Controller::PrivacyOpen)
      .method("MoreApps", &Controller::MoreApps)
      .method("ShowOpenAd", &Controller::ShowOpenAd);
}

void Controller::on_start() {
  // The links are copied once, as the remote configuration holds them now; a fetch that completes
  // later does not change them.
  if (const RemoteConfigurationSetting* remote = RemoteConfigurationSetting::instance.get()) {
    PrivacyLink = remote->privacyPolicy;
    MoreLink = remote->moreGames;
  }
  core::Time::setTimeScale(1.0f);
  if (user_consent_given()) {
    show(Music, true, "Music");
    UserSplashScreen();
  } else {
    show(Music, false, "Music");
    LoadConsent();
  }
}

void Controller::on_disable() { cancel_invoke(); }

void Controller::LoadConsent() {
  show(userSplash, false, "userSplash");
  show(consentadPanel, true, "consentadPanel");
}

void Controller::UserSplashScreen() {
  show(userSplash, true, "userSplash");
  show(consentadPanel, false, "consentadPanel");
  invoke("MainMenu", kSplashSeconds);
}

// The delayed call and the scene at build index 1 share the name.
void Controller::MainMenu() { scene::load_scene(1); }

void Controller::Okbutton() {
  store_consent(1);
  show(Music, true, "Music");
  UserSplashScreen();
}

void Controller::On_withdraw() { store_consent(0); }

void Controller::On_consentokMainbutton() { store_consent(1); }

void Controller::PrivacyOpen() {
  if (app::application().internet_reachable()) app::application().open_url(PrivacyLink);
}

void Controller::MoreApps() {
  if (app::application().internet_reachable()) app::application().open_url(MoreLink);
}

void Controller::ShowOpenAd() {}

void Controller::show(const core::Ref<core::GameObject>& object, bool on, const char* field) {
  if (core::GameObject* target = scene::require(object, *this, field)) target->set_active(on);
}

// Kept at once, so that the answer holds on the next start whatever happens to this run; the
// mediation SDK hears the answer as soon as it is given.
void Controller::store_consent(int value) {
  storage::Prefs::set_int(kConsentKey, value);
  storage::Prefs::save();
  Ads_Manager::user_consent_changed();
}

}  // namespace sitework::game
