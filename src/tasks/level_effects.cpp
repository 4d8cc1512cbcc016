/*
 * Makes objects as a level comes up: a copy of the surroundings, and the flying pieces of a mesh
 * that bursts. ExplodeMesh runs in two stages: on_create calls source_mesh just for its reports,
 * then on_start calls it again for the mesh, hands the triangles to make_piece one by one and
 * destroys the object. make_piece relies on the checks in source_mesh, as it indexes normals,
 * texture coordinates and materials without testing them.
 */
#include "tasks/level_effects.hpp"

#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/runtime_assets.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/copy.hpp"

namespace sitework::game {

void Start1::bind(core::ClassBuilder<Start1>& c) { c.field("Envirement", &Start1::Envirement); }

void Start1::on_create() {
  if (!Envirement) {
    scene::report_content_problem(game_object(), "Start1.Envirement", "is not set");
    return;
  }
  scene::instantiate(*Envirement, transform().position(), transform().rotation());
}

namespace {

// The blast that scatters the pieces, from the exploding object's own position.
constexpr float kBlastForce = 100.0f;
constexpr float kBlastRadius = 100.0f;
// The spin about the object's up axis is a whole number from -10 to 9.
constexpr int kSpinMin = -10;
constexpr int kSpinEnd = 10;
constexpr float kPieceLifetime = 1.0f;

void report(const core::GameObject& object, std::string_view what, std::string message) {
  scene::report_content_problem(object, core::format("ExplodeMesh.{0}", what), std::move(message));
}

}  // namespace

void ExplodeMesh::bind(core::ClassBuilder<ExplodeMesh>&) {}

// The mesh it will burst is known when the level comes up, so its gaps are named then.
void ExplodeMesh::on_create() { source_mesh(); }

const render::Mesh* ExplodeMesh::source_mesh() const {
  const auto* filter = get_component<render::MeshFilter>();
  const render::Mesh* mesh = filter ? filter->shared_mesh() : nullptr;
  if (!mesh) {
    report(game_object(), "MeshFilter", filter ? "shows no mesh" : "has no mesh filter");
    return nullptr;
  }
  const std::size_t vertices = mesh->vertex_count();
  // make_piece reads all three arrays with the same vertex index, so their sizes must agree.
  if (mesh->normals().size() != vertices || mesh->uv().size() != vertices) {
    report(game_object(), "MeshFilter",
           core::format("mesh \"{0}\" needs a normal and a texture coordinate for each of its {1} vertices",
                        mesh->name(), vertices));
    return nullptr;
  }
  const auto* renderer = get_component<render::MeshRenderer>();
  // No renderer counts as 0 materials, so a mesh with any sub-mesh fails below and make_piece can
  // use its renderer unchecked. Spare materials are allowed: 2 sub-meshes pass with 3.
  const std::size_t materials = renderer ? renderer->shared_materials().size() : 0;
  if (materials < static_cast<std::size_t>(mesh->sub_mesh_count())) {
    report(game_object(), "MeshRenderer",
           core::format("needs one material for each of the mesh's {0} sub-meshes ({1} given)",
                        mesh->sub_mesh_count(), materials));
    return nullptr;
  }
  return mesh;
}

void ExplodeMesh::on_start() {
  if (const render::Mesh* mesh = source_mesh()) {
    for (int s = 0; s < mesh->sub_mesh_count(); ++s) {
      const std::vector<int> triangles = mesh->triangles(s);
      // Written as k + 2 < size because the size is unsigned and size - 2 would wrap on an empty
      // list. Six indices give pieces 0 and 1; a seventh left over is ignored.
      for (std::size_t k = 0; k + 2 < triangles.size(); k += 3)
        make_piece(*mesh, s, &triangles[k], static_cast<int>(k / 3));
    }
  }
  // Outside the if: an object whose mesh was refused goes as well.
  core::destroy(game_object());
}

// `corners` points at three indices inside the caller's list and is read only during the call. The
// scale is worked into the vertices, as the piece's own transform is given just a position and a
// rotation.
void ExplodeMesh::make_piece(const render::Mesh& mesh, int sub_mesh, const int* corners, int index) const {
  // One factor for all three coordinates: the pieces take the object's x scale.
  const float scale = transform().local_scale().x;
  std::vector<core::Vec3> vertices;
  std::vector<core::Vec3> normals;
  std::vector<core::Vec2> uv;
  // Copies the corners out so that the piece has its own vertices 0 to 2: corners 7, 2, 9 become
  // 0, 1, 2.
  for (int c = 0; c < 3; ++c) {
    const auto v = static_cast<std::size_t>(corners[c]);
    vertices.push_back(mesh.vertices()[v] * scale);
    normals.push_back(mesh.normals()[v]);
    uv.push_back(mesh.uv()[v]);
  }
  render::RuntimeAssets& assets = render::RuntimeAssets::current();
  render::Mesh& piece_mesh = assets.new_mesh(core::format("Tri{0}", index));
  piece_mesh.set_vertices(std::move(vertices));
  piece_mesh.set_normals(std::move(normals));
  piece_mesh.set_uv(std::move(uv));
  // Both windings, so the piece shows from either side.
  piece_mesh.set_triangles({0, 1, 2, 2, 1, 0});

  core::GameObject& piece = core::GameObject::create(core::format("Tri{0}", index));
  // The vertices stay relative to the object's origin, so the piece takes that origin and not the
  // triangle's centre.
  piece.transform().set_position_and_rotation(transform().position(), transform().rotation());
  // The piece's mesh goes with the piece.
  assets.free_with(piece_mesh, piece);
  const auto* renderer = get_component<render::MeshRenderer>();
  piece.add_component<render::MeshRenderer>([&](render::MeshRenderer& r) {
    r.set_shared_material(renderer->shared_materials()[static_cast<std::size_t>(sub_mesh)]);
  });
  piece.add_component<render::MeshFilter>([&](render::MeshFilter& f) { f.set_shared_mesh(&piece_mesh); });
  // Added after the mesh filter, since the box is sized from the piece's mesh.
  piece.add_component<physics::BoxCollider>().fit_to_mesh();
  physics::Rigidbody& body = piece.add_component<physics::Rigidbody>();
  body.add_explosion_force(kBlastForce, transform().position(), kBlastRadius);
  // A draw of 0 adds no torque.
  body.add_torque(transform().up() * static_cast<float>(core::Random::range(kSpinMin, kSpinEnd)));
  body.set_use_gravity(false);
  core::destroy(piece, kPieceLifetime);
}

}  // namespace sitework::game
