#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::render {
class Mesh;
}

namespace sitework::game {

// Puts a copy of the level's surroundings where it stands, as soon as it is created.
class Start1 : public core::Component {
 public:
  core::Ref<core::GameObject> Envirement;

  static void bind(core::ClassBuilder<Start1>& c);

  void on_create() override;
};

// Bursts its mesh into its triangles before its first frame: one double-sided piece per triangle
// ("Tri0", "Tri1", ... counted again for each sub-mesh), blown outward with a spin and no gravity,
// each gone 1 s later. The object itself goes in the same frame.
class ExplodeMesh : public core::Component {
 public:
  static void bind(core::ClassBuilder<ExplodeMesh>& c);

  void on_create() override;
  void on_start() override;

 private:
  // The mesh to burst, or null once what it lacks has been reported.
  const render::Mesh* source_mesh() const;
  void make_piece(const render::Mesh& mesh, int sub_mesh, const int* corners, int index) const;
};

}  // namespace sitework::game
