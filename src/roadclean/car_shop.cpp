#include "roadclean/car_shop.hpp"

#include <cstddef>

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "platform/storage/prefs.hpp"
#include "roadclean/audio_manager.hpp"
#include "roadclean/car_set_up_manager.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/scene_instance.hpp"
#include "roadclean/ui_manager.hpp"

namespace sitework::roadclean {

using storage::Prefs;

namespace {

CarSetUpManager* car_setup(const core::Component& owner) {
  return scene::require_instance(CarSetUpManager::instance, owner, "CarSetUpManager");
}

void put_on_player(const CarSetUp& car, const core::Component& owner) {
  if (!car.model) {
    scene::report_field(owner, "sets", core::format("the car \"{0}\" has no model", car.carName));
    return;
  }
  if (CarSetUpManager* manager = car_setup(owner)) manager->UpdateCar(*car.model);
}

// Saved at once: a purchase or a choice must outlive a run that ends before the next win.
void save_shop() { Prefs::save(); }

}  // namespace

void SetupButtonManager::bind(core::ClassBuilder<SetupButtonManager>& c) {
  c.field("sets", &SetupButtonManager::sets)
      .field("button", &SetupButtonManager::button)
      .field("shopPanel", &SetupButtonManager::shopPanel)
      .field("choosenBorder", &SetupButtonManager::choosenBorder)
      .field("buttonList", &SetupButtonManager::buttonList);
  c.method("UpdateSet", &SetupButtonManager::UpdateSet);
}

void SetupButtonManager::on_create() { claim_instance(instance, *this); }

std::string SetupButtonManager::choosen_car() { return Prefs::get_string(ChoosenCarKey, NoChoice); }

// The buttons are drawn before the starter car's state is stored, so on a fresh store its button
// shows the lock until the shop is opened (the shop button refreshes every button).
void SetupButtonManager::on_start() {
  if (sets.empty()) {
    scene::report_field(*this, "sets", "the list is empty: the player car has no model");
    return;
  }
  check_names();
  core::GameObject* tmpl = scene::require(button, *this, "button");
  core::Transform* panel = scene::require(shopPanel, *this, "shopPanel");
  const std::string chosen = choosen_car();
  bool found = false;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    CarSetUp* car = scene::require_element(sets, i, *this, "sets");
    if (!car) continue;
    CarChooseButton* face = nullptr;
    if (tmpl && panel) {
      core::GameObject& copy = scene::instantiate(*tmpl, panel);
      // Named after its car, so that each button has a path of its own.
      copy.set_name(car->carName);
      face = scene::require_part<CarChooseButton>(&copy, *this, "button", "CarChooseButton");
    }
    if (face) {
      face->set = car;
      buttonList.emplace_back(face);
    }
    if (car->carName == chosen) {
      put_on_player(*car, *this);
      found = true;
    }
    if (face) face->UpdateButton();
  }

  CarSetUp* starter = scene::require_element(sets, 0, *this, "sets");
  if (!starter) return;
  const bool fresh = chosen == NoChoice || chosen == starter->carName;
  // A stored choice that names no car of the shop used to leave the player car without a model
  // (and so without a plough or steering animation): the starter car drives instead.
  const bool unknown = !found && !fresh;
  if (unknown)
    core::log_warning(
        core::format("SetupButtonManager: the stored \"{0}\" \"{1}\" is no car of the shop; the "
                     "starter car \"{2}\" is chosen instead",
                     ChoosenCarKey, chosen, starter->carName));
  if (fresh || unknown) {
    Prefs::set_string(ChoosenCarKey, starter->carName);
    Prefs::set_int(starter->state_key(), 1);
    save_shop();
    put_on_player(*starter, *this);
  }
}

// Two cars of one name would share one stored state: buying one would own both.
void SetupButtonManager::check_names() const {
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (sets[i] && sets[j] && sets[i]->carName == sets[j]->carName)
        scene::report_field(*this, core::format("sets[{0}]", i),
                            core::format("names the car \"{0}\" of sets[{1}] again", sets[i]->carName, j));
    }
  }
}

void SetupButtonManager::UpdateSet() {
  for (const core::Ref<CarChooseButton>& face : buttonList)
    if (face) face->UpdateButton();
}

void CarChooseButton::bind(core::ClassBuilder<CarChooseButton>& c) {
  c.field("set", &CarChooseButton::set)
      .field("carIcon", &CarChooseButton::carIcon)
      .field("costText", &CarChooseButton::costText)
      .field("locked", &CarChooseButton::locked);
  c.method("ChooseCar", &CarChooseButton::ChooseCar)
      .method("BuyCar", &CarChooseButton::BuyCar)
      .method("UpdateButton", &CarChooseButton::UpdateButton);
}

bool CarChooseButton::owned() const { return set && Prefs::get_int(set->state_key(), 0) != 0; }

void CarChooseButton::UpdateButton() {
  const CarSetUp* car = scene::require(set, *this, "set");
  if (!car) return;
  const bool have = owned();
  if (ui::Image* picture = scene::require(carIcon, *this, "carIcon")) {
    picture->set_sprite(car->icon);
    picture->set_enabled(have);
  }
  if (ui::Text* price = scene::require(costText, *this, "costText"))
    price->set_text(core::format("{0}$", car->cost));
  if (core::GameObject* lock = scene::require(locked, *this, "locked")) lock->set_active(!have);
}

void CarChooseButton::ChooseCar() {
  const CarSetUp* car = scene::require(set, *this, "set");
  if (!car || !owned()) return;
  Prefs::set_string(SetupButtonManager::ChoosenCarKey, car->carName);
  save_shop();
  if (const SetupButtonManager* shop =
          scene::require_instance(SetupButtonManager::instance, *this, "SetupButtonManager")) {
    if (ui::RectTransform* frame = scene::require(shop->choosenBorder, *shop, "choosenBorder"))
      frame->set_position(transform().position());
  }
  put_on_player(*car, *this);
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->Change();
}

// Buying does not choose the car. The wallet is stored with the car, and with it the coins earned
// so far in this run.
void CarChooseButton::BuyCar() {
  const CarSetUp* car = scene::require(set, *this, "set");
  if (!car || owned()) return;
  GameManager* run = scene::require_instance(GameManager::instance, *this, "GameManager");
  if (!run || run->coins < car->cost) return;
  run->coins -= car->cost;
  Prefs::set_int(GameManager::CoinsKey, run->coins);
  if (UIManager* ui = scene::require_instance(UIManager::instance, *this, "UIManager"))
    ui->UpdateCoins(run->coins, true);
  Prefs::set_int(car->state_key(), 1);
  save_shop();
  UpdateButton();
  if (AudioManager* sound = scene::require_instance(AudioManager::instance, *this, "AudioManager"))
    sound->Spend();
}

}  // namespace sitework::roadclean
