#include "host/autopilot_plan.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/ui/button.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::host {

namespace {

using Order = PlanRunner::Order;
using StepState = PlanRunner::StepState;

// A piece has moved once it lies this far from where it was first seen (pushed, lifted, sunk).
constexpr float kMovedMetres = 0.3f;

// Pushing: the vehicle counts as lined up behind a piece within this much of the piece's line to
// the zone and heading within about 25 degrees of it; it has lost the piece once the piece is this
// far off its own line; it comes up from these distances behind the piece (beyond its own front),
// the far one first when it is off the line; and its body stops this short of the zone.
constexpr float kLinedUpMetres = 0.9f;
constexpr float kLinedUpHeading = 0.9f;  // cosine
constexpr float kLostMetres = 1.2f;
constexpr float kComeUpNear = 2.5f;
constexpr float kComeUpFar = 9.0f;
constexpr float kBodyShortOfZone = 0.3f;

// What a step's function is given at a look.
struct Look {
  const PlanStep& step;
  StepState& state;
  core::GameObject& level;  // the root of the plan's level
  const vehicle::VehicleController* vehicle;
  std::int64_t now_us;
};

// Nothing: the step is done. Otherwise what to do until the next look.
using Answer = std::optional<Order>;

enum Need : unsigned {
  kTarget = 1u << 0,
  kZone = 1u << 1,  // a trigger collider on `zone`
  kTag = 1u << 2,
  kTargetOrTag = 1u << 3,
  kInput = 1u << 4,  // `axis` or `key`
  kSeconds = 1u << 5,
  kTargetZone = 1u << 6,  // a trigger collider on `target`
  kButton = 1u << 7,      // an on-screen button on `target`
  kFinger = 1u << 8,      // `from`, a point on the screen
  kUntil = 1u << 9,       // what `until` needs
};

// The autopilot's fingers, numbered apart from an input script's (1 up, by entry), one per step so
// that each step's finger comes down afresh.
constexpr int kFirstFinger = 1000;

// A thing has stopped once it has moved since the step began and then stood this still from one
// look to the next for this long (a boom at its stop, a car on its handbrake).
constexpr float kStillMetres = 0.005f;
constexpr float kStillCosine = 0.999998f;  // of half the turn: about 0.2 degrees
constexpr std::int64_t kStillUs = 300'000;

core::Vec3 flat(core::Vec3 v) {
  v.y = 0.0f;
  return v;
}

float flat_distance(const core::Vec3& a, const core::Vec3& b) { return glm::length(flat(a - b)); }

// Seen on the screen: the object (or its child `look`) is shown and, when it draws something,
// draws it.
bool shown(const core::GameObject& object, int look) {
  const core::GameObject* part = &object;
  if (look >= 0) {
    if (static_cast<std::size_t>(look) >= object.child_count()) return false;
    part = &object.child(static_cast<std::size_t>(look));
  }
  if (!part->active_in_hierarchy()) return false;
  const render::Renderer* renderer = part->get_component<render::Renderer>();
  return !renderer || renderer->enabled();
}

physics::Collider* trigger_of(const core::GameObject& object) {
  for (physics::Collider* c : object.get_components<physics::Collider>())
    if (c->is_trigger()) return c;
  return nullptr;
}

bool armed(const physics::Collider* zone) { return zone && zone->is_active_and_enabled(); }

bool inside(const physics::Bounds& zone, const core::Vec3& p) {
  const core::Vec3 lo = zone.min();
  const core::Vec3 hi = zone.max();
  return p.x >= lo.x && p.x <= hi.x && p.z >= lo.z && p.z <= hi.z;
}

// Half the length of the box `bounds` along the flat direction d.
float reach_along(const physics::Bounds& bounds, const core::Vec3& d) {
  return std::abs(d.x) * bounds.extents.x + std::abs(d.z) * bounds.extents.z;
}

// The vehicle's own solid shape.
const physics::Collider* body_of(const vehicle::VehicleController& vehicle) {
  for (const physics::Collider* c : vehicle.game_object().get_components<physics::Collider>())
    if (!c->is_trigger() && c->is_active_and_enabled()) return c;
  return nullptr;
}

core::Vec3 where(const vehicle::VehicleController* vehicle) {
  return vehicle ? vehicle->transform().position() : core::Vec3(0.0f);
}

Order brake() { return {}; }

Order drive(const core::Vec3& point, float radius) {
  Order o;
  o.what = Order::What::Drive;
  o.target.point = point;
  o.target.radius = radius;
  return o;
}

// Through the piece rather than up to it, aiming `lead` beyond it so that the vehicle keeps its
// speed: on the way from the vehicle to the piece, or straight on once the piece is that close (a
// part at the vehicle's back may still have to pass it).
Order drive_through(const core::Vec3& piece, const vehicle::VehicleController* vehicle, float lead) {
  core::Vec3 way = flat(piece - where(vehicle));
  const float length = glm::length(way);
  if (length > 1e-3f) way /= length;
  if (vehicle) {
    const core::Vec3 forward = flat(vehicle->transform().forward());
    const float ahead = glm::dot(flat(piece - where(vehicle)), forward);
    if (ahead <= lead && ahead >= -lead && glm::length(forward) > 1e-3f) way = glm::normalize(forward);
  }
  return drive(piece + way * lead, 1.0f);
}

// Whether a piece lies away from where it was when first asked about (that first time it has not).
bool moved(StepState& state, const core::GameObject& piece) {
  const core::Vec3 now = piece.transform().position();
  const auto [it, first] = state.first_seen.try_emplace(piece.id(), now);
  return !first && glm::length(now - it->second) > kMovedMetres;
}

// The step's pieces, taken once: its target, or the objects of the level's tree carrying its tag,
// shown or not (a task that retags what it has counted changes nothing here).
void collect_pieces(Look& l) {
  if (!l.state.pieces.empty()) return;
  if (l.step.target) {
    l.state.pieces.emplace_back(l.step.target.get());
    return;
  }
  std::vector<core::GameObject*> stack{&l.level};
  while (!stack.empty()) {
    core::GameObject* o = stack.back();
    stack.pop_back();
    if (o->compare_tag(l.step.tag)) l.state.pieces.emplace_back(o);
    for (const auto& child : o->children()) stack.push_back(child.get());
  }
}

// The piece the step keeps to while it is still to do (when `keep`), else the nearest one still
// to do. Nearest to the vehicle: with no vehicle to drive (it is held), none is chosen yet.
core::GameObject* choose(Look& l, const std::vector<core::GameObject*>& left, bool keep = true) {
  if (left.empty() || !l.vehicle) return nullptr;
  if (core::GameObject* current = l.state.piece.get();
      keep && current && std::find(left.begin(), left.end(), current) != left.end())
    return current;
  const core::Vec3 here = where(l.vehicle);
  core::GameObject* nearest = *std::min_element(left.begin(), left.end(), [&](auto* a, auto* b) {
    return flat_distance(here, a->transform().position()) < flat_distance(here, b->transform().position());
  });
  if (nearest != l.state.piece.get()) {
    l.state.piece = nearest;
    l.state.phase = 0;
  }
  return nearest;
}

// --- The kinds of step, one function each.

// Drive into a zone; done once it has been seen armed and then disarmed (it fired). A zone the
// level has not shown yet is waited for, so the same zone can be a later step again.
Answer zone_step(Look& l) {
  physics::Collider* zone = trigger_of(*l.step.target);
  if (!armed(zone)) {
    if (l.state.seen) return std::nullopt;
    return brake();
  }
  l.state.seen = true;
  Order o = drive(zone->bounds().center, 1.0f);
  o.target.box = zone->bounds();
  return o;
}

// Drive until the vehicle is within `radius` of an object; done too once it is hidden again.
Answer drive_to_step(Look& l) {
  const core::GameObject& target = *l.step.target;
  if (!shown(target, l.step.look)) {
    if (l.state.seen) return std::nullopt;
    return brake();
  }
  l.state.seen = true;
  const core::Vec3 point = target.transform().position();
  if (l.vehicle && flat_distance(where(l.vehicle), point) <= l.step.radius) return std::nullopt;
  return drive(point, l.step.radius);
}

// Drive into an object until it has moved from where it lay (picked up, pushed) or is hidden.
Answer pick_up_step(Look& l) {
  core::GameObject& target = *l.step.target;
  if (!shown(target, l.step.look)) {
    if (l.state.seen) return std::nullopt;
    return brake();
  }
  l.state.seen = true;
  if (moved(l.state, target)) return std::nullopt;
  return drive_through(target.transform().position(), l.vehicle, l.step.lead);
}

// Drive over every shown piece of the tag, the nearest first, until none is left where it lay.
Answer drive_over_step(Look& l) {
  collect_pieces(l);
  std::vector<core::GameObject*> left;
  for (const core::Ref<core::GameObject>& ref : l.state.pieces) {
    core::GameObject* piece = ref.get();
    if (piece && shown(*piece, l.step.look) && !moved(l.state, *piece)) left.push_back(piece);
  }
  if (left.empty()) return std::nullopt;
  core::GameObject* piece = choose(l, left);
  if (!piece) return brake();
  return drive_through(piece->transform().position(), l.vehicle, l.step.lead);
}

// Push every shown piece (the tag's, or the target) into the zone with the vehicle's front: come
// up behind the piece on its line to the zone, then drive it in, stopping with the vehicle's own
// body short of the zone. A piece that got away from the front is come up to again; one the
// vehicle stopped short with is left where it is.
Answer push_step(Look& l) {
  const physics::Collider* zone = trigger_of(*l.step.zone);
  if (!zone) return std::nullopt;
  const physics::Bounds area = zone->bounds();
  collect_pieces(l);
  std::vector<core::GameObject*> left;
  for (const core::Ref<core::GameObject>& ref : l.state.pieces) {
    core::GameObject* piece = ref.get();
    if (piece && shown(*piece, l.step.look) && !inside(area, piece->transform().position()) &&
        !l.state.left_alone.contains(piece->id()))
      left.push_back(piece);
  }
  if (left.empty()) return std::nullopt;
  // The piece being pushed is kept to; otherwise the nearest, which may change when the level puts
  // the vehicle somewhere else.
  core::GameObject* piece = choose(l, left, l.state.phase == 2);
  if (!piece) return brake();

  const core::Vec3 p = flat(piece->transform().position());
  core::Vec3 d = flat(area.center) - p;
  if (glm::length(d) < 1e-3f) return std::nullopt;
  d = glm::normalize(d);
  const core::Vec3 v = flat(where(l.vehicle));
  core::Vec3 forward = flat(l.vehicle->transform().forward());
  if (glm::length(forward) < 1e-3f) return brake();
  forward = glm::normalize(forward);
  const physics::Collider* body = body_of(*l.vehicle);
  const float reach = body ? reach_along(body->bounds(), d) : 3.0f;
  const core::Vec3 rel = p - v;
  const float along = glm::dot(rel, d);
  const float lateral = std::abs(d.z * rel.x - d.x * rel.z);
  const float off_front = std::abs(forward.z * rel.x - forward.x * rel.z);

  // Phases: 0 coming up from far behind, 1 from near behind, 2 pushing.
  const bool lined_up = along > reach && lateral < kLinedUpMetres && glm::dot(forward, d) > kLinedUpHeading;
  if (l.state.phase == 2 && (off_front > kLostMetres || along < 0.0f)) l.state.phase = 0;
  if (lined_up) l.state.phase = 2;
  if (l.state.phase == 2) {
    const core::Vec3 stop = flat(area.center) - d * (reach_along(area, d) + reach + kBodyShortOfZone);
    if (flat_distance(v, stop) < 0.6f) {
      // Stopped short of the zone and the piece is still out: leave it.
      l.state.left_alone.insert(piece->id());
      l.state.piece = nullptr;
      return brake();
    }
    return drive(stop, 0.5f);
  }
  const core::Vec3 near = p - d * (reach + kComeUpNear);
  const core::Vec3 far = p - d * (reach + kComeUpFar);
  // Already behind the piece near its line: the near point is enough.
  if (l.state.phase == 0 && lateral < 2.0f && along > reach + 2.0f) l.state.phase = 1;
  if (l.state.phase == 0) {
    if (flat_distance(v, far) < 2.5f) l.state.phase = 1;
    return drive(far, 2.0f);
  }
  if (flat_distance(v, near) < 1.5f) l.state.phase = 2;
  return drive(near, 1.2f);
}

// --- What ends a held input or a finger on the screen, one function each.

bool time_is_up(Look& l) {
  return l.now_us - l.state.started_us >= static_cast<std::int64_t>(l.step.seconds * 1e6f);
}

bool target_shown(Look& l) { return shown(*l.step.target, l.step.look); }

bool target_hidden(Look& l) { return !target_shown(l); }

// Moved since the step began, and still since then for a while: read at each look from where the
// target is and how it is turned.
bool target_still(Look& l) {
  StepState& s = l.state;
  const core::Transform& t = l.step.target->transform();
  const core::Vec3 position = t.position();
  const core::Quat rotation = t.rotation();
  if (s.last_position) {
    const bool moving = glm::length(position - *s.last_position) > kStillMetres ||
                        std::abs(glm::dot(rotation, s.last_rotation)) < kStillCosine;
    if (moving) {
      s.has_moved = true;
      s.still_since_us = l.now_us;
    }
  }
  s.last_position = position;
  s.last_rotation = rotation;
  return s.has_moved && l.now_us - s.still_since_us >= kStillUs;
}

bool target_near(Look& l) {
  return flat_distance(l.step.target->transform().position(), l.step.point) <= l.step.radius;
}

// Out of the zone on the ground plan by `radius` at least (a body's own width still touches it at
// its edge), once the zone is armed: a zone not shown yet is waited for.
bool target_out(Look& l) {
  const physics::Collider* zone = trigger_of(*l.step.zone);
  if (!armed(zone)) return false;
  physics::Bounds around = zone->bounds();
  around.extents += core::Vec3(l.step.radius);
  return !inside(around, l.step.target->transform().position());
}

struct Ending {
  std::string_view name;
  unsigned needs;
  bool (*met)(Look&);
};

// What may end a `hold` or a `drag` (its `until`); the first is what an `until` left out means.
constexpr Ending kEndings[] = {
    {"time", kSeconds, time_is_up},        // `seconds` since the step began
    {"shown", kTarget, target_shown},      // `target` (or its child `look`) is shown
    {"hidden", kTarget, target_hidden},    // it is hidden
    {"still", kTarget, target_still},      // it has moved and stopped
    {"near", kTarget, target_near},        // it is within `radius` of `point`
    {"out", kTarget | kZone, target_out},  // it is `radius` out of `zone`, which is armed
};

const Ending* find_until(std::string_view name) {
  if (name.empty()) return &kEndings[0];
  for (const Ending& until : kEndings)
    if (until.name == name) return &until;
  return nullptr;
}

// Whether a held input's `until` is met; its time runs from the step's first look.
bool let_go(Look& l) {
  if (l.state.started_us < 0) l.state.started_us = l.now_us;
  return find_until(l.step.until)->met(l);
}

// Hold an input axis at `value`, or a key, until what `until` says (`seconds` by default).
Answer hold_step(Look& l) {
  if (let_go(l)) return std::nullopt;
  Order o;
  o.what = Order::What::Hold;
  o.axis = l.step.axis;
  o.value = l.step.value;
  if (!l.step.key.empty()) o.key = input::key_from_name(l.step.key);
  return o;
}

// Hold a finger on the screen at `from`, sliding to `to`, until what `until` says: an on-screen
// stick, pad or key worked as a person works it.
Answer drag_step(Look& l) {
  if (let_go(l)) return std::nullopt;
  const bool slides = l.step.to.x >= 0.0f && l.step.to.y >= 0.0f;
  Order o;
  o.what = Order::What::Drag;
  o.drag = {l.step.from, slides ? l.step.to : l.step.from, l.step.over};
  return o;
}

// Stand still until the object is shown.
Answer wait_shown_step(Look& l) {
  if (shown(*l.step.target, l.step.look)) return std::nullopt;
  return brake();
}

// Press an on-screen button once it can be pressed (`alone`: and no other mission button can);
// done once it has gone or stopped answering.
Answer press_button(Look& l, bool alone) {
  const ui::Button* button = l.step.target->get_component<ui::Button>();
  const bool usable = button && button->can_be_used();
  if (!usable) {
    if (l.state.seen) return std::nullopt;
    return brake();
  }
  l.state.seen = true;
  Order o;
  o.what = Order::What::Press;
  o.button = l.step.target;
  o.alone = alone;
  return o;
}

Answer press_step(Look& l) { return press_button(l, false); }

Answer press_alone_step(Look& l) { return press_button(l, true); }

struct PlanKind {
  std::string_view name;
  unsigned needs;
  Answer (*work)(Look&);
};

// Every kind of step a plan may hold. A new kind is one function above and one row here (and its
// line in docs/ARCHITECTURE.md).
constexpr PlanKind kPlanKinds[] = {
    {"zone", kTarget | kTargetZone, zone_step},            // into a zone, until it fires
    {"drive_to", kTarget, drive_to_step},                  // up to an object
    {"pick_up", kTarget, pick_up_step},                    // into an object, until it moves
    {"drive_over", kTag, drive_over_step},                 // over the pieces of a tag
    {"push", kTargetOrTag | kZone, push_step},             // pieces into a zone
    {"hold", kInput | kUntil, hold_step},                  // an axis or a key, until...
    {"drag", kFinger | kUntil, drag_step},                 // a finger on the screen, until...
    {"wait_shown", kTarget, wait_shown_step},              // until an object shows
    {"press", kTarget | kButton, press_step},              // a button, once it can be pressed
    {"press_alone", kTarget | kButton, press_alone_step},  // a button, once it is the last one
};

const PlanKind* find_kind(std::string_view name) {
  for (const PlanKind& kind : kPlanKinds)
    if (kind.name == name) return &kind;
  return nullptr;
}

std::string kind_names() {
  std::string names;
  for (const PlanKind& kind : kPlanKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
  return names;
}

bool has_tagged(const core::GameObject& object, std::string_view tag) {
  if (object.compare_tag(tag)) return true;
  return std::any_of(object.children().begin(), object.children().end(),
                     [&](const auto& child) { return has_tagged(*child, tag); });
}

std::string quoted(const core::GameObject& object) { return core::format("\"{0}\"", object.name()); }

// The gaps of one step, each given to `report` with the step's field; none means it can be played.
template <class Report>
bool check_step(const PlanStep& step, const core::GameObject& level, Report&& report) {
  bool ok = true;
  const auto gap = [&](std::string_view field, std::string message) {
    report(field, std::move(message));
    ok = false;
  };
  const PlanKind* kind = find_kind(step.kind);
  if (!kind) {
    gap("kind", core::format("\"{0}\" is not a kind of step ({1})", step.kind, kind_names()));
    return false;
  }
  unsigned needs = kind->needs;
  if (needs & kUntil) {
    if (const Ending* until = find_until(step.until)) {
      needs |= until->needs;
    } else {
      std::string names;
      for (const Ending& u : kEndings) names += (names.empty() ? "" : ", ") + std::string(u.name);
      gap("until", core::format("\"{0}\" is not a way for the step to end ({1})", step.until, names));
    }
  }
  if ((needs & kFinger) && !(step.from.x >= 0.0f && step.from.y >= 0.0f))
    gap("from", "is not set (a point on the screen, in pixels)");
  if ((needs & kTarget) && !step.target) gap("target", "is not set");
  if ((needs & kTargetZone) && step.target && !trigger_of(*step.target))
    gap("target", core::format("{0} has no trigger collider", quoted(*step.target)));
  if ((needs & kButton) && step.target && !step.target->get_component<ui::Button>())
    gap("target", core::format("{0} has no button", quoted(*step.target)));
  if (needs & kZone) {
    if (!step.zone) {
      gap("zone", "is not set");
    } else if (!trigger_of(*step.zone)) {
      gap("zone", core::format("{0} has no trigger collider", quoted(*step.zone)));
    }
  }
  const bool wants_tag = (needs & kTag) || ((needs & kTargetOrTag) && !step.target);
  if (wants_tag) {
    if (step.tag.empty()) {
      gap("tag", (needs & kTargetOrTag) ? "is not set (nor is target)" : "is not set");
    } else if (!has_tagged(level, step.tag)) {
      gap("tag", core::format("no object of the level carries the tag \"{0}\"", step.tag));
    }
  }
  if (needs & kInput) {
    if (step.axis.empty() && step.key.empty()) gap("axis", "is not set (nor is key)");
    if (!step.key.empty() && !input::key_from_name(step.key))
      gap("key", core::format("\"{0}\" is not a key", step.key));
  }
  if ((needs & kSeconds) && !(step.seconds > 0.0f))
    gap("seconds", core::format("must be above 0 (it is {0})", step.seconds));
  return ok;
}

std::string step_name(const PlanStep& step, std::size_t index, std::size_t count) {
  const std::string aim = step.target ? core::object_path(*step.target) : step.tag;
  return core::format("step {0} of {1} ({2}{3}{4})", index + 1, count, step.kind, aim.empty() ? "" : " ",
                      aim);
}

}  // namespace

void PlanStep::bind(core::ClassBuilder<PlanStep>& c) {
  c.field("kind", &PlanStep::kind)
      .field("target", &PlanStep::target)
      .field("zone", &PlanStep::zone)
      .field("tag", &PlanStep::tag)
      .field("look", &PlanStep::look)
      .field("axis", &PlanStep::axis)
      .field("key", &PlanStep::key)
      .field("value", &PlanStep::value)
      .field("seconds", &PlanStep::seconds)
      .field("radius", &PlanStep::radius)
      .field("lead", &PlanStep::lead)
      .field("from", &PlanStep::from)
      .field("to", &PlanStep::to)
      .field("over", &PlanStep::over)
      .field("until", &PlanStep::until)
      .field("point", &PlanStep::point);
}

void AutopilotPlan::bind(core::ClassBuilder<AutopilotPlan>& c) { c.field("steps", &AutopilotPlan::steps); }

void AutopilotPlan::on_create() {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    check_step(steps[i], game_object().root(), [&](std::string_view field, std::string message) {
      scene::report_content_problem(game_object(), core::format("AutopilotPlan.steps[{0}].{1}", i, field),
                                    std::move(message));
    });
  }
}

// --- PlanRunner.

void PlanRunner::reset() {
  plan_ = nullptr;
  index_ = 0;
  state_ = {};
  order_.reset();
  helper_.reset();
  last_what_.reset();
  finger_.reset();
  just_finished_ = false;
}

void PlanRunner::look(const AutopilotPlan* plan, const vehicle::VehicleController* vehicle,
                      std::int64_t now_us) {
  if (plan != plan_.get()) {
    reset();
    plan_ = const_cast<AutopilotPlan*>(plan);
  }
  order_.reset();
  just_finished_ = false;
  if (!plan) return;
  core::GameObject& level = plan_->game_object().root();
  const std::vector<PlanStep>& steps = plan->steps;
  while (index_ < steps.size()) {
    const PlanStep& step = steps[index_];
    const std::string name = step_name(step, index_, steps.size());
    // A step the content check refused is left out (its gap was reported when the level came up).
    if (!state_.playable)
      state_.playable = check_step(step, level, [](std::string_view, const std::string&) {});
    if (*state_.playable) {
      Look l{step, state_, level, vehicle, now_us};
      if (Answer answer = find_kind(step.kind)->work(l)) {
        if (last_what_ != answer->what) helper_.reset();
        last_what_ = answer->what;
        order_ = std::move(*answer);
        return;
      }
      core::log_info(core::format("[AUTOPILOT] plan: {0} done", name));
    } else {
      core::log_warning(core::format("[AUTOPILOT] plan: {0} left out: its content is faulty", name));
    }
    ++index_;
    state_ = {};
    helper_.reset();
    last_what_.reset();
    finger_.reset();
    just_finished_ = index_ == steps.size();
  }
}

void PlanRunner::act(const vehicle::VehicleController* vehicle, input::InputFrame& frame, float dt,
                     double seconds) {
  if (!order_) return;
  switch (order_->what) {
    case Order::What::Drive:
      if (vehicle) vehicle::DrivingHelper::press(helper_.drive(*vehicle, order_->target, dt), frame);
      break;
    case Order::What::Hold:
      if (order_->key) {
        frame.hold(*order_->key);
      } else {
        frame.hold(order_->axis, order_->value);
      }
      break;
    case Order::What::Drag:
      // The pedals are left alone: the finger is on a control of its own.
      if (!finger_) finger_.emplace(order_->drag, seconds);
      frame.touch(kFirstFinger + static_cast<int>(index_), finger_->position(seconds));
      break;
    case Order::What::Brake:
    case Order::What::Press:
      if (vehicle) vehicle::DrivingHelper::press({.brake = 1.0f, .handbrake = 1.0f}, frame);
      break;
  }
}

PlanRunner::Wanted PlanRunner::button() const {
  if (!order_ || order_->what != Order::What::Press || !order_->button) return {};
  ui::Button* button = order_->button->get_component<ui::Button>();
  if (!button || !button->can_be_used()) return {};
  return {button, order_->alone};
}

bool PlanRunner::keeps(const ui::Button& button) const {
  const AutopilotPlan* plan = plan_.get();
  if (!plan) return false;
  for (std::size_t i = index_; i < plan->steps.size(); ++i) {
    const PlanStep& step = plan->steps[i];
    if (step.kind == "press_alone" && step.target.get() == &button.game_object()) return true;
  }
  return false;
}

}  // namespace sitework::host
