#include "roadclean/game_manager.hpp"

#include <algorithm>
#include <limits>

#include "game/screen_ads.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/storage/prefs.hpp"
#include "roadclean/audio_manager.hpp"
#include "roadclean/car_controller.hpp"
#include "roadclean/scene_instance.hpp"
#include "roadclean/ui_manager.hpp"

namespace sitework::roadclean {

using storage::Prefs;

namespace {
constexpr float kRoadScrollPerSecond = -3.0f;
constexpr float kSwipeHintSeconds = 2.0f;
constexpr float kDriveOffSeconds = 2.0f;
constexpr float kReloadSeconds = 4.0f;

// Whole numbers that a run adds to must not wrap: a stored value at the top of the range stays
// there.
int plus_one(int value) { return value < std::numeric_limits<int>::max() ? value + 1 : value; }
}  // namespace

void GameManager::bind(core::ClassBuilder<GameManager>& c) {
  c.field("currentLevel", &GameManager::currentLevel)
      .field("coins", &GameManager::coins)
      .field("player", &GameManager::player)
      .field("roadMaterial", &GameManager::roadMaterial)
      .field("playerLost", &GameManager::playerLost)
      .field("playerWon", &GameManager::playerWon)
      .field("gameStarted", &GameManager::gameStarted)
      .field("Control_Panel", &GameManager::Control_Panel)
      .field("Swipe_Slider", &GameManager::Swipe_Slider);
  c.method("AddCoin", &GameManager::AddCoin)
      .method("PlayerWon", &GameManager::PlayerWon)
      .method("PlayerLost", &GameManager::PlayerLost)
      .method("StartGame", &GameManager::StartGame)
      .method("SecondChance", &GameManager::SecondChance)
      .method("Main_Menu_Scene", &GameManager::Main_Menu_Scene)
      .method("FakeMovement", &GameManager::FakeMovement)
      .method("Reload", &GameManager::Reload)
      .method("Slider_False", &GameManager::Slider_False);
}

void GameManager::on_create() {
  if (!claim_instance(instance, *this)) return;
  coins = Prefs::get_int(CoinsKey, 0);
  // A wallet below zero (an old or hand-edited store) could never buy a car again and would show
  // a debt the game never makes; it starts empty instead.
  if (coins < 0) {
    core::log_warning(core::format("GameManager: the stored \"{0}\" ({1}) is below 0; the wallet starts at 0",
                                   CoinsKey, coins));
    coins = 0;
  }
  // A stored level below 1 (an old or hand-edited store) would build a road without side pieces
  // or traps and show "LEVEL 0"; the run starts at level 1 instead.
  currentLevel = std::max(Prefs::get_int(LastLevelKey, 1), 1);
  // The mode runs on scaled time (its delayed calls and physics steps) but was entered from
  // dialogs that stop time; without this it stood frozen when entered from a paused level.
  core::Time::setTimeScale(1.0f);
  if (roadMaterial) roadMaterial->set_main_texture_offset(core::Vec2(0.0f, 0.0f));
}

void GameManager::on_start() {
  // Every banner and the medium rectangle go, in that order, for the portrait mode.
  if (game::ScreenAds* ads = game::screen_ads(); ads && app::application().internet_reachable()) {
    ads->RemoveAllAds();
    ads->HideMediumBanner();
  }
  app::application().set_orientation(app::Orientation::Portrait);
  if (UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager")) {
    ui->UpdateCoins(coins, false);
    ui->UpdateLevel(currentLevel);
  }
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->MenuMusic();
  set_panel(Control_Panel, false, *this, "Control_Panel");
}

// The road seems to run under the waiting car until the start.
void GameManager::on_update() {
  if (gameStarted || !roadMaterial) return;
  const core::Vec2 offset = roadMaterial->main_texture_offset();
  roadMaterial->set_main_texture_offset(offset +
                                        core::Vec2(0.0f, kRoadScrollPerSecond * core::Time::deltaTime()));
}

void GameManager::AddCoin() {
  coins = plus_one(coins);
  if (UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager"))
    ui->UpdateCoins(coins, true);
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->CoinPickUp();
}

void GameManager::StartGame() {
  if (CarController* car = scene::require(player, *this, "player")) car->StartMoving();
  gameStarted = true;
  hide_result_panels();
  set_panel(Control_Panel, true, *this, "Control_Panel");
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->GameMusic();
  set_panel(Swipe_Slider, true, *this, "Swipe_Slider");
  invoke("Slider_False", kSwipeHintSeconds);
}

void GameManager::Slider_False() { set_panel(Swipe_Slider, false, *this, "Swipe_Slider"); }

// A win counts even after a loss that was not resumed.
void GameManager::PlayerWon() {
  if (playerWon) return;
  playerWon = true;
  Prefs::set_int(CoinsKey, coins);
  Prefs::set_int(LastLevelKey, plus_one(currentLevel));
  // Saved here, the only moment the mode's progress changes: a run that ends before the next save
  // by anyone would otherwise lose the level just won.
  Prefs::save();
  if (UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager"))
    set_panel(ui->winPanel, true, *ui, "winPanel");
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager")) {
    sound->Win();
    sound->StopMusic();
  }
  set_panel(Control_Panel, false, *this, "Control_Panel");
  invoke("FakeMovement", kDriveOffSeconds);
  invoke("Reload", kReloadSeconds);
}

void GameManager::PlayerLost() {
  if (playerLost || playerWon) return;
  playerLost = true;
  if (UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager"))
    set_panel(ui->lostPanel, true, *ui, "lostPanel");
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager")) {
    sound->Lost();
    sound->StopMusic();
  }
  set_panel(Control_Panel, false, *this, "Control_Panel");
}

// Free of charge; the coins of the run still count.
void GameManager::SecondChance() {
  playerLost = false;
  gameStarted = true;
  set_panel(Control_Panel, true, *this, "Control_Panel");
  hide_result_panels();
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->GameMusic();
  if (CarController* car = scene::require(player, *this, "player")) car->ResetCar();
}

// Nothing is stored or stopped: the sound player goes on into the menu.
void GameManager::Main_Menu_Scene() {
  scene::load_scene("MainMenu");
  app::application().set_orientation(app::Orientation::LandscapeLeft);
}

void GameManager::FakeMovement() {
  CarController* car = scene::require(player, *this, "player");
  if (car) {
    car->StartMoving();
    car->fakeMovement = true;
  }
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->MenuMusic();
}

// The same scene again, which reads the new "LastLevel" and builds a longer road.
void GameManager::Reload() { scene::load_scene(scene::active_scene_index()); }

void GameManager::hide_result_panels() {
  UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager");
  if (!ui) return;
  set_panel(ui->menuPanel, false, *ui, "menuPanel");
  set_panel(ui->winPanel, false, *ui, "winPanel");
  set_panel(ui->lostPanel, false, *ui, "lostPanel");
}

}  // namespace sitework::roadclean
