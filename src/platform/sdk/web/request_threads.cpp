#include "platform/sdk/web/request_threads.hpp"

#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

RequestThreads::RequestThreads(core::Engine& engine) : engine_(engine) {
  hook_ = engine.add_hook(core::Phase::FrameStart, [this] { deliver_due(); });
}

RequestThreads::~RequestThreads() {
  engine_.remove_hook(hook_);
  for (auto& request : requests_) request.cancel.cancel();
  for (auto& request : requests_)
    if (request.thread.joinable()) request.thread.join();
}

void RequestThreads::start(std::function<Answer(HttpCancel&)> work) {
  Request& request = requests_.emplace_back();
  request.due_us = engine_.clock().unscaled_us() + engine_.service<SdkSettings>().request_latency_us();
  request.thread = std::thread([&request, work = std::move(work)] { request.answer = work(request.cancel); });
}

// In the order the requests were made, so that two due in the same frame land as they were asked.
// A request that an answer makes waits for a later frame, whatever its latency.
void RequestThreads::deliver_due() {
  const std::int64_t now = engine_.clock().unscaled_us();
  auto it = requests_.begin();
  for (std::size_t left = requests_.size(); left > 0; --left) {
    if (it->due_us > now) {
      ++it;
      continue;
    }
    it->thread.join();  // the frame holds here until the thread has answered
    const Answer answer = std::move(it->answer);
    it = requests_.erase(it);
    if (answer) answer();
  }
}

}  // namespace sitework::sdk
