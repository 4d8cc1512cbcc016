#include "platform/ui/ui_service.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/input/input_service.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/object_path.hpp"
#include "platform/ui/screen_view.hpp"

namespace sitework::ui {

UiService::UiService(core::Engine& engine) : engine_(engine), pointers_(engine) {
  // The fingers are read from the input sampled this frame: the input's hook must come first.
  engine.service<input::InputService>();
  hooks_.push_back(engine.add_hook(core::Phase::Input, [this] {
    deliver_presses();
    pointers_.route();
  }));
  hooks_.push_back(engine.add_hook(core::Phase::Overlay, [this] { layout_all(false); }));
}

UiService::~UiService() {
  for (int id : hooks_) engine_.remove_hook(id);
}

UiService* UiService::current_if_any() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? engine->find_service<UiService>() : nullptr;
}

void UiService::add_canvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), core::Ref<Canvas>(canvas)) == canvases_.end())
    canvases_.emplace_back(canvas);
}

void UiService::remove_canvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const core::Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiService::layout_all(bool force) {
  const render::ScreenSize& screen = engine_.service<render::ScreenSize>();
  const std::pair<int, int> size{screen.width(), screen.height()};
  if (!force && core::Transform::layout_epoch() == laid_out_epoch_ && size == laid_out_screen_) return;
  std::erase_if(canvases_, [](const core::Ref<Canvas>& c) { return !c; });
  const std::vector<core::Ref<Canvas>> canvases = canvases_;
  for (const core::Ref<Canvas>& c : canvases) {
    Canvas* canvas = c.get();
    if (!canvas || !canvas->game_object().active_in_hierarchy() || !canvas->is_root()) continue;
    update_layout(canvas->game_object());
  }
  // Laying out moves rect transforms itself: what counts is the state it left.
  laid_out_epoch_ = core::Transform::layout_epoch();
  laid_out_screen_ = size;
}

void UiService::add_button(Button& button) { buttons_.emplace_back(button); }

void UiService::remove_button(Button& button) {
  std::erase_if(buttons_, [&](const core::Ref<Button>& b) { return !b || b.get() == &button; });
}

void UiService::queue_press(PressRequest request) { queued_.push_back(std::move(request)); }

std::vector<PressOutcome> UiService::take_outcomes() { return std::exchange(outcomes_, {}); }

// A finger's tap or touch where nothing can be pressed does nothing, as on a phone; the run says
// so, since a script that taps a hidden button is most likely out of step with the game.
void UiService::deliver_taps() {
  const input::InputService* input = engine_.find_service<input::InputService>();
  if (!input) return;
  for (const std::string& path : input->taps()) {
    Button* button = find_pressable_by_path(engine_, path);
    if (!button || !button->press())
      core::log_warning(
          fmt::format("Input: the tap on \"{}\" did nothing: no button there can be pressed now", path));
  }
  for (const core::Vec2& point : input->point_taps()) {
    Button* button = find_pressable_at(engine_, point);
    if (!button || !button->press())
      core::log_warning(
          fmt::format("Input: the touch at ({:g}, {:g}) did nothing: no button there can be pressed now",
                      point.x, point.y));
  }
}

void UiService::deliver_presses() {
  deliver_taps();
  const std::vector<PressRequest> requests = std::exchange(queued_, {});
  for (const PressRequest& request : requests) {
    PressOutcome outcome{request, false, {}, engine_.clock().frame_count()};
    Button* button = request.by == PressRequest::By::Path ? find_pressable_by_path(engine_, request.key)
                                                          : find_pressable_by_label(engine_, request.key);
    if (button) {
      // A button found by its path has that path.
      outcome.path = request.by == PressRequest::By::Path ? request.key : path_of(button->game_object());
      outcome.pressed = button->press();
    }
    outcomes_.push_back(std::move(outcome));
  }
}

}  // namespace sitework::ui
