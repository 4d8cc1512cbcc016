#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::game {

// A load laid out piece by piece once the vehicle is in the zone. Each piece flies in 0.1 s from
// where it lies to its slot, an invisible copy at the final place; when it arrives the piece goes
// and the slot's mesh renderer comes on. The arrival of one piece starts the next, so the pieces
// go in order and never two at once, and each takes its 0.1 s even when it already lies in place.
// The zone fires once: its box collider is off from then on.
class PiecePlacement : public MissionStep {
 public:
  int i = 0;  // the piece moving now

  void check_content() const override;

  void MovePlank();

 protected:
  // Where the pieces and slots come from, under the member's own field names.
  struct Layout {
    std::size_t count;
    std::string_view pieces_field;
    std::string_view slots_field;
  };
  virtual Layout layout() const = 0;
  virtual core::GameObject* piece(std::size_t index) const = 0;
  virtual core::GameObject* slot(std::size_t index) const = 0;
  // How many pieces and slots the content gives.
  virtual std::size_t pieces_given() const = 0;
  virtual std::size_t slots_given() const = 0;
  // Starts the piece's tweens; the move's completion calls `arrived`.
  virtual void fly(core::GameObject& piece, const core::GameObject& slot, std::function<void()> arrived) = 0;
  // The move of the last piece has started.
  virtual void last_started() {}
  // After the next piece has started.
  virtual void after_arrival(core::GameObject& /*piece*/) {}
  virtual void check_more() const = 0;

 private:
  void arrived(const core::Ref<core::GameObject>& piece, const core::Ref<core::GameObject>& slot);
};

// 25 cement planks moved under `Parent` and scaled to the plank's laid size on the way. Nothing
// follows the last one: the level goes on with its other steps.
class CementPlacemant : public PiecePlacement {
 public:
  std::vector<core::Ref<core::GameObject>> Cement;
  std::vector<core::Ref<core::GameObject>> CementTransform;
  core::Ref<core::GameObject> Parent;

  static void bind(core::ClassBuilder<CementPlacemant>& c);

  void on_trigger_enter(physics::Collider& other) override;

 protected:
  Layout layout() const override { return {kCount, "Cement", "CementTransform"}; }
  core::GameObject* piece(std::size_t index) const override { return element_of(Cement, index, "Cement"); }
  core::GameObject* slot(std::size_t index) const override {
    return element_of(CementTransform, index, "CementTransform");
  }
  std::size_t pieces_given() const override { return Cement.size(); }
  std::size_t slots_given() const override { return CementTransform.size(); }
  void fly(core::GameObject& piece, const core::GameObject& slot, std::function<void()> arrived) override;
  void after_arrival(core::GameObject& piece) override;
  void check_more() const override;

 private:
  static constexpr std::size_t kCount = 25;
};

// The truck parked by the zone while its load is laid out under the task camera; with the last
// piece on its way the closing camera takes over and the level ends 5 s later.
class ParkedPlacement : public PiecePlacement {
 public:
  core::Ref<core::GameObject> Truck;
  core::Ref<core::GameObject> Cube;
  core::Ref<core::GameObject> Camera;
  core::Ref<core::GameObject> Camera_Rotate;

  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();

 protected:
  // The member's load on the truck, and the objects whose children are the pieces and the slots.
  struct Load {
    const core::Ref<core::GameObject>& on_truck;
    std::string_view on_truck_field;
    const core::Ref<core::GameObject>& pieces;
    const core::Ref<core::GameObject>& slots;
  };
  virtual Load load() const = 0;

  core::GameObject* piece(std::size_t index) const override;
  core::GameObject* slot(std::size_t index) const override;
  std::size_t pieces_given() const override;
  std::size_t slots_given() const override;
  void fly(core::GameObject& piece, const core::GameObject& slot, std::function<void()> arrived) override;
  void last_started() override;
  void check_more() const override;
};

class StonePlacemant : public ParkedPlacement {
 public:
  core::Ref<core::GameObject> Stones;
  core::Ref<core::GameObject> StoneTransform;
  core::Ref<core::GameObject> Stones_Truck;

  static void bind(core::ClassBuilder<StonePlacemant>& c);

 protected:
  Layout layout() const override { return {34, "Stones", "StoneTransform"}; }
  Load load() const override { return {Stones_Truck, "Stones_Truck", Stones, StoneTransform}; }
};

class WoodPlacemant : public ParkedPlacement {
 public:
  core::Ref<core::GameObject> WoodPlanks;
  core::Ref<core::GameObject> WoodTransform;
  core::Ref<core::GameObject> Woods;

  static void bind(core::ClassBuilder<WoodPlacemant>& c);

 protected:
  Layout layout() const override { return {90, "WoodPlanks", "WoodTransform"}; }
  Load load() const override { return {Woods, "Woods", WoodPlanks, WoodTransform}; }
};

// The two bridge fences swing into place together over 2 s, growing to twice the size they had
// when the zone fired. Nothing follows.
class BridgeFencePlacemant : public MissionStep {
 public:
  core::Ref<core::GameObject> BridgeFence;
  core::Ref<core::GameObject> BridgeFence2;
  core::Ref<core::Transform> BridgeTransform;
  core::Ref<core::Transform> BridgeTransform2;

  static void bind(core::ClassBuilder<BridgeFencePlacemant>& c);

  void check_content() const override;
  void on_trigger_enter(physics::Collider& other) override;

 private:
  void swing(const core::Ref<core::GameObject>& fence, std::string_view fence_field,
             const core::Ref<core::Transform>& to, std::string_view to_field) const;
};

}  // namespace sitework::game
