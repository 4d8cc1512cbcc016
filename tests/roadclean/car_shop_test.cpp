/*
 * Checks the car shop from the stored state, through its buttons, to the car that is driven. Prefs
 * holds the coins, the chosen car's name and one state per car, keyed by the car's name plus
 * "State"; the shop draws its buttons from these and writes purchases and choices back. Most tests
 * set Prefs, load the scene, step it, press buttons by path, and compare the stored values with
 * the display and the current model. One test writes small content files to check which car
 * descriptions are refused, and the last lets the autopilot do the shopping.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_system.hpp"
#include "platform/scene/assets.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/ui/object_path.hpp"
#include "road_clean_scene.hpp"
#include "roadclean/car_set_up_manager.hpp"
#include "roadclean/car_shop.hpp"
#include "roadclean/snow_cleaner.hpp"
#include "support/content_dir.hpp"

namespace sitework::roadclean::testing {
namespace {

using core::GameObject;
using storage::Prefs;

// Prefs must be filled before start(), because the first step already settles which car is driven.
// Tests that need to change the scene before that step call load() and step() themselves.
class Shop : public RoadCleanScene {
 protected:
  void start() {
    load();
    step();
  }
  void open_shop() {
    ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Menu Panel/Shop Button"));
    step();
  }
  SetupButtonManager& shop() { return *SetupButtonManager::instance; }
  CarSetUpManager& setup() { return *CarSetUpManager::instance; }
  // Finds a button by its car's name. A miss records a failure but does not end the test, so the
  // first button is returned to keep the reference valid; the list must not be empty.
  CarChooseButton& face(const std::string& car) {
    for (const core::Ref<CarChooseButton>& f : shop().buttonList)
      if (f->set->carName == car) return *f;
    ADD_FAILURE() << "no button for " << car;
    return *shop().buttonList.front();
  }
  std::string model() { return setup().currentCar ? setup().currentCar->name() : "(none)"; }
  // Keeps a key that was never written apart from a stored number, so a car nobody bought reads as
  // nullopt and not as 0.
  std::optional<int> stored(const std::string& key) {
    return Prefs::has_key(key) ? std::optional<int>(Prefs::get_int(key, -1)) : std::nullopt;
  }
  std::string last_sound() {
    const auto& plays = engine.service<audio::AudioSystem>().plays();
    return plays.empty() ? "(none)" : plays.back().clip;
  }
};

TEST_F(Shop, AFreshStoreDrivesTheFreeStarterCarAndLocksTheOthers) {
  start();
  EXPECT_EQ(Prefs::get_string("Choosen Car"), "Snow Plough");
  EXPECT_EQ(stored("Snow PloughState"), 1);
  EXPECT_EQ(model(), "Snow Plough");
  EXPECT_EQ(setup().currentCar->parent(), &car().game_object());
  EXPECT_EQ(car().anim.get(), setup().currentCar->get_component<anim::Animator>());

  ASSERT_EQ(shop().buttonList.size(), 4u);
  // The first frame draws the buttons before the free car's state is stored, so even the starter
  // looks locked until the shop is opened.
  EXPECT_TRUE(face("Snow Plough").locked->active_self()) << "drawn before its state was stored";
  open_shop();  // which redraws every button
  struct Row {
    const char* car;
    const char* cost;
    bool owned;
  };
  const Row rows[] = {{"Snow Plough", "0$", true},
                      {"Road Grader", "10$", false},
                      {"Snow Blower", "25$", false},
                      {"Monster Plough", "50$", false}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.car);
    const CarChooseButton& button = *shop().buttonList[i];
    EXPECT_EQ(button.set->carName, row.car) << "in the order of the sets";
    EXPECT_EQ(button.costText->text(), row.cost);
    EXPECT_EQ(button.locked->active_self(), !row.owned);
    EXPECT_EQ(button.carIcon->enabled(), row.owned);
    EXPECT_EQ(button.carIcon->sprite(), button.set->icon.get());
  }
}

TEST_F(Shop, BuyingTakesThePriceAndStoresTheCarButDoesNotChooseIt) {
  const int top = std::numeric_limits<int>::max();
  struct Row {
    const char* what;
    int wallet;
    bool bought;
    int left;
  };
  const Row rows[] = {
      {"exactly the price", 10, true, 0},
      {"one coin short", 9, false, 9},
      {"a huge wallet", top, true, top - 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // All rows run on the same engine and store, so the coins and the car bought in one row must
    // be wiped before the next.
    Prefs::delete_all();
    Prefs::set_int("Coins", row.wallet);
    start();
    open_shop();
    // Remembered because a refused purchase must leave the newest sound as it was.
    const std::string sound_before = last_sound();
    ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Shop Panel/Cars/Road Grader/Locked"));
    step();
    CarChooseButton& grader = face("Road Grader");
    EXPECT_EQ(run().coins, row.left);
    EXPECT_EQ(hud().coinText->text(), std::to_string(row.left));
    EXPECT_EQ(stored("Coins"), row.wallet == row.left ? row.wallet : row.left);
    EXPECT_EQ(stored("Road GraderState"), row.bought ? std::optional<int>(1) : std::nullopt);
    EXPECT_EQ(grader.locked->active_self(), !row.bought);
    EXPECT_EQ(hud().coinImage->is_in_state("Up"), row.bought);
    EXPECT_EQ(last_sound(), row.bought ? "spend" : sound_before);
    // Buying and choosing are separate presses: after a sale the starter car is still the stored
    // choice and the model on the road.
    EXPECT_EQ(Prefs::get_string("Choosen Car"), "Snow Plough");
    EXPECT_EQ(model(), "Snow Plough");
    // A car owned already is not sold again.
    grader.BuyCar();
    EXPECT_EQ(run().coins, row.left);
  }
}

TEST_F(Shop, ChoosingAnOwnedCarSwapsTheModelTheCameraAndThePlough) {
  // A stored state of 1 makes the grader owned without going through a purchase.
  Prefs::set_int("Road GraderState", 1);
  start();
  open_shop();
  // This reference does not keep the model alive; it turns false once the object is gone, which is
  // tested after the next step.
  const core::Ref<GameObject> starter = setup().currentCar;
  const std::string sound_before = last_sound();
  // The press itself lands, so the path is found, yet choosing a locked car must change neither
  // the model nor the sound.
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Shop Panel/Cars/Snow Blower"));  // still locked
  EXPECT_EQ(model(), "Snow Plough");
  EXPECT_EQ(last_sound(), sound_before);

  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Shop Panel/Cars/Road Grader"));
  EXPECT_EQ(Prefs::get_string("Choosen Car"), "Road Grader");
  EXPECT_EQ(model(), "Road Grader");
  EXPECT_EQ(last_sound(), "change");
  EXPECT_EQ(shop().choosenBorder->position(), face("Road Grader").transform().position());
  GameObject& grader = *setup().currentCar;
  anim::Animator* states = grader.get_component<anim::Animator>();
  EXPECT_EQ(car().anim.get(), states);
  EXPECT_EQ(setup().cameraState->animated_target(), states);
  const SnowCleaner& trail = *car().get_component<SnowCleaner>();
  // The trail is laid from this point, so it has to move to the new model's plough; the old one
  // belongs to a model about to disappear.
  EXPECT_EQ(trail.spawnPoint.get(), &grader.find_child("Plough")->transform());
  step();
  EXPECT_FALSE(starter) << "the old model goes";

  // The camera shows the new car waiting, then follows it on the road.
  EXPECT_EQ(setup().cameraState->live_view()->name(), "Menu View");
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Shop Panel/Close Button"));
  run().StartGame();
  step(25);
  const GameObject& view = *setup().cameraState->live_view();
  EXPECT_EQ(view.name(), "Drive View");
  EXPECT_EQ(GameObject::find("Main Camera")->transform().position(), view.transform().position());
  // The newest piece sits one slot before currentPiece, which must therefore be at least 1 here.
  const core::Transform& laid = trail.pool[static_cast<std::size_t>(trail.currentPiece - 1)]->transform();
  // The grader's blade is 0.44 ahead of the car's centre (the starter's plough 2.3); the newest
  // piece was laid up to two frames, 0.4 units, ago.
  const float ahead = laid.position().z - car().transform().position().z;
  // With the blade at 0.44 and up to 0.4 driven since, the piece lies between 0.04 and 0.44 ahead.
  // The starter's plough at 2.3 would give at least 1.9, so these bounds show that the spawn point
  // really moved.
  EXPECT_GT(ahead, 0.0f);
  EXPECT_LT(ahead, 0.45f);

  load();  // the next level drives the chosen car from the start
  step();
  EXPECT_EQ(model(), "Road Grader");
}

// A stored choice that names no car used to leave the player car without a model.
TEST_F(Shop, AStoredChoiceOfNoCarFallsBackToTheStarterCar) {
  Prefs::set_string("Choosen Car", "Tank");
  start();
  EXPECT_EQ(model(), "Snow Plough");
  EXPECT_NE(car().anim.get(), nullptr);
  // The unknown name is overwritten in the store, and the starter is marked as owned along with
  // it.
  EXPECT_EQ(Prefs::get_string("Choosen Car"), "Snow Plough");
  EXPECT_EQ(stored("Snow PloughState"), 1);
  EXPECT_EQ(log.count(core::LogLevel::Warning), 1);
  EXPECT_TRUE(
      log.contains("SetupButtonManager: the stored \"Choosen Car\" \"Tank\" is no car of the shop; "
                   "the starter car \"Snow Plough\" is chosen instead"));
}

// Two cars of one name would share one stored state.
TEST_F(Shop, TwoCarsOfOneNameAreReported) {
  load();
  // The copy is added between load and step, since the step is what reports it. It becomes the
  // fifth entry, hence sets[4] in the message, with sets[1] as the one it repeats.
  shop().sets.push_back(shop().sets[1]);
  step();
  EXPECT_EQ(log.count(core::LogLevel::Error), 1);
  EXPECT_TRUE(
      log.contains_substring("SetupButtonManager.sets[4]: names the car \"Road Grader\" of sets[1] again"));
}

TEST_F(Shop, ACarTheShopCouldNotShowOrDriveIsAContentError) {
  ContentDir dir;
  // Two prefabs serve all rows: one with nothing on it, and one with an Animator and a CarParts
  // whose references point back to the car itself.
  dir.write("prefabs/bare.json", R"({"object": {"name": "Bare"}})");
  dir.write("prefabs/car.json", R"({"object": {"name": "Car", "id": "car",
      "components": [{"class": "Animator"},
                     {"class": "CarParts", "fields": {"anim": {"ref": "car"}, "snowCleanerSpawnPoint": {"ref": "car"}}}]}})");
  dir.write("assets/icon.json", R"({"class": "Sprite"})");
  struct Row {
    const char* what;
    const char* fields;
    const char* message;
  };
  // Each row breaks exactly one rule and leaves the rest of the description in order, so a single
  // error is expected.
  const Row rows[] = {
      {"no model", R"("carName": "A", "icon": {"asset": "assets/icon.json"})", "model is not set"},
      {"no icon", R"("carName": "A", "model": {"prefab": "prefabs/car.json"})", "icon is not set"},
      {"no name", R"("icon": {"asset": "assets/icon.json"}, "model": {"prefab": "prefabs/car.json"})",
       "carName is empty: the car's state could not be stored"},
      {"a negative cost",
       R"("carName": "A", "cost": -5, "icon": {"asset": "assets/icon.json"}, "model": {"prefab": "prefabs/car.json"})",
       "cost is -5: a car cannot pay the buyer"},
      {"a model without its parts",
       R"("carName": "A", "icon": {"asset": "assets/icon.json"}, "model": {"prefab": "prefabs/bare.json"})",
       "the model \"Bare\" has no CarParts"},
  };
  // The content root must point at the temporary directory before the loads below, which use paths
  // relative to it.
  engine.service<scene::Content>().set_root(dir.root());
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Every row writes a file of its own, car0 to car4, and the error has to name that file.
    const std::string file = "assets/car" + std::to_string(n++) + ".json";
    dir.write(file, std::string(R"({"class": "CarSetUp", "fields": {)") + row.fields + "}}");
    scene::ContentErrors errors;
    EXPECT_EQ(engine.service<scene::Assets>().load(file, errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, file);
    EXPECT_EQ(errors[0].field, "CarSetUp");
    EXPECT_EQ(errors[0].message, row.message);
  }
  // The counterpart to the rows: the same icon and prefab with a name and a cost of 3 load without
  // error, so the refusals above come from the one broken field.
  dir.write("assets/good.json", R"({"class": "CarSetUp", "fields": {"carName": "A", "cost": 3,
      "icon": {"asset": "assets/icon.json"}, "model": {"prefab": "prefabs/car.json"}}})");
  scene::ContentErrors errors;
  EXPECT_NE(engine.service<scene::Assets>().load("assets/good.json", errors), nullptr);
  EXPECT_TRUE(errors.empty());
}

TEST_F(Shop, TheAutopilotBuysAndDrivesTheNextCarOnceTheWalletHoldsItsPrice) {
  struct Row {
    int wallet;
    const char* drives;
    std::vector<std::string> presses;
  };
  // The cheapest locked car costs 10. With 9 coins the autopilot goes straight to the start; with
  // 12 it opens the shop, buys, chooses in a separate press, closes the shop, and has 2 left.
  const Row rows[] = {
      {9, "Snow Plough", {}},
      {12,
       "Road Grader",
       {"Canvas/Menu Panel/Shop Button", "Canvas/Shop Panel/Cars/Road Grader/Locked",
        "Canvas/Shop Panel/Cars/Road Grader", "Canvas/Shop Panel/Close Button"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.wallet);
    Prefs::delete_all();
    Prefs::set_int("Coins", row.wallet);
    load();
    step();
    host::RoadCleanPilot player;
    std::vector<std::string> presses;
    // Bounded by kFramesPerSecond steps, so an autopilot that never starts the game fails the
    // ASSERT below and does not hang the test.
    for (int i = 0; i < kFramesPerSecond && !run().gameStarted; ++i) {
      const host::RoadCleanPilot::Move move = player.next(engine);
      if (move.press) {
        // The path is noted before the press, while the button is still as the autopilot found it.
        presses.push_back(ui::path_of(move.press->game_object()));
        move.press->press();
      }
      step();
    }
    ASSERT_TRUE(run().gameStarted);
    // Removing from an empty vector would be undefined, so this comes after the ASSERT that the
    // game has started.
    presses.pop_back();  // the start
    EXPECT_EQ(presses, row.presses);
    EXPECT_EQ(model(), row.drives);
    EXPECT_EQ(Prefs::get_string("Choosen Car"), row.drives);
    EXPECT_EQ(stored("Coins"), row.wallet == 12 ? std::optional<int>(2) : std::optional<int>(9));
  }
}

}  // namespace
}  // namespace sitework::roadclean::testing
