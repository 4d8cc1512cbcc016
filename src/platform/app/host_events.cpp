/*
 * Raises a named game event on the current engine's HostEvents service; without an engine it does
 * nothing.
 */
#include "platform/app/host_events.hpp"

namespace sitework::app {

void notify_host(std::string_view event) {
  if (core::Engine* engine = core::Engine::current_if_any())
    engine->service<HostEvents>().raised.raise(std::string(event));
}

}  // namespace sitework::app
