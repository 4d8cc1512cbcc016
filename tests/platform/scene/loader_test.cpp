/*
 * Builds objects, assets and whole scenes from JSON text and checks the resulting fields,
 * references, errors and life-cycle calls. A test writes its files into the fixture's ContentDir,
 * which the engine's Content service has as its root, and loads them either straight through
 * Loader or by name through SceneManager. Probe is the component most of the content uses, and it
 * notes its life-cycle calls in a journal that all probes share, so their order across objects can
 * be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/copy.hpp"
#include "platform/scene/loader.hpp"
#include "platform/scene/scene_manager.hpp"
#include "support/content_dir.hpp"

namespace sitework::scene {
namespace {

using core::ClassBuilder;
using core::GameObject;
using core::Ref;

// The static vector outlives the fixtures, so entries of an earlier test would still be here if
// LoaderTest's constructor did not clear it.
std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

class Tint : public core::Asset {
 public:
  float strength = 0;
  static void bind(ClassBuilder<Tint>& c) { c.field("strength", &Tint::strength); }
};

// A plain record without a base class, registered through add_record. It lives by value in a list
// such as Probe::slots, so the loader has to resolve the reference inside each element as well.
struct Slot {
  int index = 0;
  Ref<core::Transform> where;
  static void bind(ClassBuilder<Slot>& c) {
    c.field("index", &Slot::index);
    c.field("where", &Slot::where);
  }
};

// Content sets the fields by the names given in bind, and the error texts use those names too.
// target and spawn have the same type but are filled in different ways: target from a "ref" to an
// object of the scene, spawn from a "prefab" file.
class Probe : public core::Component {
 public:
  int count = 0;
  float speed = 1.5f;
  std::string label;
  bool flag = false;
  Ref<GameObject> target;
  Ref<Probe> partner;
  Ref<core::Transform> pose;
  Ref<Tint> tint;
  Ref<GameObject> spawn;
  std::vector<Ref<GameObject>> list;
  std::vector<Slot> slots;

  static void bind(ClassBuilder<Probe>& c) {
    c.field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("label", &Probe::label)
        .field("flag", &Probe::flag)
        .field("target", &Probe::target)
        .field("partner", &Probe::partner)
        .field("pose", &Probe::pose)
        .field("tint", &Probe::tint)
        .field("spawn", &Probe::spawn)
        .field("list", &Probe::list)
        .field("slots", &Probe::slots);
    // Binding the method under a name is what lets invoke("Ping", delay) find it.
    c.method("Ping", &Probe::Ping);
  }
  void Ping() { journal().push_back(game_object().name() + ".Ping"); }
  void on_create() override {
    // "+last" is added when an object called Last can already be found. "First.create+last"
    // therefore proves that the later object existed before the first create call ran.
    journal().push_back(game_object().name() + ".create" + (GameObject::find("Last") ? "+last" : ""));
  }
  void on_enable() override { journal().push_back(game_object().name() + ".enable"); }
  void on_start() override { journal().push_back(game_object().name() + ".start"); }
  void on_disable() override { journal().push_back(game_object().name() + ".disable"); }
  void on_destroy() override { journal().push_back(game_object().name() + ".destroy"); }
};

class LoaderTest : public ::testing::Test {
 protected:
  // A base constructor runs first, so the classes and the content root are in place when
  // SceneManagerTest's constructor writes its files and sets the build list. Content has to use
  // the names registered here, such as "LoaderProbe", and not the C++ ones.
  LoaderTest() {
    core::register_core_classes();
    auto& registry = core::ClassRegistry::instance();
    registry.add<Tint>("LoaderTint");
    registry.add_record<Slot>("LoaderSlot");
    registry.add<Probe>("LoaderProbe");
    engine_.service<Content>().set_root(dir_.root());
    journal().clear();
  }

  BuiltTree build(const std::string& file) { return Loader(engine_).build_scene(file); }

  // Declared before engine_ and so destroyed after it: the files outlast the engine that reads
  // them.
  ContentDir dir_;
  core::Engine engine_;
};

TEST_F(LoaderTest, BuildsObjectsFieldsAndEveryKindOfReference) {
  dir_.write("assets/tints.json",
             R"({"assets": [{"id": "red", "class": "LoaderTint", "fields": {"strength": 0.5}}]})");
  // The reference starts from the id of this file's own root object. The scene below uses the file
  // twice, as a template and as an instance, and the repeated id does not count as a duplicate
  // there.
  dir_.write("prefabs/crate.json", R"({"object": {"name": "Crate", "id": "crate",
      "components": [{"class": "LoaderProbe", "fields": {"target": {"ref": "crate/Lid"}}}],
      "children": [{"name": "Lid"}]}})");
  dir_.write("scenes/part.json", R"({"objects": [{"name": "Included", "id": "inc"}]})");
  // Zone refers to "inc" and "other", which stand further down, so a reference can be resolved
  // only after the later objects are known. A ref is either an id, with child names after it as in
  // zone/Marker, or a path of names from the top, as in /Zone/Marker.
  dir_.write("scenes/main.json", R"({
    // comments are allowed in content
    "objects": [
      {"name": "Zone", "id": "zone", "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"class": "LoaderProbe", "id": "zone.probe", "fields": {
          "count": 3, "speed": 2.25, "label": "hi", "flag": true,
          "target": {"ref": "inc"}, "partner": {"ref": "other"}, "pose": {"ref": "zone/Marker"},
          "tint": {"asset": "assets/tints.json#red"}, "spawn": {"prefab": "prefabs/crate.json"},
          "list": [{"ref": "zone"}, null, {"ref": "/Zone/Marker"}],
          "slots": [{"index": 7, "where": {"ref": "other"}}]}}],
       "children": [{"name": "Marker", "position": [0, 0, 1]}]},
      {"include": "scenes/part.json"},
      {"name": "Other", "id": "other", "active": false, "components": [{"class": "LoaderProbe", "enabled": false}]},
      {"prefab": "prefabs/crate.json", "name": "Crate2", "position": [5, 0, 0]}
    ]})");
  BuiltTree built = build("scenes/main.json");
  ASSERT_TRUE(built.ok()) << built.errors.front().text();
  // The include puts its object in its own place, between Zone and Other, so Included is roots[1]
  // and the order of the file is kept.
  ASSERT_EQ(built.roots.size(), 4u);

  GameObject& zone = *built.roots[0];
  EXPECT_EQ(zone.tag(), "Player");
  EXPECT_EQ(zone.transform().local_position(), core::Vec3(1, 2, 3));
  auto* probe = zone.get_component<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->speed, 2.25f);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->target.get(), built.roots[1].get());
  // The ref names an object, and the type of the field decides what is stored: for partner the
  // object's LoaderProbe, for pose and slots[0].where its transform.
  EXPECT_EQ(probe->partner.get(), built.roots[2]->get_component<Probe>());
  EXPECT_EQ(probe->pose.get(), &zone.child(0).transform());
  ASSERT_TRUE(probe->tint);
  EXPECT_FLOAT_EQ(probe->tint->strength, 0.5f);
  ASSERT_TRUE(probe->spawn);
  EXPECT_EQ(probe->spawn->name(), "Crate");
  // The prefab is held as an inactive template and is not one of the four roots.
  EXPECT_FALSE(probe->spawn->active_in_hierarchy());
  ASSERT_EQ(probe->list.size(), 3u);
  EXPECT_EQ(probe->list[0].get(), &zone);
  // A null entry keeps its place as an empty reference, so the list has three elements and not
  // two.
  EXPECT_FALSE(probe->list[1]);
  EXPECT_EQ(probe->list[2].get(), &zone.child(0));
  ASSERT_EQ(probe->slots.size(), 1u);
  EXPECT_EQ(probe->slots[0].index, 7);
  EXPECT_EQ(probe->slots[0].where.get(), &built.roots[2]->transform());

  EXPECT_FALSE(built.roots[2]->active_self());
  EXPECT_FALSE(built.roots[2]->get_component<Probe>()->enabled());

  // A prefab instance refers to its own copy inside, not to the template.
  GameObject& crate2 = *built.roots[3];
  EXPECT_EQ(crate2.name(), "Crate2");
  EXPECT_EQ(crate2.get_component<Probe>()->target.get(), &crate2.child(0));
  EXPECT_TRUE(journal().empty()) << "no life-cycle call before the objects join a scene";
}

// One row of the error table: what becomes the test's name, and scene is written to
// scenes/bad.json as it stands.
struct BadContent {
  const char* what;
  const char* scene;
  const char* expected;  // the whole first error line
};

class LoaderErrors : public LoaderTest, public ::testing::WithParamInterface<BadContent> {};

// The helper files are written for every row, though only some rows name them: tint.json has a
// string where a number belongs, loop.json includes itself, and the asset in list.json has no
// class.
TEST_P(LoaderErrors, NameTheFileObjectAndField) {
  dir_.write("assets/tint.json", R"({"class": "LoaderTint", "fields": {"strength": "strong"}})");
  dir_.write("scenes/loop.json", R"({"objects": [{"include": "scenes/loop.json"}]})");
  dir_.write("assets/list.json", R"({"assets": [{"id": "plain", "fields": {}}]})");
  dir_.write("scenes/bad.json", GetParam().scene);
  core::LogCapture log;
  BuiltTree built = build("scenes/bad.json");
  ASSERT_FALSE(built.ok());
  // One error is enough to return no roots at all, even where another object of the file has
  // nothing wrong with it, such as B in the row about the missing component.
  EXPECT_TRUE(built.roots.empty());
  // rfind from position 0 can match only at the very start, so this compares the beginning of the
  // first error. Text after the expected part would still pass.
  EXPECT_EQ(built.errors.front().text().rfind(GetParam().expected, 0), 0u) << built.errors.front().text();
  EXPECT_TRUE(journal().empty());
}

// Errors read as file, object, place and message. The object part stays empty when there is none
// to name, as in "scenes/loop.json::include", is a path for a nested object, as in "A/B", and a
// list element carries its index, as in "slots[1].index". A fault inside an asset or an included
// file is reported under that file, not under the scene that asked for it. In the last row, two
// spaces, the brace, "name" in quotes, a colon and a space fill columns 1 to 11, so the stray
// brace is at 12.
INSTANTIATE_TEST_SUITE_P(
    Table, LoaderErrors,
    ::testing::Values(
        BadContent{"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
                   "scenes/bad.json:A:components[0]: unknown class \"Nope\""},
        BadContent{
            "unknown field",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"cnt": 1}}]}]})",
            "scenes/bad.json:A:LoaderProbe.cnt: LoaderProbe has no field \"cnt\""},
        BadContent{
            "wrong type",
            R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "LoaderProbe", "fields": {"count": "x"}}]}]}]})",
            "scenes/bad.json:A/B:LoaderProbe.count: expected a whole number, found a string"},
        BadContent{
            "unresolved reference",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"target": {"ref": "ghost"}}}]}]})",
            "scenes/bad.json:A:LoaderProbe.target: the reference \"ghost\" does not resolve"},
        BadContent{
            "component missing on the target",
            R"({"objects": [{"name": "A", "id": "a", "components": [{"class": "LoaderProbe", "fields": {"partner": {"ref": "b"}}}]}, {"name": "B", "id": "b"}]})",
            "scenes/bad.json:A:LoaderProbe.partner: \"b\" has no LoaderProbe"},
        BadContent{
            "bad element of a record list",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"slots": [{"index": 1}, {"index": 1.5}]}}]}]})",
            "scenes/bad.json:A:LoaderProbe.slots[1].index: expected a whole number, found a number"},
        BadContent{
            "bad asset",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"tint": {"asset": "assets/tint.json"}}}]}]})",
            "assets/tint.json::LoaderTint.strength: expected a number, found a string"},
        BadContent{
            "missing asset file",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"tint": {"asset": "assets/none.json"}}}]}]})",
            "scenes/bad.json:A:LoaderProbe.tint: cannot read \"assets/none.json\": No such file or "
            "directory"},
        BadContent{
            "asset without a class",
            R"({"objects": [{"name": "A", "components": [{"class": "LoaderProbe", "fields": {"tint": {"asset": "assets/list.json#plain"}}}]}]})",
            "assets/list.json:plain:class: the asset names no class"},
        BadContent{"duplicate id", R"({"objects": [{"name": "A", "id": "x"}, {"name": "B", "id": "x"}]})",
                   "scenes/bad.json:B:id: the id \"x\" is used twice (first by scenes/bad.json:A)"},
        BadContent{"include cycle", R"({"objects": [{"include": "scenes/loop.json"}]})",
                   "scenes/loop.json::include: \"scenes/loop.json\" includes itself"},
        BadContent{
            "path outside the content", R"({"objects": [{"include": "../secret.json"}]})",
            "scenes/bad.json::include: \"../secret.json\" is not a content path: a content path may not "
            "contain empty, '.' or '..' parts"},
        BadContent{"unknown key", R"({"objects": [{"name": "A", "colour": 1}]})",
                   "scenes/bad.json:A:colour: unknown key \"colour\""},
        BadContent{"not JSON", "{\"objects\": [\n  {\"name\": }\n]}",
                   "scenes/bad.json: not valid JSON at line 2, column 12: syntax error while parsing value - "
                   "unexpected '}'; expected '[', '{', or a literal"}),
    [](const auto& row) {
      std::string name = row.param.what;
      // GoogleTest wants unique parameter names without spaces or punctuation, so "not JSON"
      // becomes "not_JSON". Two rows that differ only in such characters would clash. The cast is
      // needed because isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(LoaderTest, MissingSceneFileIsAnError) {
  BuiltTree built = build("scenes/none.json");
  ASSERT_EQ(built.errors.size(), 1u);
  EXPECT_EQ(built.errors[0].file, "scenes/none.json");
}

TEST_F(LoaderTest, CopyPointsInnerReferencesAtTheCopies) {
  auto& root = GameObject::create("Root");
  auto& child = GameObject::create("Child", &root.transform());
  auto& outside = GameObject::create("Outside");
  auto& probe = root.add_component<Probe>();
  probe.target = &child;
  probe.partner = &outside.add_component<Probe>();
  // One entry inside the copied tree and one outside it, in the same list: the first must turn
  // into the copy, the second must stay as it is.
  probe.list = {&root, &outside};
  probe.count = 9;

  GameObject& copy = instantiate(root, core::Vec3(4, 0, 0), core::Quat(1, 0, 0, 0));
  auto* copied = copy.get_component<Probe>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->count, 9);
  EXPECT_EQ(copied->target.get(), &copy.child(0));
  EXPECT_EQ(copied->partner.get(), probe.partner.get());
  EXPECT_EQ(copied->list[0].get(), &copy);
  EXPECT_EQ(copied->list[1].get(), &outside);
  EXPECT_EQ(copy.transform().position(), core::Vec3(4, 0, 0));
  EXPECT_TRUE(copy.active_in_hierarchy());
}

class SceneManagerTest : public LoaderTest {
 protected:
  SceneManagerTest() {
    dir_.write("scenes/a.json", R"({"objects": [
        {"name": "First", "components": [{"class": "LoaderProbe"}]},
        {"name": "Last", "components": [{"class": "LoaderProbe"}]}]})");
    dir_.write("scenes/b.json", R"({"objects": [{"name": "B", "components": [{"class": "LoaderProbe"}]}]})");
    dir_.write("scenes/broken.json", R"({"objects": [{"name": "X", "components": [{"class": "Nope"}]}]})");
    // load() finds scenes by these names, not by their paths. Broken is listed although its
    // content cannot be built, which keeps that failure apart from "Missing", a name that is not
    // in the list at all.
    manager().set_build_list(BuildList(
        {{"A", "scenes/a.json", 0}, {"B", "scenes/b.json", 0}, {"Broken", "scenes/broken.json", 0}}));
  }
  SceneManager& manager() { return engine_.service<SceneManager>(); }
};

TEST_F(SceneManagerTest, LoadRunsCreatedAndEnabledInFileOrderBeforeAnyStart) {
  ASSERT_TRUE(manager().load("A"));
  engine_.step(20000);
  // First is enabled before Last gets its create call. An enable handler can thus find later
  // objects but cannot count on their create having run, while a start can.
  EXPECT_EQ(journal(), (std::vector<std::string>{"First.create+last", "First.enable", "Last.create+last",
                                                 "Last.enable", "First.start", "Last.start"}));
  EXPECT_EQ(manager().active_name(), "A");
  EXPECT_EQ(manager().active_index(), 0);
}

TEST_F(SceneManagerTest, LoadInsideAFrameHappensAtItsEndAndDestroysWhatDoesNotSurvive) {
  manager().load("A");
  engine_.step(20000);
  auto* first = GameObject::find("First");
  ASSERT_NE(first, nullptr);
  auto& keeper = GameObject::create("Keeper");
  keeper.add_component<Probe>();
  scene::dont_destroy_on_load(keeper);
  // Lets Keeper's first calls, such as its start, go by before the journal is cleared.
  engine_.step(20000);
  Ref<Probe> doomed = first->get_component<Probe>();
  // Due after 0.01 s, and so within the next step of 0.02 s.
  doomed->invoke("Ping", 0.01f);
  journal().clear();

  engine_.add_hook(core::Phase::Input, [this] {
    // The hook runs in every frame. The two steps above were frames 1 and 2, so the condition asks
    // for B just once, in the next step.
    if (engine_.clock().frame_count() == 3) manager().load("B");
  });
  engine_.step(20000);  // the call comes due in this frame, before the load at its end
  // The Ref turns empty when its component is destroyed. The bare pointer first does not, and must
  // not be used after this step.
  EXPECT_FALSE(doomed);
  EXPECT_NE(GameObject::find("Keeper"), nullptr);
  EXPECT_NE(GameObject::find("B"), nullptr);
  // As the first entry, Ping ran before any destroy call of the change of scene, so the old
  // objects were still there when it was called.
  EXPECT_EQ(journal().front(), "First.Ping");
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "First.destroy"), 1);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "Keeper.destroy"), 0);
}

TEST_F(SceneManagerTest, SceneReplacedBeforeItsCallsComeDueDropsThem) {
  manager().load("A");
  // Outside a frame step, load has taken effect by the time it returns, which is why First can be
  // found at once.
  Ref<Probe> doomed = GameObject::find("First")->get_component<Probe>();
  doomed->invoke("Ping", 1.0f);
  manager().load("B");
  // 100 steps of 0.02 s make 2 s, well past the delay of 1 s, so a Ping that had outlived its
  // scene would be in the journal.
  engine_.run_frames(100, 20000);
  EXPECT_EQ(std::count(journal().begin(), journal().end(), "First.Ping"), 0);
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  manager().load("A");
  manager().set_async_load_seconds(0.1);
  auto op = manager().load_async("B");
  ASSERT_TRUE(op);
  op->set_allow_scene_activation(false);
  // 50 steps of 0.02 s make 1 s, ten times the load time set above. What holds the progress at 0.9
  // is the missing permission, not the time.
  engine_.run_frames(50, 20000);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->is_done());
  EXPECT_EQ(manager().active_name(), "A");
  op->set_allow_scene_activation(true);
  // The load is ready and waiting, so a single step after the permission is enough to switch
  // scenes.
  engine_.step(20000);
  EXPECT_TRUE(op->is_done());
  EXPECT_EQ(manager().active_name(), "B");
}

TEST_F(SceneManagerTest, BrokenSceneLeavesTheActiveOneAndReports) {
  manager().load("A");
  // Has to exist before the load, since the error is logged during that call.
  core::LogCapture log;
  EXPECT_FALSE(manager().load("Broken"));
  EXPECT_EQ(manager().active_name(), "A");
  EXPECT_TRUE(log.contains("scenes/broken.json:X:components[0]: unknown class \"Nope\""));
  EXPECT_FALSE(manager().load("Missing"));
}

}  // namespace
}  // namespace sitework::scene
