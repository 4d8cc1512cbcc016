#include "host/autopilot.hpp"

namespace sitework::host {

Autopilot::Autopilot(core::Engine& engine) : engine_(engine) {
  hook_ = engine_.add_hook(core::Phase::Input, [this] { on_frame(); });
}

Autopilot::~Autopilot() { engine_.remove_hook(hook_); }

void Autopilot::on_frame() {}

}  // namespace sitework::host
