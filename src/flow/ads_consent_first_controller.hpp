#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// The entry screen (build index 0). A player who has not accepted the game's advertising consent
// sees the consent panel, without music, until accepting; then, or straight away on later starts,
// the splash with music, and the main menu (build index 1) five seconds later.
class AdsConsentFirstController : public core::Component {
 public:
  core::Ref<core::GameObject> userSplash;
  core::Ref<core::GameObject> consentadPanel;
  core::Ref<core::GameObject> Music;
  std::string PrivacyLink;
  std::string MoreLink;

  static void bind(core::ClassBuilder<AdsConsentFirstController>& c);

  void on_start() override;
  void on_disable() override;

  void LoadConsent();
  void UserSplashScreen();
  void MainMenu();
  void Okbutton();
  void On_withdraw();
  void On_consentokMainbutton();
  void PrivacyOpen();
  void MoreApps();
  void ShowOpenAd();

 private:
  void show(const core::Ref<core::GameObject>& object, bool on, const char* field);
  void store_consent(int value);
};

}  // namespace sitework::game
