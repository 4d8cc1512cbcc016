#include "platform/sdk/web/request_threads.hpp"

namespace sitework::sdk {

RequestThreads::~RequestThreads() {
  for (auto& request : requests_) request.cancel.cancel();
  for (auto& request : requests_)
    if (request.thread.joinable()) request.thread.join();
}

void RequestThreads::start(std::function<void(HttpCancel&)> work) {
  Request& request = requests_.emplace_back();
  request.thread = std::thread([&request, work = std::move(work)] {
    work(request.cancel);
    request.finished = true;
  });
}

void RequestThreads::reap_finished() {
  for (auto it = requests_.begin(); it != requests_.end();) {
    if (it->finished.load()) {
      it->thread.join();
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sitework::sdk
