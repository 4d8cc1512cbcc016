#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/application.hpp"
#include "platform/core/format.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/scene/assets.hpp"
#include "platform/storage/prefs.hpp"
#include "road_clean_scene.hpp"
#include "roadclean/level_generator.hpp"
#include "support/fake_screen_ads.hpp"

namespace sitework::roadclean::testing {
namespace {

using storage::Prefs;

std::optional<int> stored(const char* key) {
  if (!Prefs::has_key(key)) return std::nullopt;
  return Prefs::get_int(key, -12345);
}

class Run : public RoadCleanScene {
 protected:
  std::string text_of(const core::Ref<ui::Text>& text) { return text ? text->text() : "(none)"; }
  // Only wrecks on the road: the car runs into the first one, 32 units on, unless it steers.
  void wrecks_only() {
    scene::Assets& assets = engine.service<scene::Assets>();
    scene::ContentErrors errors;
    generator().traps = {assets.prefab("prefabs/roadclean/trap_wreck.json", errors)};
    ASSERT_TRUE(errors.empty());
  }
  bool won() { return run().playerWon; }
};

TEST_F(Run, FirstStartShowsLevelOneAndAnEmptyWalletAndWaits) {
  core::Time::setTimeScale(0);  // as a paused level or a result dialog leaves it
  load();
  EXPECT_FLOAT_EQ(core::Time::timeScale(), 1);
  step();
  EXPECT_EQ(run().currentLevel, 1);
  EXPECT_EQ(run().coins, 0);
  EXPECT_EQ(text_of(hud().levelText), "LEVEL 1");
  EXPECT_EQ(text_of(hud().coinText), "0");
  EXPECT_EQ(generator().length, 9);
  EXPECT_TRUE(shown(hud().menuPanel));
  EXPECT_FALSE(shown(run().Control_Panel));
  EXPECT_EQ(engine.service<app::Application>().orientation(), app::Orientation::Portrait);
  EXPECT_EQ(sound().music->clip(), sound().menu.get());
  EXPECT_TRUE(sound().music->is_playing());
  // The road runs under the waiting car, the car stands.
  const float before = run().roadMaterial->main_texture_offset().y;
  step(50);
  EXPECT_NEAR(run().roadMaterial->main_texture_offset().y - before, -3.0f, 1e-3f);
  EXPECT_NEAR(car().transform().position().z, 0.0f, 1e-4f);
  EXPECT_EQ(log.count(core::LogLevel::Error), 0) << log.texts().front();
}

// The portrait mode takes every banner away, then the medium rectangle; offline it asks nothing.
TEST_F(Run, TheStartHidesTheBannersWhenTheNetworkIsThere) {
  for (const bool online : {true, false}) {
    engine.service<app::Application>().settings().reachability =
        online ? app::Reachability::ViaLocalAreaNetwork : app::Reachability::NotReachable;
    FakeScreenAds& ads = FakeScreenAds::install();
    load();
    step();
    const std::vector<std::string> asked =
        online ? std::vector<std::string>{"RemoveAllAds", "HideMediumBanner"} : std::vector<std::string>{};
    EXPECT_EQ(ads.requests, asked);
    engine.destroy_immediate(ads.game_object());
  }
}

TEST_F(Run, TheAutopilotWinsAndTheReloadBuildsTheNextLongerLevel) {
  load();
  play_with_pilot();
  ASSERT_TRUE(run_until([&] { return run().gameStarted; }, 1));
  EXPECT_TRUE(shown(run().Control_Panel));
  EXPECT_TRUE(shown(run().Swipe_Slider));
  EXPECT_FALSE(shown(hud().menuPanel));
  step(2 * kFramesPerSecond);
  EXPECT_FALSE(shown(run().Swipe_Slider)) << "the swipe hint goes after 2 s";

  run().AddCoin();  // as a freed car would
  ASSERT_TRUE(run_until([&] { return won(); }, 30));
  input().set_source(nullptr);  // the player watches the next level come up
  EXPECT_FALSE(run().playerLost);
  const int coins = freed_cars() + 1;
  EXPECT_EQ(stored("Coins"), coins);
  EXPECT_EQ(stored("LastLevel"), 2);
  EXPECT_TRUE(shown(hud().winPanel));
  EXPECT_EQ(
      text_of(core::GameObject::find("Canvas/Win Panel/Level Complete Text")->get_component<ui::Text>()),
      "LEVEL 1 COMPLETED!");
  EXPECT_FALSE(sound().music->is_playing());
  EXPECT_FALSE(shown(run().Control_Panel));

  // The car stops, then drives off along the centre line with the menu music.
  step(2 * kFramesPerSecond - 1);
  EXPECT_TRUE(car().rb->is_kinematic());
  step(2);
  EXPECT_TRUE(car().fakeMovement);
  EXPECT_FLOAT_EQ(car().speed, 10);
  EXPECT_EQ(sound().music->clip(), sound().menu.get());
  const AudioManager* player_of_sound = &sound();

  ASSERT_TRUE(run_until([&] { return loads == 2; }, 2.1));
  step();
  EXPECT_EQ(run().currentLevel, 2);
  EXPECT_EQ(run().coins, coins);
  EXPECT_EQ(generator().length, 10);
  EXPECT_EQ(text_of(hud().levelText), "LEVEL 2");
  EXPECT_EQ(&sound(), player_of_sound) << "the first sound player stays";
  EXPECT_TRUE(sound().music->is_playing());
  EXPECT_GT(sound().music->time(), 1.5f) << "the menu music goes on without a restart";
  EXPECT_FALSE(run().playerWon);
  EXPECT_FALSE(run().gameStarted);
}

TEST_F(Run, CrashingShowsTheLostPanelAndTheSecondChanceDrivesOnToAWin) {
  load();
  wrecks_only();
  step();
  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Menu Panel/Start Button"));
  run().AddCoin();
  ASSERT_TRUE(run_until([&] { return run().playerLost; }, 5)) << "straight on into the wreck";
  EXPECT_TRUE(shown(hud().lostPanel));
  EXPECT_FALSE(shown(run().Control_Panel));
  EXPECT_FALSE(sound().music->is_playing());
  EXPECT_TRUE(car().crashSmoke->is_playing());
  EXPECT_FLOAT_EQ(car().speed, 0);
  const float crash_z = car().transform().position().z;
  EXPECT_EQ(stored("Coins"), std::nullopt) << "coins are stored at a win only";
  step();
  EXPECT_TRUE(car().rb->is_kinematic());

  ASSERT_TRUE(ui::press_by_path(engine, "Canvas/Lost Panel/Second Chance Button"));
  EXPECT_FALSE(run().playerLost);
  EXPECT_FALSE(shown(hud().lostPanel));
  EXPECT_TRUE(shown(run().Control_Panel));
  EXPECT_NEAR(car().transform().position().z, crash_z + 8, 1e-3f);
  EXPECT_FLOAT_EQ(car().transform().position().x, 0);
  EXPECT_EQ(sound().music->clip(), sound().game.get());

  ASSERT_TRUE(run_until([&] { return won(); }, 15)) << "past the wreck and through the finish";
  EXPECT_EQ(stored("Coins"), 1) << "the coins of the run still count";
  EXPECT_EQ(stored("LastLevel"), 2);
}

// The pilot drives along the kerb into the piles on its way and around everything else. With a
// car on both sides of every place it frees one of each pair: the other side is out of reach.
TEST_F(Run, TheAutopilotFreesTheCarsOnItsWayWithoutHittingAny) {
  struct Row {
    int level;
    int car_probability;
  };
  const Row rows[] = {{3, 99}, {14, 99}, {30, 25}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    Prefs::delete_all();
    Prefs::set_int("LastLevel", row.level);
    load();
    generator().carProbability = row.car_probability;
    play_with_pilot();
    bool lost = false;
    ASSERT_TRUE(run_until(
        [&] {
          lost = lost || run().playerLost;
          return won();
        },
        60));
    input().set_source(nullptr);
    EXPECT_FALSE(lost);
    const int cars =
        static_cast<int>(core::GameObject::find("Level")->get_components_in_children<AICar>().size());
    if (row.car_probability == 99) {
      EXPECT_EQ(freed_cars() * 2, cars);
    } else {
      EXPECT_GT(freed_cars(), 0);
    }
    EXPECT_EQ(run().coins, freed_cars());
  }
}

// After a win nothing more is stored or scheduled: a second finish and a crash change nothing.
TEST_F(Run, TheFirstWinIsFinal) {
  load();
  step();
  run().StartGame();
  run().coins = 4;
  run().PlayerWon();
  run().coins = 9;
  run().PlayerWon();
  run().PlayerLost();
  EXPECT_EQ(stored("Coins"), 4);
  EXPECT_FALSE(run().playerLost);
  EXPECT_FALSE(shown(hud().lostPanel));
  step(4 * kFramesPerSecond - 2);
  EXPECT_EQ(loads, 1);
  step(2);
  EXPECT_EQ(loads, 2) << "one reload, 4 s after the win";
  step(4 * kFramesPerSecond);
  EXPECT_EQ(loads, 2);
}

// What the store holds is read as the mode reads it; only what would break the run is held back,
// and a wallet below zero, which could never buy a car, starts empty.
TEST_F(Run, StoredValuesThatWouldBreakTheRunAreClamped) {
  struct Row {
    const char* what;
    void (*store)();
    int coins;
    int level;
    int length;
    int stored_level_after_win;
    int stored_coins_after_a_coin_and_a_win;
  };
  const int top = std::numeric_limits<int>::max();
  const Row rows[] = {
      {"empty store", [] {}, 0, 1, 9, 2, 1},
      {"negative",
       [] {
         Prefs::set_int("Coins", -3);
         Prefs::set_int("LastLevel", -7);
       },
       0, 1, 9, 2, 1},
      {"zero level", [] { Prefs::set_int("LastLevel", 0); }, 0, 1, 9, 2, 1},
      {"huge",
       [] {
         Prefs::set_int("Coins", std::numeric_limits<int>::max());
         Prefs::set_int("LastLevel", std::numeric_limits<int>::max());
       },
       top, top, 40, top, top},
      {"not integers",
       [] {
         Prefs::set_string("Coins", "lots");
         Prefs::set_float("LastLevel", 3.5f);
       },
       0, 1, 9, 2, 1},
      {"level 31", [] { Prefs::set_int("LastLevel", 31); }, 0, 31, 39, 32, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Prefs::delete_all();
    row.store();
    load();
    step();
    EXPECT_EQ(run().coins, row.coins);
    EXPECT_EQ(run().currentLevel, row.level);
    EXPECT_EQ(generator().length, row.length);
    EXPECT_EQ(text_of(hud().levelText), core::format("LEVEL {0}", row.level));
    run().StartGame();
    run().AddCoin();
    run().PlayerWon();
    EXPECT_EQ(stored("LastLevel"), row.stored_level_after_win);
    EXPECT_EQ(stored("Coins"), row.stored_coins_after_a_coin_and_a_win);
  }
  EXPECT_TRUE(log.contains("GameManager: the stored \"Coins\" (-3) is below 0; the wallet starts at 0"));
  EXPECT_EQ(log.count(core::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace sitework::roadclean::testing
