#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/async_operation.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/frame_schedule.hpp"

namespace sitework::sdk {

// The start of the service layer: done in a later frame step, with a message when it failed.
class ServiceInitialization : public core::AsyncOperation {
 public:
  const std::optional<std::string>& error() const { return error_; }
  bool succeeded() const { return is_done() && !error_; }

 private:
  friend class ServiceLayer;
  std::optional<std::string> error_;
};

// The service layer under the remote configuration. Its start succeeds unless a test or the host
// says it fails.
class ServiceLayer : public core::Service {
 public:
  explicit ServiceLayer(core::Engine& engine);
  ServiceLayer(const ServiceLayer&) = delete;
  ServiceLayer& operator=(const ServiceLayer&) = delete;

  std::shared_ptr<ServiceInitialization> initialize();
  bool is_initialized() const { return initialized_; }

  // Every initialisation from now on fails with this message (none: they succeed again).
  void fail_initialization(std::optional<std::string> message) { failure_ = std::move(message); }
  const CallLog& calls() const { return calls_; }

 private:
  CallLog calls_;
  FrameSchedule schedule_;
  bool initialized_ = false;
  std::optional<std::string> failure_;
};

}  // namespace sitework::sdk
