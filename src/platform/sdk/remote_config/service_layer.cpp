/*
 * Starts the service layer through a scheduled step, so callers get a pending operation first and
 * its outcome later.
 */
#include "platform/sdk/remote_config/service_layer.hpp"

namespace sitework::sdk {

ServiceLayer::ServiceLayer(core::Engine& engine) : calls_(engine.clock()), schedule_(engine) {}

std::shared_ptr<ServiceInitialization> ServiceLayer::initialize() {
  calls_.add("initialize");
  auto operation = std::make_shared<ServiceInitialization>();
  // Copied now, so a later fail_initialization does not change a start already under way.
  const std::optional<std::string> failure = failure_;
  schedule_.after(1, [this, operation, failure] {
    operation->error_ = failure;
    if (!failure) initialized_ = true;
    operation->complete();
  });
  return operation;
}

}  // namespace sitework::sdk
