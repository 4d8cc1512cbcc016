/*
 * Drives the platform's watchdog class through static calls, create before start; the method names
 * are plain strings that the compiler cannot check.
 */
#include "ads/preempt_anrs.hpp"

#include "platform/core/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/native/platform_classes.hpp"

namespace sitework::game {

namespace {
constexpr const char* kSupervisor = "ANRSupervisor";

void call(const char* method) {
  core::Engine::current().service<sdk::PlatformClasses>().call_static(kSupervisor, method);
}
}  // namespace

void PreemptANRs::bind(core::ClassBuilder<PreemptANRs>& c) {
  c.method("OnTestButtonClicked", &PreemptANRs::OnTestButtonClicked);
}

void PreemptANRs::on_start() {
  scene::dont_destroy_on_load(game_object());
  call("create");
  call("start");
}

void PreemptANRs::OnTestButtonClicked() {
  // Asked for again, so the watchdog has been told to run before the main thread is held.
  call("start");
  call("generateANROnMainThreadTEST");
}

}  // namespace sitework::game
