#include "tasks/percent_task.hpp"

#include <algorithm>

#include "flow/global_scripts.hpp"
#include "platform/core/format.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::game {

bool level_is_one_of(std::initializer_list<int> levels) {
  return std::find(levels.begin(), levels.end(), GlobalScripts::CurrLevelIndex) != levels.end();
}

void PercentTask::reset_counts() {
  Trigger_Count = 0.0f;
  Percentage_Count = 0.0f;
}

void PercentTask::set_text_shown(bool shown) const {
  if (ui::Text* text = Percentage_Text.get()) {
    text->game_object().set_active(shown);
  } else {
    report("Percentage_Text", "is not set");
  }
}

void PercentTask::show_text(std::string shown) const {
  if (ui::Text* text = Percentage_Text.get()) text->set_text(std::move(shown));
}

void PercentTask::switch_off_box(core::GameObject& piece) const {
  if (auto* box = part_of<physics::BoxCollider>(&piece, "pieces", "box collider")) box->set_enabled(false);
}

bool PercentTask::count_piece(float total, const core::Ref<ui::Image>& fill, std::string_view fill_field) {
  if (total <= 0.0f) {
    report("Total_Count", core::format("must be above 0 (it is {0})", total));
    return false;
  }
  set_text_shown(true);
  Trigger_Count += 1.0f;
  // Multiplied before dividing, so that a whole percentage comes out whole: 12 of 20 is 60, where
  // 12 / 20 * 100 in floats is a hair above it and would miss a range that ends at 60.
  Count = Trigger_Count * 100.0f / total;
  Percentage_Count = Trigger_Count / total;
  show_text(core::format("{0:F0}%", Count));
  if (ui::Image* image = fill.get()) {
    image->set_fill_amount(Count / 100.0f);
  } else {
    report(fill_field, "is not set");
  }
  return true;
}

void PercentTask::check_display(float total, std::string_view total_field, const core::Ref<ui::Image>& fill,
                                std::string_view fill_field) const {
  if (total <= 0.0f) report(total_field, core::format("must be above 0 (it is {0})", total));
  if (!Percentage_Text) report("Percentage_Text", "is not set");
  if (!fill) report(fill_field, "is not set");
}

namespace {

void for_each_tagged(core::GameObject& object, std::string_view tag,
                     const std::function<void(core::GameObject&)>& check) {
  if (object.compare_tag(tag)) check(object);
  for (const auto& child : object.children()) for_each_tagged(*child, tag, check);
}

}  // namespace

void for_each_in_level(core::GameObject& in_level, std::string_view tag,
                       const std::function<void(core::GameObject&)>& check) {
  core::GameObject& root = in_level.root();
  // A task on a vehicle's part (the roller's drum, the loader's front, the drill) serves every
  // level that vehicle plays: its pieces are those the level being played shows.
  if (root.get_component<vehicle::VehicleController>()) {
    for (core::GameObject* piece : core::GameObject::find_all_with_tag(tag)) check(*piece);
    return;
  }
  for_each_tagged(root, tag, check);
}

}  // namespace sitework::game
