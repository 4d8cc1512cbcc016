/*
 * Checks that materials copy by value, both when a renderer makes its own instance and when one
 * material takes over another's properties, and that a missing property only warns. The tests own
 * their materials through unique_ptr and hand the renderers a bare pointer. road_material gives
 * them all the same starting set of properties.
 */
#include "platform/render/material.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/render/render_classes.hpp"
#include "platform/render/renderer.hpp"

namespace sitework::render {
namespace {

// The texture is null, yet the property exists, so its offset can be read and set without any
// image.
std::unique_ptr<Material> road_material(const char* name, float offset_y, core::Color tint) {
  auto m = std::make_unique<Material>();
  m->set_name(name);
  m->add_texture(std::string(Material::kMainTexture), nullptr, {0.0f, offset_y});
  m->add_color(std::string(Material::kMainColor), tint);
  m->add_float("_Glossiness", 0.5f);
  return m;
}

class MaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::register_core_classes();
    register_render_classes();
  }
  core::Engine engine;
};

TEST_F(MaterialTest, RendererCopyIsSeparateFromTheSharedMaterial) {
  const auto shared = road_material("Orignal_Road_Mat", 0.0f, {1, 1, 1, 1});
  auto& a = core::GameObject::create("Track").add_component<MeshRenderer>();
  auto& b = core::GameObject::create("Road").add_component<MeshRenderer>();
  a.set_shared_material(shared.get());
  b.set_shared_material(shared.get());

  // The first material() call copies the shared material and puts the copy in a's slot, so
  // shared_material() returns the copy from here on. b never asks for its own and goes on seeing
  // changes to the original.
  Material* own = a.material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared.get());
  EXPECT_EQ(a.material(), own);  // copied once
  EXPECT_EQ(a.shared_material(), own);
  EXPECT_EQ(own->name(), "Orignal_Road_Mat (Instance)");

  own->set_main_texture_offset({0.0f, 0.25f});
  EXPECT_EQ(shared->main_texture_offset(), core::Vec2(0.0f));
  shared->set_color({1, 0, 0, 1});
  EXPECT_EQ(own->color(), (core::Color{1, 1, 1, 1}));
  EXPECT_EQ(b.shared_material(), shared.get());
  EXPECT_EQ(b.shared_material()->color(), (core::Color{1, 0, 0, 1}));
}

TEST_F(MaterialTest, CopyPropertiesFromTakesOverEveryProperty) {
  const auto road = road_material("Orignal_Road_Mat", 0.0f, {1, 1, 1, 1});
  auto snow = road_material("Old_Road_mat", 0.5f, {0.9f, 0.9f, 1, 1});
  snow->add_float("_SnowAmount", 1.0f);
  road->copy_properties_from(*snow);
  EXPECT_EQ(road->main_texture_offset(), core::Vec2(0.0f, 0.5f));
  EXPECT_FLOAT_EQ(road->get_float("_SnowAmount"), 1.0f);
  // A later change to the source must not reach road, which holds its own value of 1.
  snow->set_float("_SnowAmount", 0.0f);
  EXPECT_FLOAT_EQ(road->get_float("_SnowAmount"), 1.0f);
  EXPECT_EQ(road->name(), "Orignal_Road_Mat");
}

TEST_F(MaterialTest, MissingPropertyWarnsAndChangesNothing) {
  const auto m = road_material("Wall_Snow_Mat", 0.0f, {1, 1, 1, 1});
  core::LogCapture capture;
  m->set_texture_offset("_DetailTex", {1, 1});
  m->set_float("_Metallic", 1.0f);
  EXPECT_FLOAT_EQ(m->get_float("_Metallic"), 0.0f);
  EXPECT_TRUE(capture.contains("Material \"Wall_Snow_Mat\" has no property \"_DetailTex\""));
  // One warning comes from set_float and one from get_float, which falls back to 0.
  EXPECT_EQ(capture.count("Material \"Wall_Snow_Mat\" has no property \"_Metallic\""), 2);
  EXPECT_FALSE(m->has_property("_DetailTex"));
}

}  // namespace
}  // namespace sitework::render
