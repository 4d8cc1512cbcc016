/*
 * Lays out loads piece by piece once a vehicle enters a zone, and swings two bridge fences into
 * place. In PiecePlacement the trigger handler calls MovePlank, which has the subclass fly piece i
 * to slot i; the end of that move calls arrived, which raises i and calls MovePlank again. Since
 * the steps share i, the zone is disarmed before the first MovePlank. Subclasses supply the
 * pieces, the slots, the tweens and whatever follows the last start. check_content uses the same
 * lookups to report gaps in the content. The fences have no chain: both start at once.
 */
#include "tasks/placement_tasks.hpp"

#include <algorithm>
#include <tuple>

#include "platform/core/format.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace sitework::game {

namespace {

// The chain waits for each move to end, so this sets the length of the whole job: 25 planks take
// about 2.5 s, 34 stones 3.4 s and 90 wood planks 9 s.
constexpr float kPieceSeconds = 0.1f;
constexpr float kFenceSeconds = 2.0f;
// The laid cement plank's size.
constexpr core::Vec3 kCementScale{0.2f, 3.0f, 2.5f};
// How a fence stands once in place.
constexpr core::Vec3 kFenceAngles{-90.0f, 90.0f, 0.0f};
// Counted from the start of the last piece's flight, so about 4.9 s remain after it lands.
constexpr float kSuccessAfterLast = 5.0f;

}  // namespace

// --- One piece after another.

void PiecePlacement::check_content() const {
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  zone_child(1, "marker");
  zone_child(2, "marker");
  const Layout places = layout();
  // The pieces and the slots go through the same test, and each shortage is reported under the
  // field that has it.
  for (const auto& [given, field, what] : {std::tuple{pieces_given(), places.pieces_field, "pieces"},
                                           std::tuple{slots_given(), places.slots_field, "slots"}}) {
    // Too few is reported, more than the count is accepted: the extra ones are not looked at and
    // never move.
    if (given < places.count)
      report(field, core::format("gives {0} {1}; the task places {2}", given, what, places.count));
  }
  // The results are dropped, as the lookups are made for what they report. The smaller of the two
  // numbers bounds the loop, so entries already covered by the shortage report are not reported
  // one by one as well.
  for (std::size_t index = 0; index < std::min(pieces_given(), places.count); ++index) piece(index);
  for (std::size_t index = 0; index < std::min(slots_given(), places.count); ++index)
    part_of<render::MeshRenderer>(slot(index), core::format("{0}[{1}]", places.slots_field, index),
                                  "mesh renderer");
  check_more();
}

// Starts the flight of piece i and returns at once; arrived calls it again for the next one.
// Starting with i above 0 skips the pieces before it.
void PiecePlacement::MovePlank() {
  // A piece or slot the content does not give stops the chain there (reported with the level).
  if (i < 0) {
    // Has to come before the cast below, which would turn -1 into a huge index.
    report("i", core::format("is {0}; the pieces count from 0", i));
    return;
  }
  const auto index = static_cast<std::size_t>(i);
  core::GameObject* moving = piece(index);
  core::GameObject* target = slot(index);
  if (!moving || !target) return;
  // The completion runs after this call has returned, so it holds its own references and tests
  // them instead of keeping the raw pointers.
  fly(*moving, *target,
      [self = core::Ref<PiecePlacement>(this), p = core::Ref<core::GameObject>(moving),
       s = core::Ref<core::GameObject>(target)] {
        if (self) self->arrived(p, s);
      });
  // True for the last index, such as 33 of 34 stones. It follows fly, so the last piece is already
  // on its way but has not landed.
  if (index + 1 >= layout().count) last_started();
}

// Swaps the flown piece for its slot's renderer, then moves the chain on. A piece or slot that is
// gone by now skips its own part of the swap, but i still rises and the chain continues.
void PiecePlacement::arrived(const core::Ref<core::GameObject>& piece,
                             const core::Ref<core::GameObject>& slot) {
  if (piece) piece->set_active(false);
  if (slot) {
    if (auto* shown = part_of<render::MeshRenderer>(slot.get(), layout().slots_field, "mesh renderer"))
      shown->set_enabled(true);
  }
  // Raised before the test, so i is the next piece when MovePlank reads it. With 25 planks, the
  // landing of index 24 makes i 25 and the chain ends.
  ++i;
  if (static_cast<std::size_t>(i) < layout().count) MovePlank();
  // Runs once the next piece is under way, so an override must touch the landed piece and not the
  // one i now points to.
  if (piece) after_arrival(*piece);
}

// --- Cement.

void CementPlacemant::bind(core::ClassBuilder<CementPlacemant>& c) {
  c.field("Cement", &CementPlacemant::Cement)
      .field("CementTransform", &CementPlacemant::CementTransform)
      .field("Parent", &CementPlacemant::Parent)
      .field("i", &CementPlacemant::i);
  c.method("MovePlank", &CementPlacemant::MovePlank);
}

void CementPlacemant::check_more() const { need(Parent, "Parent"); }

void CementPlacemant::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Comes before MovePlank, so that another entry cannot start a second chain on the same i.
  disarm(true);
  MovePlank();
}

// Changes the plank's parent first, because the move below sets a local position. The slot's local
// position is relative to the slot's own parent, so plank and slot meet where Parent and that
// parent have the same frame.
void CementPlacemant::fly(core::GameObject& piece, const core::GameObject& slot,
                          std::function<void()> arrived) {
  if (core::GameObject* parent = need(Parent, "Parent"))
    piece.transform().set_parent(&parent->transform(), true);
  tween::rotate(piece.transform(), slot.transform().euler_angles(), kPieceSeconds);
  tween::scale(piece.transform(), kCementScale, kPieceSeconds);
  // Of the three tweens, the move alone carries the completion. They share one duration, so turn
  // and scale are due to finish with it.
  tween::local_move(piece.transform(), slot.transform().local_position(), kPieceSeconds)
      .set_ease(tween::Ease::Linear)
      .on_complete(std::move(arrived));
}

void CementPlacemant::after_arrival(core::GameObject& piece) { tween::pause(piece.transform()); }

// --- Unloading the parked truck.

void ParkedPlacement::on_start() {
  // Load holds references to this object's fields, not copies, so it must not outlive the task.
  const Load carried = load();
  set_active(need(carried.on_truck, carried.on_truck_field), true);
}

void ParkedPlacement::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  disarm(true);
  core::GameObject* truck = need(Truck, "Truck");
  // A kinematic body is no longer driven by forces, so the truck keeps the place that snap gives
  // it while the load is laid out.
  if (auto* body = part_of<physics::Rigidbody>(truck, "Truck", "rigid body")) body->set_is_kinematic(true);
  snap(truck, need(Cube, "Cube"));
  controls_hand_over();
  camera_hand_over(need(Camera, "Camera"));
  MovePlank();
}

void ParkedPlacement::Success() { success_end(); }

// Finds the piece by its place among the holder's children at every step. The holder's children
// must therefore keep their order and parent while the chain runs; fly changes neither, and a
// landed piece is hidden, not removed.
core::GameObject* ParkedPlacement::piece(std::size_t index) const {
  return child_of(need(load().pieces, layout().pieces_field), index, layout().pieces_field);
}

core::GameObject* ParkedPlacement::slot(std::size_t index) const {
  return child_of(need(load().slots, layout().slots_field), index, layout().slots_field);
}

std::size_t ParkedPlacement::pieces_given() const {
  // An unset holder counts as 0 without a report here; check_content then says that 0 are given
  // where, for stones, 34 are placed.
  const core::GameObject* pieces = load().pieces.get();
  return pieces ? pieces->child_count() : 0;
}

std::size_t ParkedPlacement::slots_given() const {
  const core::GameObject* slots = load().slots.get();
  return slots ? slots->child_count() : 0;
}

// The piece's own angles are turned to the slot's angles in the world: the content keeps the
// pieces' parent unturned, so that the two agree.
void ParkedPlacement::fly(core::GameObject& piece, const core::GameObject& slot,
                          std::function<void()> arrived) {
  tween::local_rotate(piece.transform(), slot.transform().euler_angles(), kPieceSeconds);
  // Both positions are local, so the piece lands on its slot where the two holders have the same
  // frame.
  tween::local_move(piece.transform(), slot.transform().local_position(), kPieceSeconds)
      .on_complete(std::move(arrived));
}

// "Success" is scheduled once: when the last piece sets off, not when it lands.
void ParkedPlacement::last_started() {
  set_active(need(Camera_Rotate, "Camera_Rotate"), true);
  set_active(need(Camera, "Camera"), false);
  invoke("Success", kSuccessAfterLast);
}

void ParkedPlacement::check_more() const {
  const Load carried = load();
  // The holders of pieces and slots are left out here, since check_content has already counted
  // their children.
  need(carried.on_truck, carried.on_truck_field);
  part_of<physics::Rigidbody>(need(Truck, "Truck"), "Truck", "rigid body");
  need(Cube, "Cube");
  need(Camera, "Camera");
  need(Camera_Rotate, "Camera_Rotate");
  shared(&ConstructionManager::DrivingControls, "DrivingControls");
  shared(&ConstructionManager::DrivingCamera, "DrivingCamera");
  dialogs();
}

void StonePlacemant::bind(core::ClassBuilder<StonePlacemant>& c) {
  using S = StonePlacemant;
  // Truck, Cube, Camera, Camera_Rotate and i are inherited, but they are registered here with the
  // class's own fields, as the base classes have no bind.
  c.field("Stones", &S::Stones)
      .field("StoneTransform", &S::StoneTransform)
      .field("Truck", &S::Truck)
      .field("Cube", &S::Cube)
      .field("Camera", &S::Camera)
      .field("Stones_Truck", &S::Stones_Truck)
      .field("Camera_Rotate", &S::Camera_Rotate)
      .field("i", &S::i);
  c.method("MovePlank", &S::MovePlank).method("Success", &S::Success);
}

void WoodPlacemant::bind(core::ClassBuilder<WoodPlacemant>& c) {
  using W = WoodPlacemant;
  c.field("WoodPlanks", &W::WoodPlanks)
      .field("WoodTransform", &W::WoodTransform)
      .field("Truck", &W::Truck)
      .field("Cube", &W::Cube)
      .field("Camera", &W::Camera)
      .field("Woods", &W::Woods)
      .field("Camera_Rotate", &W::Camera_Rotate)
      .field("i", &W::i);
  c.method("MovePlank", &W::MovePlank).method("Success", &W::Success);
}

// --- Bridge fences.

void BridgeFencePlacemant::bind(core::ClassBuilder<BridgeFencePlacemant>& c) {
  c.field("BridgeFence", &BridgeFencePlacemant::BridgeFence)
      .field("BridgeFence2", &BridgeFencePlacemant::BridgeFence2)
      .field("BridgeTransform", &BridgeFencePlacemant::BridgeTransform)
      .field("BridgeTransform2", &BridgeFencePlacemant::BridgeTransform2);
}

void BridgeFencePlacemant::check_content() const {
  part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider");
  need(BridgeFence, "BridgeFence");
  need(BridgeFence2, "BridgeFence2");
  if (!BridgeTransform) report("BridgeTransform", "is not set");
  if (!BridgeTransform2) report("BridgeTransform2", "is not set");
}

void BridgeFencePlacemant::on_trigger_enter(physics::Collider& other) {
  if (!fire_test(other)) return;
  // Switched off before the swings, so a second entry cannot double the fences again.
  if (auto* box = part_of<physics::BoxCollider>(&game_object(), "BoxCollider", "box collider"))
    box->set_enabled(false);
  swing(BridgeFence, "BridgeFence", BridgeTransform, "BridgeTransform");
  swing(BridgeFence2, "BridgeFence2", BridgeTransform2, "BridgeTransform2");
}

void BridgeFencePlacemant::swing(const core::Ref<core::GameObject>& fence, std::string_view fence_field,
                                 const core::Ref<core::Transform>& to, std::string_view to_field) const {
  // Both references are looked at before the return, so a fence that lacks both gets two reports.
  core::GameObject* moving = need(fence, fence_field);
  if (!to) report(to_field, "is not set");
  if (!moving || !to) return;
  core::Transform& t = moving->transform();
  // Without a parent, local values are world values. The fence therefore ends at the target's
  // local position read as a world position, which is the target's own place if its parent is
  // unturned, unscaled and at the origin.
  t.set_parent(nullptr, true);
  tween::local_move(t, to->local_position(), kFenceSeconds);
  tween::local_rotate(t, kFenceAngles, kFenceSeconds);
  // The end size is worked out from the scale at this moment, after the parent is gone: (1, 0.5,
  // 1) grows to (2, 1, 2).
  tween::scale(t, t.local_scale() * 2.0f, kFenceSeconds);
}

}  // namespace sitework::game
