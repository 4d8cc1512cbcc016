/*
 * Writes the parts of a run that are not in the registered fields. live_state picks the text for
 * one component by its type, for use inside the object tree. print_inspect_extras comes after the
 * tree and lists the running tweens, then the panels, texts, buttons and labels on the screen.
 */
#include "host/inspect_extras.hpp"

#include <fmt/format.h>

#include "platform/core/class_registry.hpp"
#include "platform/core/component_cast.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/screen_view.hpp"
#include "platform/vehicle/mobile_controls.hpp"
#include "platform/vehicle/vehicle_controller.hpp"

namespace sitework::host {

namespace {

const char* yes_no(bool b) { return b ? "True" : "False"; }

std::string wheel_state(const physics::WheelCollider& wheel) {
  return fmt::format("rpm={:g} motor_torque={:g} brake_torque={:g} steer_angle={:g} grounded={}", wheel.rpm(),
                     wheel.motor_torque(), wheel.brake_torque(), wheel.steer_angle(),
                     yes_no(wheel.is_grounded()));
}

std::string pedal_state(const vehicle::MobileControls& controls) {
  // The controls are read once, so all four numbers come from the same reading.
  const vehicle::Pedals pedals = controls.read();
  return fmt::format("gas={:g} brake={:g} handbrake={:g} steer={:g}", pedals.gas, pedals.brake,
                     pedals.handbrake, pedals.steer);
}

std::string body_state(const physics::Rigidbody& body) {
  return fmt::format("velocity={} angular_velocity={}", vector_text(body.velocity()),
                     vector_text(body.angular_velocity()));
}

std::string material_state(const render::Renderer& renderer) {
  std::string out;
  for (const core::Ref<render::Material>& ref : renderer.shared_materials()) {
    const render::Material* material = ref.get();
    // A material slot can be empty and is then passed over. If no texture is found at all the
    // result is empty, and the caller prints no line for it.
    if (!material) continue;
    for (const render::MaterialTexture& texture : material->textures()) {
      if (!out.empty()) out += ' ';
      // A material "Belt" with a texture "main" moved by half its width reads
      // "Belt.main_offset=(0.5, 0)".
      out += fmt::format("{}.{}_offset=({:g}, {:g})", material->display_name(), texture.name,
                         texture.offset.x, texture.offset.y);
    }
  }
  return out;
}

}  // namespace

// Adding zero turns a negative zero (an angle read back from a quaternion) into a plain one.
std::string vector_text(const core::Vec3& v) {
  // Without the addition, {:g} would print a y of -0.0 as "-0"; with it the text is "0".
  return fmt::format("({:g}, {:g}, {:g})", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
}

std::string live_state(const core::Component& component) {
  // cached_cast is given a non-const pointer here, hence the const_cast; each result goes into a
  // pointer to const, so the component is only read.
  auto* c = const_cast<core::Component*>(&component);
  // The first type that matches decides the text, so a component that fits several gets only the
  // earliest. A new type has to be placed with that in mind.
  if (const auto* wheel = core::cached_cast<physics::WheelCollider>(c)) return wheel_state(*wheel);
  if (const auto* controls = core::cached_cast<vehicle::MobileControls>(c)) return pedal_state(*controls);
  if (const auto* vehicle = core::cached_cast<vehicle::VehicleController>(c))
    return fmt::format("speed={:g}", vehicle->speed());
  if (const auto* body = core::cached_cast<physics::Rigidbody>(c)) return body_state(*body);
  if (const auto* renderer = core::cached_cast<render::Renderer>(c)) return material_state(*renderer);
  return {};
}

void print_tweens(core::Engine& engine, std::ostream& out) {
  const tween::TweenRunner* runner = engine.find_service<tween::TweenRunner>();
  // Leaving here also keeps the heading out when no tween is held.
  if (!runner || runner->count() == 0) return;
  out << "-- tweens --\n";
  for (const auto& tween : runner->running()) {
    // The runner's list can still hold tweens that were killed; they are not shown.
    if (tween->killed) continue;
    const core::Object* target = tween->target.get();
    std::string on = "no target";
    // A dynamic_cast of null gives null, so a target that is gone falls through both tests and
    // keeps "no target". So does a target that is neither an object nor a component.
    if (const auto* object = dynamic_cast<const core::GameObject*>(target)) {
      on = core::object_path(*object);
    } else if (const auto* component = dynamic_cast<const core::Component*>(target)) {
      const core::ClassInfo* info = component->class_info();
      on = core::object_path(component->game_object()) + " [" + (info ? info->name() : "?") + "]";
    }
    // A tween that is half a second into two seconds and not playing reads "0.50 of 2.00 s,
    // paused".
    out << fmt::format("tween  {}: {:.2f} of {:.2f} s{}{}\n", on, tween->elapsed, tween->full_duration(),
                       tween->playing ? "" : ", paused", tween->complete ? ", complete" : "");
  }
}

void print_inspect_extras(core::Engine& engine, std::ostream& out) {
  // Tweens come before the test for an empty screen, so they are listed even when nothing is shown
  // on it.
  print_tweens(engine, out);
  const ui::ScreenView view = ui::view_screen(engine);
  // The heading is printed only when at least one of the four lists has an entry; a new list has
  // to join this test, or it would be lost when it is the only one filled.
  if (view.panels.empty() && view.texts.empty() && view.buttons.empty() && view.overlay_labels.empty())
    return;
  out << "-- on the screen --\n";
  for (const std::string& panel : view.panels) out << "panel  " << panel << "\n";
  for (const ui::TextView& text : view.texts) out << "text   " << text.path << ": \"" << text.text << "\"\n";
  for (const ui::ButtonView& button : view.buttons)
    out << "button " << button.path << " [" << button.label << "]\n";
  for (const std::string& label : view.overlay_labels) out << "label  " << label << "\n";
}

}  // namespace sitework::host
