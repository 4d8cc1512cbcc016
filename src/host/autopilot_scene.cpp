#include "host/autopilot_scene.hpp"

#include <algorithm>
#include <string_view>

#include "flow/ads_consent_first_controller.hpp"
#include "flow/level_selection.hpp"
#include "flow/named_components.hpp"
#include "flow/statements.hpp"
#include "missions/mission_step.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/button.hpp"

namespace sitework::host {

namespace {

// Dialog buttons that take the level on; the result dialogs' buttons and the pause button are not
// among them.
constexpr std::string_view kDialogMethods[] = {"Dia_Resume"};

bool calls_mission_step(const ui::Button& button) {
  return std::any_of(button.bindings().begin(), button.bindings().end(), [](const ui::ButtonBinding& b) {
    const core::GameObject* target = b.target.get();
    return target && dynamic_cast<game::MissionStep*>(game::find_component_by_class(*target, b.component));
  });
}

bool calls_dialog(const ui::Button& button) {
  return std::any_of(button.bindings().begin(), button.bindings().end(), [](const ui::ButtonBinding& b) {
    return b.component == "GameDialogs" && std::find(std::begin(kDialogMethods), std::end(kDialogMethods),
                                                     b.method) != std::end(kDialogMethods);
  });
}

struct Found {
  std::vector<ui::Button*> buttons;
  std::vector<physics::Collider*> triggers;
};

void visit(core::GameObject& object, AutopilotScene& scene, Found& found) {
  for (const auto& component : object.components()) {
    core::Component* c = component.get();
    if (auto* button = dynamic_cast<ui::Button*>(c)) {
      found.buttons.push_back(button);
    } else if (auto* step = dynamic_cast<game::MissionStep*>(c)) {
      scene.steps.emplace_back(step);
    } else if (auto* collider = dynamic_cast<physics::Collider*>(c)) {
      if (collider->is_trigger()) found.triggers.push_back(collider);
    } else if (auto* panel = dynamic_cast<game::Statements*>(c)) {
      scene.mission_panels.emplace_back(panel);
    } else if (auto* list = dynamic_cast<game::Level_Selection*>(c)) {
      if (!scene.level_list) scene.level_list = list;
    } else if (dynamic_cast<game::AdsConsentFirstController*>(c)) {
      scene.consent_screen = true;
    }
  }
  for (const auto& child : object.children()) visit(*child, scene, found);
}

}  // namespace

void AutopilotScene::collect(core::Engine& engine) {
  const int done = collections_ + 1;
  *this = AutopilotScene{};
  collections_ = generation = done;
  Found found;
  for (const auto& root : engine.active_scene().roots()) visit(*root, *this, found);
  for (ui::Button* button : found.buttons) {
    if (calls_mission_step(*button)) mission_buttons.emplace_back(button);
    if (calls_dialog(*button)) dialog_buttons.emplace_back(button);
  }
  std::vector<std::string_view> tags;
  for (const core::Ref<game::MissionStep>& step : steps)
    if (step->on_vehicle()) tags.push_back(step->fire_tag());
  for (physics::Collider* trigger : found.triggers) {
    const core::GameObject& zone = trigger->game_object();
    if (std::any_of(tags.begin(), tags.end(), [&](std::string_view tag) { return zone.compare_tag(tag); }))
      tagged_zones.emplace_back(trigger);
  }
  taken_ = true;
  taken_at_us_ = engine.clock().unscaled_us();
}

void AutopilotScene::keep_fresh(core::Engine& engine, std::int64_t refresh_us) {
  if (!taken_ || engine.clock().unscaled_us() - taken_at_us_ >= refresh_us) collect(engine);
}

}  // namespace sitework::host
