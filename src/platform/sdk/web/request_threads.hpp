#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <thread>

#include "platform/core/engine.hpp"
#include "platform/sdk/web/http_get.hpp"

namespace sitework::sdk {

// The threads of a service's network requests, one a request. A thread does its request for real,
// but its answer reaches the game at a moment fixed by game time, not by when the thread got
// there: in the first frame step once the request's simulated latency (SdkSettings, 0.25 s of
// unscaled game time by default) has passed since it was asked. When that frame comes and the
// thread has not answered yet, the frame waits for it. The game runs far faster than the wall
// clock, so answers landing whenever a thread finished would make every run differ, and with a
// short run not arrive at all. At shut-down every request still running is told to stop before any
// is waited for, so they wind down together; their answers are dropped. What the threads touch must
// outlive this, so an owner declares it as its last member.
class RequestThreads {
 public:
  // What a request's thread hands back: the part of the answer that runs on the main thread.
  using Answer = std::function<void()>;

  explicit RequestThreads(core::Engine& engine);
  ~RequestThreads();
  RequestThreads(const RequestThreads&) = delete;
  RequestThreads& operator=(const RequestThreads&) = delete;

  // Runs `work` on a thread of its own; `work` is handed the way the request is cancelled.
  void start(std::function<Answer(HttpCancel&)> work);
  std::size_t in_flight() const { return requests_.size(); }

 private:
  struct Request {
    std::thread thread;
    HttpCancel cancel;
    Answer answer;  // written by the thread before it ends
    std::int64_t due_us = 0;
  };
  void deliver_due();

  core::Engine& engine_;
  int hook_ = 0;
  std::list<Request> requests_;
};

}  // namespace sitework::sdk
