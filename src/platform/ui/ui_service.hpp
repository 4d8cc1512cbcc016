#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/pointer_router.hpp"

namespace sitework::ui {

class Button;
class Canvas;

// A press asked for from outside the game (the host's autopilot or script, a test), by the
// button's path or by its label; it is delivered in the input phase of the next frame step, to the
// button that can be pressed at that moment.
struct PressRequest {
  enum class By { Path, Label };
  By by = By::Path;
  std::string key;
};

struct PressOutcome {
  PressRequest request;
  bool pressed = false;
  std::string path;  // the button that was pressed
  std::int64_t frame = 0;
};

// The engine's user-interface state: its canvases, the layout pass run once per frame (in the
// overlay phase, after the game has moved things), the queue of presses from outside and the
// fingers on the screen (in the input phase, after the input has been sampled) and the frame's taps.
class UiService : public core::Service {
 public:
  explicit UiService(core::Engine& engine);
  ~UiService() override;

  static UiService& current() { return core::Engine::current().service<UiService>(); }
  static UiService* current_if_any();

  void add_canvas(Canvas& canvas);
  void remove_canvas(Canvas& canvas);
  // Lays out every live root canvas.
  // Lays out every shown canvas; unless forced, only when a rect transform or the hierarchy changed
  // (or the screen size did) since the last time.
  void layout_all(bool force = true);

  // The buttons on active objects that are enabled, in the order they were enabled; whether one
  // can be pressed now is for the caller to ask (screen_view.hpp does).
  void add_button(Button& button);
  void remove_button(Button& button);
  const std::vector<core::Ref<Button>>& buttons() const { return buttons_; }

  void queue_press(PressRequest request);
  void queue_press_path(std::string path) { queue_press({PressRequest::By::Path, std::move(path)}); }
  void queue_press_label(std::string label) { queue_press({PressRequest::By::Label, std::move(label)}); }
  bool has_queued_presses() const { return !queued_.empty(); }
  // What happened to each delivered press, oldest first, until taken.
  std::vector<PressOutcome> take_outcomes();

  PointerRouter& pointers() { return pointers_; }

 private:
  std::uint64_t laid_out_epoch_ = ~std::uint64_t{0};
  std::pair<int, int> laid_out_screen_{-1, -1};
  void deliver_presses();
  void deliver_taps();

  core::Engine& engine_;
  PointerRouter pointers_;
  std::vector<core::Ref<Canvas>> canvases_;
  std::vector<core::Ref<Button>> buttons_;
  std::vector<PressRequest> queued_;
  std::vector<PressOutcome> outcomes_;
  std::vector<int> hooks_;
};

}  // namespace sitework::ui
