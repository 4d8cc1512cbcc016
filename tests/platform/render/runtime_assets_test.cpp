#include "platform/render/runtime_assets.hpp"

#include <gtest/gtest.h>

#include "platform/core/core_classes.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/render_classes.hpp"

namespace sitework::render {
namespace {

// A mesh made for objects goes once the last of them has gone, at the end of that frame step.
TEST(RuntimeAssets, FreesAnAssetWithTheLastObjectItWasTiedTo) {
  core::register_core_classes();
  register_render_classes();
  core::Engine engine;
  RuntimeAssets& assets = RuntimeAssets::current();
  Mesh& mesh = assets.new_mesh("Piece");
  const core::Ref<Mesh> handle = &mesh;
  const core::Ref<Mesh> untied = &assets.new_mesh("Untied");
  core::GameObject& first = core::GameObject::create("First");
  core::GameObject& second = core::GameObject::create("Second");
  assets.free_with(mesh, first);
  assets.free_with(mesh, second);

  core::destroy(first);
  engine.step(20'000);
  EXPECT_TRUE(handle) << "the second object still uses it";
  core::destroy(second, 0.5f);
  engine.run_frames(24, 20'000);
  EXPECT_TRUE(handle);
  engine.step(20'000);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(untied) << "an asset tied to nothing stays until it is destroyed";
}

}  // namespace
}  // namespace sitework::render
