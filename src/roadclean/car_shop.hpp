#pragma once

#include <string>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "roadclean/car_set_up.hpp"

namespace sitework::roadclean {

class CarChooseButton;

// The car shop on the start screen: one button per car, the first car free and chosen on a fresh
// store. It puts the chosen car's model on the player car before the first frame, so it stands on
// an object that is shown from the start, not on the shop panel.
class SetupButtonManager : public core::Component {
 public:
  // The name of the car that drives; "default" until the shop first stores one.
  static constexpr const char* ChoosenCarKey = "Choosen Car";
  static constexpr const char* NoChoice = "default";

  static inline core::Ref<SetupButtonManager> instance;

  std::vector<core::Ref<CarSetUp>> sets;
  core::Ref<core::GameObject> button;
  core::Ref<core::Transform> shopPanel;
  core::Ref<ui::RectTransform> choosenBorder;
  std::vector<core::Ref<CarChooseButton>> buttonList;

  void on_create() override;
  void on_start() override;

  void UpdateSet();

  // The stored choice, as the shop reads it.
  static std::string choosen_car();

  static void bind(core::ClassBuilder<SetupButtonManager>& c);

 private:
  void check_names() const;
};

// One car's button in the shop: its icon, its cost with "$", the lock until it is owned; the
// player buys the car through the lock and chooses it through the button.
class CarChooseButton : public core::Component {
 public:
  core::Ref<CarSetUp> set;
  core::Ref<ui::Image> carIcon;
  core::Ref<ui::Text> costText;
  core::Ref<core::GameObject> locked;

  void ChooseCar();
  void BuyCar();
  void UpdateButton();

  bool owned() const;

  static void bind(core::ClassBuilder<CarChooseButton>& c);
};

}  // namespace sitework::roadclean
