/*
 * Feeds the player's input to the active player vehicle on each update. The controller mode
 * indexes a table of layouts, each with a function that reads the input service into a Pedals
 * value; on_update() hands its four numbers to the vehicle's setters, which do the clamping. With
 * no active player vehicle nothing is read.
 */
#include "platform/vehicle/mobile_controls.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input_service.hpp"
#include "platform/vehicle/vehicle_controller.hpp"
#include "platform/vehicle/vehicle_scene_manager.hpp"

namespace sitework::vehicle {

namespace {

Pedals read_touch_screen(const input::InputService& in) {
  return {in.axis_raw(kGasPedal), in.axis_raw(kBrakePedal), in.axis_raw(kHandbrakeLever),
          in.axis_raw(kSteeringWheel)};
}

Pedals read_keyboard(const input::InputService& in) {
  // One axis serves two pedals: 0.6 gives gas 0.6 and brake 0, while -0.6 gives gas 0 and brake
  // 0.6.
  const float v = in.axis("Vertical");
  return {std::max(v, 0.0f), std::max(-v, 0.0f), in.key(input::Key::Space) ? 1.0f : 0.0f,
          in.axis("Horizontal")};
}

struct Layout {
  const char* name;
  Pedals (*read)(const input::InputService&);
};
// The position in this array is the controller mode, so reordering entries changes what a stored
// mode means.
constexpr std::array kLayouts = {Layout{"touch screen", read_touch_screen},
                                 Layout{"keyboard", read_keyboard}};

}  // namespace

void MobileControls::bind(core::ClassBuilder<MobileControls>& c) {
  c.field("controller_mode", &MobileControls::controller_mode_);
}

void MobileControls::set_controller_mode(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kLayouts.size())) {
    core::log_warning(fmt::format("MobileControls on \"{}\": refused controller mode {}; keeping {}",
                                  game_object().name(), mode, controller_mode_));
    return;
  }
  controller_mode_ = mode;
}

Pedals MobileControls::read() const {
  // The field is also bound by name, past the setter's check, so the index is clamped here: 7
  // reads as 1.
  const int mode = std::clamp(controller_mode_, 0, static_cast<int>(kLayouts.size()) - 1);
  return kLayouts[static_cast<std::size_t>(mode)].read(input::InputService::current());
}

void MobileControls::on_update() {
  VehicleController* vehicle = VehicleSceneManager::current().active_player_vehicle();
  if (!vehicle) return;
  const Pedals p = read();
  vehicle->set_gas_input(p.gas);
  vehicle->set_brake_input(p.brake);
  vehicle->set_handbrake_input(p.handbrake);
  vehicle->set_steer_input(p.steer);
}

}  // namespace sitework::vehicle
