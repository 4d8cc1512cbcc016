#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

#include "platform/sdk/web/http_get.hpp"

namespace sitework::sdk {

// The threads of a service's network requests, one a request. The owner joins the finished ones
// before it starts another. At shut-down every request still running is told to stop before any is
// waited for, so they wind down together rather than one after another. What the threads touch must
// outlive this, so an owner declares it as its last member.
class RequestThreads {
 public:
  RequestThreads() = default;
  ~RequestThreads();
  RequestThreads(const RequestThreads&) = delete;
  RequestThreads& operator=(const RequestThreads&) = delete;

  // Runs `work` on a thread of its own; `work` is handed the way the request is cancelled.
  void start(std::function<void(HttpCancel&)> work);
  void reap_finished();

 private:
  struct Request {
    std::thread thread;
    HttpCancel cancel;
    std::atomic<bool> finished = false;
  };
  std::list<Request> requests_;
};

}  // namespace sitework::sdk
