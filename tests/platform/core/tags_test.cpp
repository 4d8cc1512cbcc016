/*
 * Checks that a search by tag returns the active objects that carry the tag at that moment, in
 * hierarchy order. The fixture creates tagged objects and turns a search result into a list of
 * names, so one comparison covers both membership and order. The first test varies tags, activity
 * and lifetime; the second moves objects within the hierarchy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace sitework::core_test {
namespace {

class Tags : public EngineTest {
 protected:
  core::GameObject& tagged(std::string name, core::GameObject* parent = nullptr, const char* tag = "Car") {
    core::GameObject& object = make(std::move(name), parent);
    object.set_tag(tag);
    return object;
  }
  static std::vector<std::string> found(const char* tag) {
    std::vector<std::string> names;
    for (const core::GameObject* o : core::GameObject::find_all_with_tag(tag)) names.push_back(o->name());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(Tags, TheActiveObjectsOfATagFollowTagChangesActivationAndDestruction) {
  core::GameObject& van = tagged("Van");
  tagged("Trailer", &van);
  core::GameObject& depot = make("Depot");
  core::GameObject& bus = tagged("Bus", &depot);
  core::GameObject& spare = tagged("Spare");
  spare.set_active(false);
  // Spare keeps its tag but is inactive, so it is left out. Bus is found even though its parent
  // Depot does not have the tag.
  EXPECT_EQ(found("Car"), (Names{"Van", "Trailer", "Bus"}));

  spare.set_active(true);
  EXPECT_EQ(found("Car"), (Names{"Van", "Trailer", "Bus", "Spare"}));
  bus.set_tag("Player");
  EXPECT_EQ(found("Car"), (Names{"Van", "Trailer", "Spare"}));
  EXPECT_EQ(found("Player"), (Names{"Bus"}));
  van.set_active(false);
  EXPECT_EQ(found("Car"), (Names{"Spare"})) << "the trailer goes with its parent";
  EXPECT_EQ(core::GameObject::find_with_tag("Car"), &spare);

  core::destroy(spare);
  EXPECT_EQ(found("Car"), (Names{"Spare"})) << "still there until the end of the step";
  step();
  EXPECT_TRUE(found("Car").empty());
  EXPECT_EQ(core::GameObject::find_with_tag("Car"), nullptr);
  // Switching off Depot is enough to make Bus inactive as well.
  depot.set_active(false);
  bus.set_tag("Car");  // inactive: found again once it is active
  EXPECT_TRUE(found("Car").empty());
  depot.set_active(true);
  EXPECT_EQ(found("Car"), (Names{"Bus"}));
}

TEST_F(Tags, TheyComeInTheOrderOfAWalkOfTheScenes) {
  core::GameObject& first = tagged("First");
  core::GameObject& second = tagged("Second");
  core::GameObject& child = tagged("Child", &second);
  EXPECT_EQ(found("Car"), (Names{"First", "Second", "Child"}));
  second.transform().set_as_first_sibling();
  // A parent comes before its children, and siblings come in their own order, so moving Second to
  // the front carries Child ahead of First.
  EXPECT_EQ(found("Car"), (Names{"Second", "Child", "First"}));
  child.transform().set_parent(&first.transform());
  EXPECT_EQ(found("Car"), (Names{"Second", "First", "Child"}));
  engine.keep_across_loads(second);
  EXPECT_EQ(found("Car"), (Names{"First", "Child", "Second"})) << "the kept objects come last";
}

}  // namespace
}  // namespace sitework::core_test
