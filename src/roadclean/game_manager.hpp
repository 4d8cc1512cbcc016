#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/render/material.hpp"

namespace sitework::roadclean {

class CarController;

// The run controller of one road-clean scene: the wallet and level number from the store, the
// start, the win that stores them and reloads the scene as the next level, the loss and its free
// second chance.
class GameManager : public core::Component {
 public:
  static inline core::Ref<GameManager> instance;

  // The mode's wallet (not the construction game's "coins") and the next level to play; the car
  // shop stores the wallet too, when a car is bought.
  static constexpr const char* CoinsKey = "Coins";
  static constexpr const char* LastLevelKey = "LastLevel";

  int currentLevel = 1;
  int coins = 0;
  core::Ref<CarController> player;
  core::Ref<render::Material> roadMaterial;
  bool playerLost = false;
  bool playerWon = false;
  bool gameStarted = false;
  core::Ref<core::GameObject> Control_Panel;
  core::Ref<core::GameObject> Swipe_Slider;

  void on_create() override;
  void on_start() override;
  void on_update() override;

  void AddCoin();
  void PlayerWon();
  void PlayerLost();
  void StartGame();
  void SecondChance();
  void Main_Menu_Scene();
  void FakeMovement();
  void Reload();
  void Slider_False();

  static void bind(core::ClassBuilder<GameManager>& c);

 private:
  void hide_result_panels();
};

}  // namespace sitework::roadclean
