#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/input/input_frame.hpp"
#include "platform/input/input_script.hpp"
#include "platform/vehicle/driving_helper.hpp"

namespace sitework::ui {
class Button;
}
namespace sitework::vehicle {
class VehicleController;
}

namespace sitework::host {

// One step of a level's autopilot plan, as the content writes it. Which fields count depends on
// the kind (see kPlanKinds in autopilot_plan.cpp and docs/ARCHITECTURE.md).
struct PlanStep {
  std::string kind;
  core::Ref<core::GameObject> target;
  core::Ref<core::GameObject> zone;
  std::string tag;
  // The child of a piece that shows it is still to do; -1 for the piece itself.
  int look = -1;
  std::string axis;
  std::string key;
  float value = 1.0f;
  float seconds = 0.0f;
  float radius = 2.0f;
  // How far beyond a piece the vehicle aims as it drives through it (a part at its back, such as
  // a chute, reaches the piece only once the vehicle is past it).
  float lead = 4.0f;
  // A finger on the screen (pixels from the lower-left corner): where it comes down, where it
  // slides to over `over` seconds (left out: it stays where it came down).
  core::Vec2 from{-1.0f};
  core::Vec2 to{-1.0f};
  float over = 0.0f;
  // What ends a held input (see kEndings in autopilot_plan.cpp): left out, `seconds` of time.
  std::string until;
  // Where "near" waits for `target` to come.
  core::Vec3 point{0.0f};

  static void bind(core::ClassBuilder<PlanStep>& c);
};

// What the autopilot does in a level where its zones and shown buttons are not enough: a short
// list of steps on the level's root, worked in order. The game never reads it; the host's
// autopilot does, and only what a player could see of the scene decides when a step is done.
// Its steps are checked when it is created, so that `sitework validate` names a plan that cannot
// be played.
class AutopilotPlan : public core::Component {
 public:
  std::vector<PlanStep> steps;

  static void bind(core::ClassBuilder<AutopilotPlan>& c);
  void on_create() override;
};

// Works the plan of the level in play, one step at a time, for the autopilot. At each look it
// asks the current step whether what it aims at is seen done and what to do until then; each
// frame it does that: drives the active vehicle, holds an input, or stands on the brakes. Once
// the last step is done it has nothing more to say and the autopilot goes back to its zones.
class PlanRunner {
 public:
  // A look of the autopilot. `plan` may be null (the level has none).
  void look(const AutopilotPlan* plan, const vehicle::VehicleController* vehicle, std::int64_t now_us);
  // Whether the plan still has the vehicle and the input: from the level's start until its last
  // step is done (a level without a plan never has them).
  bool holds(const AutopilotPlan* plan) const {
    return plan && (plan != plan_.get() || index_ < plan->steps.size());
  }
  // Every frame while active; `seconds` is the frame's unscaled time.
  void act(const vehicle::VehicleController* vehicle, input::InputFrame& frame, float dt, double seconds);
  // The button the current step wants pressed, if it can be pressed now, and whether it is to be
  // pressed only once no other mission button can be.
  struct Wanted {
    ui::Button* button = nullptr;
    bool alone = false;
  };
  Wanted button() const;
  // A button a step still to come keeps for itself (it is pressed last, alone): the other chores
  // leave it alone.
  bool keeps(const ui::Button& button) const;
  // The last step of the plan was done at the last look (once per plan).
  bool just_finished() const { return just_finished_; }
  void reset();

  // What a step asks for until it is done.
  struct Order {
    enum class What { Brake, Drive, Hold, Drag, Press };
    What what = What::Brake;
    vehicle::DriveTarget target;
    std::string axis;
    float value = 0.0f;
    std::optional<input::Key> key;
    core::Ref<core::GameObject> button;
    bool alone = false;
    input::ScriptDrag drag;
  };

  // The state of the step being worked: where its pieces lay when it began, what it has seen.
  struct StepState {
    std::unordered_map<std::uint64_t, core::Vec3> first_seen;
    std::vector<core::Ref<core::GameObject>> pieces;
    std::unordered_set<std::uint64_t> left_alone;  // pieces a push stopped short with
    core::Ref<core::GameObject> piece;
    bool seen = false;
    int phase = 0;
    std::int64_t started_us = -1;
    // What "still" has seen of its target: where it was at the last look, whether it has moved
    // since the step began, and since when it has not.
    std::optional<core::Vec3> last_position;
    core::Quat last_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool has_moved = false;
    std::int64_t still_since_us = 0;
    std::optional<bool> playable;  // what the content check says of the step, once asked
  };

 private:
  core::Ref<AutopilotPlan> plan_;
  std::size_t index_ = 0;
  StepState state_;
  std::optional<Order> order_;
  vehicle::DrivingHelper helper_;
  std::optional<Order::What> last_what_;
  // The finger of the step being worked, from its first frame on the screen.
  std::optional<input::DragFinger> finger_;
  bool just_finished_ = false;
};

}  // namespace sitework::host
