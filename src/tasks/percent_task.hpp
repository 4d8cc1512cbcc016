#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "missions/mission_step.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// Whether the level being played is one of these content indices.
bool level_is_one_of(std::initializer_list<int> levels);
// Runs `check` on every object of the level that holds `in_level` (its whole tree, shown or not)
// that carries the tag: the pieces a task will count, looked over before any is counted. For a
// task on a vehicle, the shown objects of the scene that carry it (the level being played).
void for_each_in_level(core::GameObject& in_level, std::string_view tag,
                       const std::function<void(core::GameObject&)>& check);

// A progress task that counts pieces and shows how far it has got as a percentage: the count over
// the task's total times 100, written as a whole number followed by "%", with a fill image at the
// same fraction. The tasks differ in the pieces they count, their totals and what happens on the
// way; each keeps its own names for the display it fills.
class PercentTask : public MissionStep {
 public:
  float Total_Count;
  float Trigger_Count = 0.0f;
  float Percentage_Count = 0.0f;
  float Count = 0.0f;
  core::Ref<ui::Text> Percentage_Text;

 protected:
  explicit PercentTask(float total) : Total_Count(total) {}

  void reset_counts();
  // Counts one more piece against `total` and shows it. A total that is not above 0 counts
  // nothing (the content was named for it when the level came up).
  bool count_piece(float total, const core::Ref<ui::Image>& fill, std::string_view fill_field);
  void show_text(std::string text) const;
  // A counted piece's trigger goes off, so that it counts once.
  void switch_off_box(core::GameObject& piece) const;
  void set_text_shown(bool shown) const;

  // What every percent task needs of its content: a total above 0, the text and the fill image.
  void check_display(float total, std::string_view total_field, const core::Ref<ui::Image>& fill,
                     std::string_view fill_field) const;

  template <class T>
  static void bind_counts(core::ClassBuilder<T>& c) {
    c.field("Total_Count", &T::Total_Count)
        .field("Trigger_Count", &T::Trigger_Count)
        .field("Percentage_Count", &T::Percentage_Count)
        .field("Count", &T::Count)
        .field("Percentage_Text", &T::Percentage_Text);
  }
};

}  // namespace sitework::game
