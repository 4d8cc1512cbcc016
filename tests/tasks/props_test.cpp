// The level props and effects: spinning, scrolling, pick-ups and the bursting mesh.
#include <gtest/gtest.h>

#include "missions/mission_scene.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/runtime_assets.hpp"
#include "tasks/big_truck_manager.hpp"
#include "tasks/level_effects.hpp"
#include "tasks/spinners.hpp"
#include "tasks/texture_scrollers.hpp"

namespace sitework::game::testing {
namespace {

using core::GameObject;

// q and -q are the same rotation, hence the absolute value. The dot product is the cosine of half
// the angle between the two, so 0.99999 lets through a difference of about half a degree.
bool same_turn(const core::Quat& a, const core::Quat& b) { return std::abs(glm::dot(a, b)) > 0.99999f; }
bool turned_by(const core::Transform& t, const core::Vec3& axis, float degrees) {
  return same_turn(t.local_rotation(), core::angle_axis(degrees, axis));
}
// The turn about the local x axis, in degrees, for a transform that only turns about it.
float turn_about_x(const core::Transform& t) {
  // Valid only while y and z of the quaternion are 0. It keeps the sign and resolves small angles:
  // the drum's 0.1 degrees would pass same_turn() as no turn at all.
  const core::Quat q = t.local_rotation();
  return 2.0f * std::atan2(q.x, q.w) * core::kRadToDeg;
}

class LevelProps : public MissionScene {
 protected:
  LevelProps() {
    // The mesh has two sub-meshes, of 2 and 3 triangles, that share vertices 0 to 2. The pieces of
    // a burst can therefore be told apart by sub-mesh and must each get vertices of their own.
    dir_.write("assets/props.json", R"({"assets": [
      {"id": "scrolling", "class": "Material", "fields": {"textures": [{"name": "_MainTex"}]}},
      {"id": "paint", "class": "Material", "fields": {"textures": [{"name": "_MainTex"}]}},
      {"id": "glass", "class": "Material", "fields": {"textures": [{"name": "_MainTex"}]}},
      {"id": "two_parts", "class": "Mesh", "fields": {
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0], [0, 0, 1], [1, 0, 1]],
        "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 0, -1], [0, 1, 0], [0, 1, 0]],
        "uv": [[0, 0], [1, 0], [0, 1], [1, 1], [0, 0], [1, 0]],
        "sub_meshes": [{"triangles": [0, 2, 1, 1, 2, 3]}, {"triangles": [0, 1, 4, 1, 5, 4, 4, 5, 2]}]}}]})");
  }
  // The materials are listed in sub-mesh order: the first paints sub-mesh 0, the second sub-mesh
  // 1.
  render::MeshRenderer& painted(GameObject& o, std::vector<const char*> materials = {"scrolling"}) {
    return o.add_component<render::MeshRenderer>([&](render::MeshRenderer& r) {
      std::vector<core::Ref<render::Material>> list;
      for (const char* m : materials)
        list.emplace_back(asset<render::Material>(std::string("assets/props.json#") + m));
      r.set_shared_materials(list);
    });
  }
};

// The turn per frame grows by 30 degrees each frame: after n frames it has turned 30 n (n - 1) / 2.
TEST_F(LevelProps, ObjectRotaionTurnsFasterEveryFrame) {
  // One frame gives 0 degrees, three give 90, five give 300 and thirteen give 2340, which is six
  // full turns and 180. Each count uses a fresh prop, as the speed carries on from frame to frame.
  for (const int frames : {1, 3, 5, 13}) {
    GameObject& prop = thing("Prop " + std::to_string(frames));
    prop.add_component<ObjectRotaion>();
    step(frames);
    EXPECT_TRUE(turned_by(prop.transform(), {0, 0, 1}, 30.0f * frames * (frames - 1) / 2.0f)) << frames;
    prop.set_active(false);
  }
}

TEST_F(LevelProps, RotatorTurnsAboutItsOwnAndTheWorldAxesAndOnlyUnscaledWhileTimeStands) {
  GameObject& drill = thing("Drill");
  // With the drill turned 90 degrees about y, its own z axis no longer matches that of the world,
  // so a turn about the wrong one would show.
  drill.transform().set_euler_angles({0, 90, 0});
  auto& own = drill.add_component<Rotator>([](Rotator& r) { r.localRotationSpeed = {0, 0, 90}; });
  GameObject& sign = thing("Sign");
  sign.add_component<Rotator>([](Rotator& r) {
    r.worldRotationSpeed = {0, 45, 0};
    r.unscaledTime = true;
  });
  step(50);  // one second
  // The roll is multiplied on the right, which makes it a turn about the drill's own axis after
  // the 90 degrees about y.
  const core::Quat rolled = core::euler_to_quat({0, 90, 0}) * core::angle_axis(90.0f, {0, 0, 1});
  EXPECT_TRUE(same_turn(drill.transform().rotation(), rolled)) << "rolled about its own z";
  EXPECT_TRUE(turned_by(sign.transform(), {0, 1, 0}, 45.0f));
  core::Time::setTimeScale(0.0f);
  // Another second passes unscaled while the game time stands still: the sign goes from 45 to 90
  // degrees and the drill stays put.
  step(50);
  EXPECT_TRUE(same_turn(drill.transform().rotation(), rolled));
  EXPECT_TRUE(turned_by(sign.transform(), {0, 1, 0}, 90.0f)) << "unscaled time runs on";
  own.set_enabled(false);
}

// The drum turns by the rolled amount, which grows with the game time; it rounds halves to even.
TEST_F(LevelProps, RoadRollerRotationTurnsTheDrumWithTheRollersSpeedAndTheTime) {
  GameObject& drum = thing("Drum");
  auto& rolling =
      drum.add_component<RoadRollerRotation>([&](RoadRollerRotation& r) { r.Excavator = &car(); });
  while (now() < 0.5 - 1e-9) step();
  EXPECT_TRUE(rolling.controable);
  auto& roller = *car().get_component<vehicle::VehicleController>();
  roller.set_speed(0.0f);
  // Called by hand so that exactly one update runs at a known speed and time.
  rolling.on_fixed_update();
  EXPECT_EQ(turn_about_x(drum.transform()), 0.0f) << "still at speed 0";
  roller.set_speed(5.9f);
  rolling.on_fixed_update();
  // The fraction is cut off, not rounded: 5.9 becomes 5. At game time 0.5 that gives the -0.25
  // below, and the drum then turns by 0.1, with the sign opposite to roundtemp.
  EXPECT_EQ(rolling.speed, 5);
  EXPECT_FLOAT_EQ(rolling.temp, -0.25f);
  EXPECT_FLOAT_EQ(rolling.roundtemp, -0.1f) << "-2.5 rounds to -2";
  EXPECT_NEAR(turn_about_x(drum.transform()), 0.1f, 1e-4f);

  GameObject& idle_drum = thing("Idle_Drum");
  car().get_component<vehicle::VehicleController>()->set_can_control(false);
  auto& idle =
      idle_drum.add_component<RoadRollerRotation>([&](RoadRollerRotation& r) { r.Excavator = &car(); });
  // This is the first frame of the second drum, and control is off during it. Switching control on
  // afterwards changes nothing, even at speed 20.
  step();
  car().get_component<vehicle::VehicleController>()->set_can_control(true);
  roller.set_speed(20.0f);
  idle.on_fixed_update();
  EXPECT_FALSE(idle.controable) << "read once, before its first frame";
  EXPECT_EQ(turn_about_x(idle_drum.transform()), 0.0f);
}

TEST_F(LevelProps, ArrowOffsetAndWateroffsetScrollTheirTextures) {
  GameObject& arrows = thing("Arrows");
  auto& arrow_look = painted(arrows);
  arrows.add_component<Arrow_Offset>();
  GameObject& water = thing("Water");
  // Both objects are given the same material asset, yet their offsets run in opposite directions
  // below, so material() has to hand each renderer its own instance.
  auto& water_look = painted(water);
  // An offset other than 0 makes the reset visible.
  water_look.material()->set_main_texture_offset({0.7f, 0.3f});
  water.add_component<Wateroffset>([](Wateroffset& w) { w.animateval = 2.0f; });
  step();
  entered_at_ = now();
  EXPECT_EQ(water_look.material()->main_texture_offset(), core::Vec2(0.0f)) << "reset before its first frame";
  run_to(0.08);
  EXPECT_EQ(water_look.material()->main_texture_offset(), core::Vec2(0.0f));
  step();  // 0.1 s after its first frame
  EXPECT_NEAR(water_look.material()->main_texture_offset().x, 0.02f, 1e-6f);
  // With animateval at 2 each tick adds 0.02. One tick has happened and ten frames add ten more,
  // so x reaches 0.22.
  step(10);  // once per frame step at most
  EXPECT_NEAR(water_look.material()->main_texture_offset().x, 11 * 0.02f, 1e-5f);
  // The arrows run with the game time.
  EXPECT_NEAR(arrow_look.material()->main_texture_offset().x, -0.5f * static_cast<float>(now()), 1e-4f);
  EXPECT_EQ(arrow_look.material()->main_texture_offset().y, 0.0f);
}

TEST_F(LevelProps, Start1PutsACopyOfTheSurroundingsWhereItStands) {
  GameObject& surroundings = thing("Envirement", {}, false);
  thing("Tree").transform().set_parent(&surroundings.transform());
  GameObject& spot = core::GameObject::create("Start");
  // The object is kept inactive until its position and its field are set, so that the copy is made
  // from the final values when it is switched on.
  spot.set_active(false);
  spot.transform().set_position({10, 0, 5});
  spot.add_component<Start1>([&](Start1& s) { s.Envirement = &surroundings; });
  spot.set_active(true);
  GameObject* copy = nullptr;
  // The copy is a root of its own. Its name only has to begin like the original's, and the
  // original is left out by address.
  for (const auto& root : engine_.active_scene().roots())
    if (root.get() != &surroundings && root->name().starts_with("Envirement")) copy = root.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), core::Vec3(10, 0, 5));
  EXPECT_EQ(copy->child(0).name(), "Tree");
}

// Three coin effects take turns; the diamond and the big coin have their own. Whatever was shown
// goes 2 s after a pick-up, the effects of a second pick-up within those 2 s too.
TEST_F(LevelProps, BigTruckManagerShowsThePickUpEffectsAndHidesThem2sLater) {
  GameObject& truck = thing("Heavy_Truck");
  std::vector<core::Ref<GameObject>> effects;
  for (int i = 0; i < 6; ++i) effects.emplace_back(&thing("Effect" + std::to_string(i), {}, false));
  auto& pickups =
      truck.add_component<Big_Truck_Manager>([&](Big_Truck_Manager& b) { b.power_particles = effects; });
  const auto pick_up = [&](const char* tag) {
    GameObject& p = thing(tag, {0, 0, 300});
    p.set_tag(tag);
    p.add_component<physics::BoxCollider>();
    pickups.on_trigger_enter(*p.get_component<physics::Collider>());
    return active(p);
  };
  // One digit per effect in list order, 1 for visible; "000010" means that effect 4 shows alone.
  const auto shown = [&] {
    std::string out;
    for (const auto& e : effects) out += active(*e) ? '1' : '0';
    return out;
  };
  // The tags differ by case: coin goes round effects 0 to 2, so the fourth one shows effect 0
  // again, while Coin shows effect 5. An object without a known tag is left lying and shows
  // nothing.
  const struct {
    const char* tag;
    std::string shown;
    bool taken;
  } rows[] = {{"coin", "100000", true},     {"coin", "010000", true},    {"coin", "001000", true},
              {"coin", "100000", true},     {"Diamond", "000010", true}, {"Coin", "000001", true},
              {"Untagged", "000000", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.tag);
    EXPECT_EQ(pick_up(row.tag), !row.taken);
    EXPECT_EQ(shown(), row.shown);
    entered_at_ = now();
    run_to(2.05);
  }
  // Four coins came before, so this fifth one shows effect 1. The diamond follows at 1 s, and at
  // 2.05 s its effect goes after only about a second.
  pick_up("coin");
  entered_at_ = now();
  run_to(1.0);
  pick_up("Diamond");
  EXPECT_EQ(shown(), "010010");
  run_to(2.05);
  EXPECT_EQ(shown(), "000000") << "the first hide takes both";
}

// A mesh of two sub-meshes with 2 and 3 triangles bursts into five double-sided pieces; they and
// their meshes are gone 1 s later, and the object itself goes in the frame it bursts.
TEST_F(LevelProps, ExplodeMeshBurstsIntoItsTrianglesForOneSecond) {
  render::RuntimeAssets& assets = render::RuntimeAssets::current();
  const std::size_t assets_before = assets.size();
  GameObject& wall = thing("Wall", {5, 2, 40});
  wall.set_active(false);
  wall.transform().set_local_scale({2, 3, 4});
  wall.add_component<render::MeshFilter>(
      [&](render::MeshFilter& f) { f.set_shared_mesh(asset<render::Mesh>("assets/props.json#two_parts")); });
  painted(wall, {"paint", "glass"});
  wall.add_component<ExplodeMesh>();
  wall.set_active(true);
  // The reference turns false once the object is destroyed, so it can be tested after the burst
  // where a plain pointer could not.
  const core::Ref<GameObject> exploding = &wall;
  step();
  EXPECT_FALSE(exploding);
  std::vector<GameObject*> pieces;
  for (const auto& root : engine_.active_scene().roots())
    if (root->name().starts_with("Tri")) pieces.push_back(root.get());
  ASSERT_EQ(pieces.size(), 5u);
  // The numbering starts again with each sub-mesh: two triangles, then three.
  const char* names[] = {"Tri0", "Tri1", "Tri0", "Tri1", "Tri2"};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    GameObject& piece = *pieces[i];
    EXPECT_EQ(piece.name(), names[i]);
    const render::Mesh& mesh = *piece.get_component<render::MeshFilter>()->shared_mesh();
    // The second triangle is the first in reverse order, which makes the piece visible from behind
    // as well.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 1, 0})) << "both faces";
    EXPECT_EQ(mesh.vertex_count(), 3u);
    EXPECT_EQ(piece.get_component<render::MeshRenderer>()->shared_material(),
              asset<render::Material>(i < 2 ? "assets/props.json#paint" : "assets/props.json#glass"));
    const auto& body = *piece.get_component<physics::Rigidbody>();
    EXPECT_FALSE(body.use_gravity());
    EXPECT_GT(glm::length(body.velocity()), 0.0f) << "blown away";
    const auto& box = *piece.get_component<physics::BoxCollider>();
    EXPECT_EQ(box.size(), mesh.bounds().size()) << "fitted to the piece";
  }
  // Positions take the object's x scale on every axis: the first triangle spans 2 x 2.
  const render::Mesh& first = *pieces[0]->get_component<render::MeshFilter>()->shared_mesh();
  // The first triangle uses source vertices 0, 2 and 1. Vertex 2 is (0, 1, 0) and becomes (0, 2,
  // 0) by the x scale of 2; the y scale of 3 would have made it (0, 3, 0).
  EXPECT_EQ(first.vertices()[1], core::Vec3(0, 2, 0));
  EXPECT_EQ(first.vertices()[2], core::Vec3(2, 0, 0));
  // Each of the five pieces registers one mesh of its own, and the count must fall back when the
  // pieces go, or every burst would leave meshes behind.
  EXPECT_EQ(assets.size(), assets_before + 5);

  const core::Ref<GameObject> last = pieces.back();
  entered_at_ = now();
  run_to(0.95);
  EXPECT_TRUE(last);
  run_to(1.05);
  EXPECT_FALSE(last);
  EXPECT_EQ(assets.size(), assets_before) << "the pieces' meshes went with them";
}

}  // namespace
}  // namespace sitework::game::testing
