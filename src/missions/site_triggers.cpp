/*
 * Reacts to the player reaching two places in town: one zone plays a door's animation with a
 * sound, the other swaps the road's mesh. Both act within the entry call, with nothing delayed.
 * The road and its replacement mesh come from the shared ConstructionManager, not from fields of
 * the zone.
 */
#include "missions/site_triggers.hpp"

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

void Garage_Door_Anim::bind(core::ClassBuilder<Garage_Door_Anim>& c) {
  c.field("Door_Anim", &Garage_Door_Anim::Door_Anim);
}

void Garage_Door_Anim::check_content() const {
  part_of<anim::Animator>(need(Door_Anim, "Door_Anim"), "Door_Anim", "animation state machine");
  part_of<audio::AudioSource>(&game_object(), "AudioSource", "audio source");
}

void Garage_Door_Anim::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  animation_start(need(Door_Anim, "Door_Anim"), "Door_Anim");
  sound(&game_object(), "AudioSource");
}

void Bridge_Trigger::check_content() const {
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  road_filter();
  // The manager is passed as the owner because Road_Modified is its field, not the zone's.
  if (ConstructionManager* manager = construction())
    scene::require(manager->Road_Modified, *manager, "Road_Modified");
}

render::MeshFilter* Bridge_Trigger::road_filter() const {
  return part_of<render::MeshFilter>(shared(&ConstructionManager::Road, "Road"), "Road", "mesh filter");
}

void Bridge_Trigger::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // The collider goes off before the road is looked up, so the first accepted entry uses the
  // trigger up even if the mesh cannot be changed.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  ConstructionManager* manager = construction();
  render::MeshFilter* filter = road_filter();
  if (!manager || !filter) return;
  // Without a modified mesh the road keeps the one it has.
  if (render::Mesh* modified = scene::require(manager->Road_Modified, *manager, "Road_Modified"))
    filter->set_mesh(modified);
}

}  // namespace sitework::game
