/*
 * Turns the scene's active roots into flat lists the autopilot can read. The first time a root is
 * found active, its whole tree is searched and the result cached; later changes of active roots
 * only recombine cached trees. The public lists are therefore rebuilt together, and a raised
 * generation tells users to derive their own data again.
 */
#include "host/autopilot_scene.hpp"

#include <algorithm>
#include <string_view>

#include "flow/level_selection.hpp"
#include "flow/statements.hpp"
#include "host/autopilot_plan.hpp"
#include "missions/mission_step.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/component_cast.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"

namespace sitework::host {

namespace {

template <class T>
void collect(const core::GameObject& root, std::vector<core::Ref<T>>& out) {
  for (T* found : root.get_components_in_children<T>(true)) out.emplace_back(found);
}

template <class T>
void append(std::vector<core::Ref<T>>& to, const std::vector<core::Ref<T>>& from) {
  to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

// The returned reference points into trees_, so it holds only until a call for an unknown root
// adds an entry.
const AutopilotScene::Tree& AutopilotScene::tree_of(core::GameObject& root) {
  const auto known =
      std::find_if(trees_.begin(), trees_.end(), [&](const Tree& t) { return t.root == &root; });
  if (known != trees_.end()) return *known;
  Tree& tree = trees_.emplace_back();
  tree.root = &root;
  tree.level_list = root.get_component_in_children<game::Level_Selection>(true);
  collect(root, tree.panels);
  collect(root, tree.steps);
  collect(root, tree.animators);
  tree.plan = root.get_component_in_children<AutopilotPlan>(true);
  // Whether a collider is a trigger is read only here, so one switched later is not picked up
  // until forget().
  for (physics::Collider* collider : root.get_components_in_children<physics::Collider>(true))
    if (collider->is_trigger()) tree.triggers.emplace_back(collider);
  return tree;
}

void AutopilotScene::look(core::Engine& engine) {
  std::vector<core::GameObject*> roots;
  std::vector<std::uint64_t> ids;
  for (const auto& root : engine.active_scene().roots()) {
    if (!root->active_in_hierarchy()) continue;
    roots.push_back(root.get());
    ids.push_back(root->id());
  }
  // Order counts too: going from roots {3, 7} to {3, 9} rebuilds the lists, reusing 3's tree and
  // searching only 9's.
  if (ids == active_roots_) return;
  active_roots_ = std::move(ids);
  ++generation;
  mission_panels.clear();
  steps.clear();
  tagged_zones.clear();
  animators.clear();
  for (core::GameObject* root : roots) tree_of(*root);  // new trees first: the list may grow
  std::vector<const Tree*> trees;
  for (core::GameObject* root : roots) trees.push_back(&tree_of(*root));
  level_list = nullptr;
  plan = nullptr;
  for (const Tree* tree : trees) {
    // The first active root, in scene order, that has one wins; the same goes for the plan.
    if (!level_list) level_list = tree->level_list;
    if (!plan) plan = tree->plan;
    append(mission_panels, tree->panels);
    append(steps, tree->steps);
    append(animators, tree->animators);
  }
  std::vector<std::string_view> tags;
  for (const core::Ref<game::MissionStep>& step : steps)
    if (step && step->on_vehicle()) tags.push_back(step->fire_tag());
  // Zones are matched after all steps are gathered, since a step under one root may wait for a
  // zone under another.
  for (const Tree* tree : trees) {
    for (const core::Ref<physics::Collider>& trigger : tree->triggers) {
      if (!trigger) continue;
      const core::GameObject& zone = trigger->game_object();
      if (std::any_of(tags.begin(), tags.end(), [&](std::string_view tag) { return zone.compare_tag(tag); }))
        tagged_zones.push_back(trigger);
    }
  }
}

// Clearing the ids along with the trees makes the next look with an active root rebuild
// everything.
void AutopilotScene::forget() {
  trees_.clear();
  active_roots_.clear();
  level_list = nullptr;
  plan = nullptr;
  mission_panels.clear();
  steps.clear();
  tagged_zones.clear();
  animators.clear();
  ++generation;
}

}  // namespace sitework::host
