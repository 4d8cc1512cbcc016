/*
 * Builds road levels out of nine bare named templates and checks where each piece ends up. The
 * fixture makes a GameManager and a LevelGenerator; build() hands the level number over through
 * the GameManager, since GenerateLevel() takes no argument, and then reads the children of the
 * "Level" root back into a Placed. The expected numbers follow from the road's length, as pieces
 * stand on a grid of 8 units along z. A replaced level stays among the roots until a frame has
 * run, so a test that counts levels must run one first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "roadclean/game_manager.hpp"
#include "roadclean/level_generator.hpp"

namespace sitework::roadclean {
namespace {

using core::GameObject;

constexpr std::int64_t kFrameUs = 20'000;

// Every placed piece as its template's name with its z positions (in order of placement), and the
// x and yaw of the side pieces and corners.
struct Placed {
  std::map<std::string, std::vector<float>> z;
  std::vector<core::Vec3> sides;                 // x, z, yaw of middle pieces and car places
  std::vector<std::pair<float, float>> corners;  // x, yaw
  // A name that was never placed counts as 0 and is not inserted into the map, so the tests can
  // ask for pieces they expect to be missing.
  int count(const std::string& name) const {
    auto it = z.find(name);
    return it == z.end() ? 0 : static_cast<int>(it->second.size());
  }
};

// Whole degrees in (-180, 180].
float yaw_of(const core::Transform& t) {
  // Rounding lets the tests compare yaws exactly. A piece facing -z can come out as -180 or 180
  // depending on the sign of a tiny x in its forward vector; both are the same heading, so they
  // are folded into 180.
  const float yaw = std::round(std::atan2(t.forward().x, t.forward().z) * core::kRadToDeg);
  return yaw == -180.0f ? 180.0f : yaw;
}

// Both ends are included: steps(3, 5, 8) gives 24, 32, 40. When first is greater than last the
// result is empty.
std::vector<float> steps(int first, int last, float spacing, float offset = 0) {
  std::vector<float> out;
  for (int i = first; i <= last; ++i) out.push_back(spacing * static_cast<float>(i) + offset);
  return out;
}

class Generator : public ::testing::Test {
 protected:
  Generator() {
    game::register_all_classes();
    run = &GameObject::create("GameManager").add_component<GameManager>();
    // Each template is named after the key it is stored under, because build() tells the placed
    // pieces apart by name alone. The map owns the templates; the generator is just given pointers
    // to them, so they must stay in the map while levels are built.
    for (const char* name :
         {"road", "finish", "corner", "middle", "carPlace", "snowMiddle", "snowTrans", "trapA", "trapB"})
      templates[name] = std::make_unique<GameObject>(name);
    generator = &GameObject::create("LevelGenerator").add_component<LevelGenerator>([&](LevelGenerator& g) {
      g.road = templates["road"].get();
      g.finish = templates["finish"].get();
      g.corner = templates["corner"].get();
      g.middle = templates["middle"].get();
      g.carPlace = templates["carPlace"].get();
      g.snowMiddle = templates["snowMiddle"].get();
      g.snowTrans = templates["snowTrans"].get();
      g.traps = {templates["trapA"].get(), templates["trapB"].get()};
    });
  }

  // Every build also checks the scale and height of each piece, so those rules are tested at each
  // length and car probability used here. No frame is run: builds that follow each other directly
  // leave several "Level" roots side by side.
  Placed build(int level) {
    run->currentLevel = level;
    generator->GenerateLevel();
    Placed out;
    // The newest: a level replaced in the same frame goes only at its end.
    GameObject* root = nullptr;
    // There is no break on a match, so the last root with the name wins, which is the level just
    // built.
    for (const auto& r : engine.active_scene().roots())
      if (r->name() == "Level") root = r.get();
    EXPECT_NE(root, nullptr);
    // An ASSERT cannot be used in a function that returns a value, so a missing root is reported
    // above and an empty result is returned instead of reading through null.
    if (!root) return out;
    for (const auto& child : root->children()) {
      const core::Transform& t = child->transform();
      std::string name = child->name();
      // Either trap template may stand at a trap position, so both are filed under one name and
      // the tests compare positions without knowing which was picked.
      if (name == "trapA" || name == "trapB") name = "trap";
      out.z[name].push_back(t.position().z);
      if (name == "middle" || name == "carPlace")
        out.sides.emplace_back(t.position().x, t.position().z, yaw_of(t));
      if (name == "corner") out.corners.emplace_back(t.position().x, yaw_of(t));
      const bool scaled = name == "road" || name == "finish";
      EXPECT_EQ(t.local_scale(), scaled ? core::Vec3(2, 1, 1) : core::Vec3(1)) << name;
      // The rfind call is a prefix test: both kinds of snow lie 0.2 above the road, everything
      // else at 0.
      EXPECT_NEAR(t.position().y, name.rfind("snow", 0) == 0 ? 0.2f : 0.0f, 1e-6f) << name;
    }
    return out;
  }

  // Members are destroyed in reverse order, so with the engine declared first the templates are
  // freed while it still exists.
  core::Engine engine{core::EngineSettings{kFrameUs, 42}};
  core::LogCapture log;
  GameManager* run = nullptr;
  std::map<std::string, std::unique_ptr<GameObject>> templates;
  LevelGenerator* generator = nullptr;
};

TEST_F(Generator, BuildsTheShortestAndTheLongestRoad) {
  struct Row {
    int level;
    int length;
    std::vector<float> side_z;  // each position holds a left and a right piece
    float finish_z;
    float end_corner_z;
    std::vector<float> snow_middle_z;
    std::vector<float> snow_edge_z;
    std::vector<float> trap_z;
  };
  // For length 9 the finish is at (9 - 1) * 8 = 64 and the end corners one step before it at 56.
  // Side pieces run from step 3 to step 9 - 4 = 5, middle snow lies every 16 units, a snow edge
  // lies 8 beyond the last of it, and traps stand every 32. Level 32 is the first to reach the
  // longest road of 40, so level 500 must give the same layout.
  const std::vector<Row> rows = {
      {1, 9, steps(3, 5, 8), 64, 56, {16, 32}, {8, 40}, {32}},
      {32, 40, steps(3, 36, 8), 312, 304, steps(1, 18, 16), {8, 296}, steps(1, 9, 32)},
      {500, 40, steps(3, 36, 8), 312, 304, steps(1, 18, 16), {8, 296}, steps(1, 9, 32)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    const Placed placed = build(row.level);
    // The positions were copied into placed before this frame, so removing the old level does not
    // touch them.
    engine.run_frames(1, kFrameUs);  // the level before is gone at the end of the frame
    EXPECT_EQ(generator->length, row.length);
    // The road goes on 7 pieces past the finish: length 9 has 17 pieces, from z = 0 to 128, with
    // the finish at 64.
    EXPECT_EQ(placed.z.at("road"), steps(0, row.length + 7, 8));
    EXPECT_EQ(placed.z.at("finish"), std::vector<float>{row.finish_z});
    // Left, then right, at each position.
    std::vector<core::Vec3> sides;
    for (float z : row.side_z) sides.insert(sides.end(), {{-12, z, 0}, {12, z, 180}});
    EXPECT_EQ(placed.sides, sides);
    EXPECT_EQ(placed.z.at("corner"), (std::vector<float>{8, 8, row.end_corner_z, row.end_corner_z}));
    EXPECT_EQ(placed.corners,
              (std::vector<std::pair<float, float>>{{-12, 0}, {12, 90}, {-12, -90}, {12, 180}}));
    EXPECT_EQ(placed.z.at("snowMiddle"), row.snow_middle_z);
    EXPECT_EQ(placed.z.at("snowTrans"), row.snow_edge_z);
    EXPECT_EQ(placed.z.at("trap"), row.trap_z);
  }
  // Counted after the last frame, when the replaced levels are gone.
  int levels = 0;
  for (const auto& root : engine.active_scene().roots()) levels += root->name() == "Level";
  EXPECT_EQ(levels, 1) << "a new build replaces the old level";
}

// Side pieces, middle snow and traps each need a road long enough for them.
TEST_F(Generator, ShortRoadsLeaveOutWhatDoesNotFit) {
  struct Row {
    int length;
    int sides;
    int snow_middle;
    int traps;
  };
  // Side pieces fill steps 3 to length - 4, two at each: length 6 has no such step, length 7 has
  // step 3 for 2 pieces, length 8 has steps 3 and 4 for 4. The first trap, at z = 32, needs length
  // 8.
  for (const Row& row : {Row{5, 0, 0, 0}, Row{6, 0, 1, 0}, Row{7, 2, 1, 0}, Row{8, 4, 2, 1}}) {
    SCOPED_TRACE(row.length);
    // Level 1 adds one piece to the minimum, so a minimum of length - 1 gives exactly the wanted
    // length.
    generator->minLenght = row.length - 1;
    const Placed placed = build(1);
    EXPECT_EQ(generator->length, row.length);
    EXPECT_EQ(placed.count("middle") + placed.count("carPlace"), row.sides);
    EXPECT_EQ(placed.count("snowMiddle"), row.snow_middle);
    EXPECT_EQ(placed.count("snowTrans"), 2);
    EXPECT_EQ(placed.count("trap"), row.traps);
    EXPECT_EQ(placed.count("finish"), 1);
    EXPECT_EQ(placed.count("corner"), 4);
  }
  EXPECT_EQ(log.count(core::LogLevel::Error), 0);
}

// A side holds a car when its draw of 0..99 is at most carProbability: even 0 gives some.
TEST_F(Generator, CarPlacesFollowTheirThreshold) {
  struct Row {
    int probability;
    int min_car_places;
    int max_car_places;
  };
  // 25 builds of 68 sides each.
  for (const Row& row : {Row{-1, 0, 0}, Row{0, 1, 40}, Row{49, 700, 1000}, Row{99, 1700, 1700}}) {
    SCOPED_TRACE(row.probability);
    generator->carProbability = row.probability;
    int car_places = 0;
    for (int i = 0; i < 25; ++i) car_places += build(40).count("carPlace");
    EXPECT_GE(car_places, row.min_car_places);
    EXPECT_LE(car_places, row.max_car_places);
  }
}

TEST_F(Generator, TheSameSeedBuildsTheSameLevel) {
  auto layout = [&] {
    // Both calls must start from the same seed; without this the second build would go on from
    // where the first one's draws stopped.
    engine.random().reseed(9);
    const Placed placed = build(40);
    return std::make_pair(placed.count("carPlace"), placed.count("trap"));
  };
  generator->carProbability = 30;
  EXPECT_EQ(layout(), layout());
}

TEST_F(Generator, AnEmptyTrapListPlacesNoTrapAndSaysSoOnce) {
  generator->traps.clear();
  Placed placed = build(40);
  EXPECT_EQ(placed.count("trap"), 0);
  // The rest of the level is still built without traps: 40 + 8 = 48 road pieces.
  EXPECT_EQ(placed.count("road"), 48);
  placed = build(12);
  EXPECT_EQ(placed.count("trap"), 0);
  // Two builds met the empty list, yet a single error is logged.
  EXPECT_EQ(log.count(core::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains_substring(":LevelGenerator:LevelGenerator.traps: the list is empty"));
}

TEST_F(Generator, LengthIsBoundedBeforeItBecomesAWholeNumber) {
  struct Row {
    float per_level;
    int level;
    int length;
  };
  // The minimum is 8 here and the fraction is dropped: 8 + 0.5 * 3 = 9.5 gives 9, and 8 + 2.5 * 5
  // = 20.5 gives 20. The huge products must be held to 0..40 while still floating point, because
  // converting a float that does not fit into an int is undefined behaviour.
  for (const Row& row : {Row{1, std::numeric_limits<int>::max(), 40}, Row{1e30f, 3, 40}, Row{0.5f, 3, 9},
                         Row{2.5f, 5, 20}, Row{-1e30f, 3, 0}}) {
    generator->lengthPerLevel = row.per_level;
    EXPECT_EQ(generator->length_for(row.level), row.length) << row.per_level << " x " << row.level;
  }
}

}  // namespace
}  // namespace sitework::roadclean
