/*
 * Logs a message on start and loads the next scene after a delay; an empty text skips its step.
 */
#include "host/demo_timer.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/scene_manager.hpp"

namespace sitework::host {

void DemoTimer::bind(core::ClassBuilder<DemoTimer>& c) {
  c.field("seconds", &DemoTimer::seconds)
      .field("next_scene", &DemoTimer::next_scene)
      .field("message", &DemoTimer::message);
  // on_start schedules the method by this name, so both have to match.
  c.method("Next", &DemoTimer::Next);
}

void DemoTimer::on_start() {
  if (!message.empty()) core::log_info(message);
  if (!next_scene.empty()) invoke("Next", seconds);
}

void DemoTimer::Next() { scene::load_scene(next_scene); }

}  // namespace sitework::host
