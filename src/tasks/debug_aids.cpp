/*
 * Gives developers a scene restart, a frame-rate label, log calls, a free camera and a replay of
 * the star effects. DebugAidsSwitch acts at creation: it either wakes its children or destroys its
 * own object. The other components work alone, polling input or time in on_update, and share no
 * state with each other.
 */
#include "tasks/debug_aids.hpp"

#include <algorithm>
#include <vector>

#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_service.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/screen_size.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/ui/overlay.hpp"
#include "tasks/prop_checks.hpp"

namespace sitework::game {

// --- The switch.

void DebugAidsSwitch::on_create() {
  if (!core::Engine::current().service<sdk::SdkSettings>().debug_aids()) {
    core::destroy(game_object());
    return;
  }
  // An aid coming on may change the tree: the list is taken first.
  std::vector<core::Ref<core::GameObject>> aids;
  for (const auto& aid : game_object().children()) aids.emplace_back(aid.get());
  // Checked again here, since an aid switched on earlier in the loop may have destroyed a later
  // one.
  for (const auto& aid : aids)
    if (aid) aid->set_active(true);
}

// --- Reset.

void Reset::bind(core::ClassBuilder<Reset>& c) {
  c.field("curPos", &Reset::curPos).field("_tr", &Reset::_tr);
}

void Reset::on_create() {
  _tr = &transform();
  curPos = transform().position();
}

void Reset::on_update() {
  if (input::TouchInput::key_down(input::Key::R)) scene::load_scene(scene::active_scene_index());
}

// --- FPSDisplay.

void FPSDisplay::bind(core::ClassBuilder<FPSDisplay>& c) { c.field("deltaTime", &FPSDisplay::deltaTime); }

// Closes a tenth of the gap to the latest frame time. From 0 with steady 0.02 s frames it holds
// 0.002, then 0.0038, so the figure climbs to the true value over some dozens of frames.
void FPSDisplay::on_update() { deltaTime += (core::Time::deltaTime() - deltaTime) * 0.1f; }

std::string FPSDisplay::text() const {
  // A smoothed time of 0.02 reads "20.0 ms (50 fps)".
  return core::format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
}

void FPSDisplay::on_gui() {
  const int h = render::ScreenSize::current_height();
  const int w = render::ScreenSize::current_width();
  const int line = h * 2 / 100;
  ui::LabelStyle style;
  style.font_size = line;
  style.alignment = ui::TextAnchor::UpperLeft;
  style.color = core::Color{0.0f, 0.0f, 0.5f, 1.0f};
  ui::overlay_label({0.0f, 0.0f, static_cast<float>(w), static_cast<float>(line)}, text(), style);
}

// --- GameLogger.

void GameLogger::Log(const std::string& message) { core::log_info(message); }
void GameLogger::LogWarning(const std::string& message) { core::log_warning(message); }
void GameLogger::LogError(const std::string& message) { core::log_error(message); }

// --- FreeflightCamera.

void FreeflightCamera::bind(core::ClassBuilder<FreeflightCamera>& c) {
  using F = FreeflightCamera;
  c.field("speedNormal", &F::speedNormal)
      .field("speedFast", &F::speedFast)
      .field("mouseSensitivityX", &F::mouseSensitivityX)
      .field("mouseSensitivityY", &F::mouseSensitivityY)
      .field("rotY", &F::rotY);
}

void FreeflightCamera::on_start() {
  if (auto* body = get_component<physics::Rigidbody>()) body->set_freeze_rotation(true);
}

void FreeflightCamera::on_update() {
  using input::EngineInput;
  core::Transform& t = transform();
  if (EngineInput::mouse_button(1)) {
    // Short of straight up or down, where the yaw would flip.
    rotY = std::clamp(rotY + EngineInput::axis("Mouse Y") * mouseSensitivityY, -89.5f, 89.5f);
    // Yaw has no limit and is read back from the transform, while pitch builds up in rotY, where
    // the clamp can hold it: 88 plus 5 stops at 89.5.
    const float yaw = t.local_euler_angles().y + EngineInput::axis("Mouse X") * mouseSensitivityX;
    t.set_local_euler_angles({-rotY, yaw, 0.0f});
  }
  const float speed = EngineInput::key(input::Key::LeftShift) ? speedFast : speedNormal;
  // Scaled by frame time, so speed is in units per second: 10 over a 0.02 s frame moves 0.2 at
  // full axis.
  const float step = speed * core::Time::deltaTime();
  // The local rotation turns the step, so forward means where the camera looks, including any turn
  // made above.
  if (const float v = EngineInput::axis("Vertical"); v != 0.0f)
    t.set_local_position(t.local_position() + t.local_rotation() * core::Vec3(0.0f, 0.0f, v * step));
  if (const float h = EngineInput::axis("Horizontal"); h != 0.0f)
    t.set_local_position(t.local_position() + t.local_rotation() * core::Vec3(h * step, 0.0f, 0.0f));
}

// --- starFxController.

namespace {
constexpr std::string_view kStarsField = "starFxController.starFX";
}  // namespace

void starFxController::bind(core::ClassBuilder<starFxController>& c) {
  using S = starFxController;
  c.field("starFX", &S::starFX)
      .field("ea", &S::ea)
      .field("currentEa", &S::currentEa)
      .field("delay", &S::delay)
      .field("currentDelay", &S::currentDelay)
      .field("isEnd", &S::isEnd);
  c.method("Reset", &S::Reset);
}

void starFxController::on_create() {
  myStarFxController = this;
  // Reset reaches the first kStars elements and on_update the first ea, so the larger count is
  // checked: ea of 5 checks 5, ea of 2 checks 3. The inner max keeps a negative ea from wrapping
  // in the cast.
  check_prop_elements(*this, starFX, std::max(kStars, static_cast<std::size_t>(std::max(ea, 0))),
                      kStarsField);
}

void starFxController::on_start() { Reset(); }

void starFxController::on_update() {
  if (!isEnd) {
    currentDelay -= core::Time::deltaTime();
    if (currentDelay <= 0.0f) {
      currentDelay = delay;
      // Tested one delay after the last star: with ea at 3 the stars come at 1, 2 and 3 delays and
      // the run ends at 4.
      if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
      } else {
        if (core::GameObject* star =
                prop_element(*this, starFX, static_cast<std::size_t>(currentEa), kStarsField))
          star->set_active(true);
        ++currentEa;
      }
    }
  }
  // Outside the isEnd test, so a finished run can start over.
  if (input::EngineInput::key_down(input::Key::DownArrow)) Reset();
}

void starFxController::Reset() {
  for (std::size_t i = 0; i < kStars; ++i)
    if (core::GameObject* star = prop_element(*this, starFX, i, kStarsField)) star->set_active(false);
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

}  // namespace sitework::game
