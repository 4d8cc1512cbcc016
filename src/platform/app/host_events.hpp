#pragma once

#include <string>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/core/event.hpp"

namespace sitework::app {

// Moments of the game that the host can wait for ("success", "failure", ...). The game announces
// them; the host's --until listens.
class HostEvents : public core::Service {
 public:
  explicit HostEvents(core::Engine&) {}
  core::Event<const std::string&> raised;
};

void notify_host(std::string_view event);

}  // namespace sitework::app
