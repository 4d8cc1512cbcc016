/*
 * Drives the main menu: button handlers play the click and switch panels, leave for the level list
 * or quit, while the coin text is refreshed from storage every frame. Coins go straight into the
 * stored count and are never cached in the component, so that count is the one state shared with
 * other screens.
 */
#include "flow/menu_brickvale.hpp"

#include "flow/screen_parts.hpp"
#include "flow/stored_counts.hpp"
#include "game/screen_ads.hpp"
#include "platform/app/application.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"

namespace sitework::game {

namespace {

constexpr std::size_t kExitPromotions = 3;

// The coins of a watched video used to wait in memory for the next save by anyone, and a run that
// ended first lost them: they are saved with the reward.
void pay_video_coins() {
  // Adds to the stored count before saving, so the save includes the new coins: a balance of 250
  // is written out as 350.
  add_to_stored_count(MenuBrickvale::CoinsKey, MenuBrickvale::kVideoCoins);
  storage::Prefs::save();
}

}  // namespace

void MenuBrickvale::bind(core::ClassBuilder<MenuBrickvale>& c) {
  c.field("dialogexit", &MenuBrickvale::dialogexit)
      .field("Main_Menu", &MenuBrickvale::Main_Menu)
      .field("Exit_Panel", &MenuBrickvale::Exit_Panel)
      .field("buttonSound", &MenuBrickvale::buttonSound)
      .field("Loading", &MenuBrickvale::Loading)
      .field("Cross_Promo_Button", &MenuBrickvale::Cross_Promo_Button)
      .field("loadingslider", &MenuBrickvale::loadingslider)
      .field("loadingtext", &MenuBrickvale::loadingtext)
      .field("CoinsText", &MenuBrickvale::CoinsText);
  c.method("Play", &MenuBrickvale::Play)
      .method("Continue", &MenuBrickvale::Continue)
      .method("moreapps", &MenuBrickvale::moreapps)
      .method("PlayBTNSound", &MenuBrickvale::PlayBTNSound)
      .method("Exit", &MenuBrickvale::Exit)
      .method("ButtonYes", &MenuBrickvale::ButtonYes)
      .method("ButtonNo", &MenuBrickvale::ButtonNo)
      .method("ShowRewarded", &MenuBrickvale::ShowRewarded)
      .method("GiveReward", &MenuBrickvale::GiveReward);
}

// Reading the balance each frame means that a payment made anywhere shows up without a
// notification. A balance never stored reads as 0.
void MenuBrickvale::on_update() {
  if (ui::Text* text = scene::require(CoinsText, *this, "CoinsText"))
    text->set_text(core::to_text(storage::Prefs::get_int(CoinsKey, 0)));
}

void MenuBrickvale::Play() {
  app::application().set_orientation(app::Orientation::LandscapeLeft);
  PlayBTNSound();
  scene::load_scene("LevelSelection");
}

void MenuBrickvale::Continue() { PlayBTNSound(); }

void MenuBrickvale::moreapps() { PlayBTNSound(); }

void MenuBrickvale::PlayBTNSound() { play_click(*this, buttonSound, "buttonSound"); }

void MenuBrickvale::Exit() {
  PlayBTNSound();
  show_part(Main_Menu, false, *this, "Main_Menu");
  // Each element is looked up separately, so one missing promotion does not keep the others from
  // being shown.
  for (std::size_t i = 0; i < kExitPromotions; ++i)
    if (core::GameObject* promotion =
            scene::require_element(Cross_Promo_Button, i, *this, "Cross_Promo_Button"))
      promotion->set_active(true);
  show_part(Exit_Panel, true, *this, "Exit_Panel");
}

void MenuBrickvale::ButtonYes() {
  PlayBTNSound();
  app::application().quit();
}

void MenuBrickvale::ButtonNo() {
  PlayBTNSound();
  show_part(Main_Menu, true, *this, "Main_Menu");
  show_part(dialogexit, false, *this, "dialogexit");
}

void MenuBrickvale::ShowRewarded() {
  // Without an ads object or a connection the press ends here: no video, no coins and no message.
  // The callback passed below is a free function that holds no pointer to this menu, which is why
  // it can run after the menu is destroyed.
  ScreenAds* ads = screen_ads();
  if (!ads || !app::application().internet_reachable()) return;
  // The reward is the player's even when it comes in after the menu has gone.
  ads->ShowRewardedVideo(pay_video_coins);
}

// Uses the same payment as the video callback, so these coins are saved at once too.
void MenuBrickvale::GiveReward() { pay_video_coins(); }

}  // namespace sitework::game
