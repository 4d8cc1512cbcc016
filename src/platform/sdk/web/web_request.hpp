#pragma once

#include <memory>
#include <string>

#include "platform/core/async_operation.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdk/web/http_get.hpp"
#include "platform/sdk/web/request_threads.hpp"

namespace sitework::sdk {

// A GET of one address. It runs on a thread of the web-request service; its result is written on the
// main thread, at the frame its simulated latency fixes (request_threads.hpp), so that game code
// reading the flags never races it and every run sees it at the same moment.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url));
  }
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  // Whole seconds; 0 leaves it to the library's own limits.
  void set_timeout(int seconds) { timeout_seconds_ = seconds < 0 ? 0 : seconds; }
  int timeout() const { return timeout_seconds_; }

  // Starts it through the current engine's web-request service; done when the result is in. A
  // request is sent once; sending it again hands back the same operation.
  std::shared_ptr<core::AsyncOperation> send();

  const std::string& url() const { return url_; }
  bool is_done() const { return done_; }
  bool network_error() const { return network_error_; }          // no answer at all
  bool protocol_error() const { return response_code_ >= 400; }  // an answer, but an error status
  long response_code() const { return response_code_; }
  const std::string& error() const { return error_; }
  const std::string& text() const { return text_; }

 private:
  friend class WebRequests;
  std::string url_;
  int timeout_seconds_ = 0;
  std::shared_ptr<core::AsyncOperation> operation_;
  bool done_ = false;
  bool network_error_ = false;
  long response_code_ = 0;
  std::string error_;
  std::string text_;
};

class WebRequests : public core::Service {
 public:
  static constexpr std::size_t kMaxBody = 4 << 20;

  explicit WebRequests(core::Engine& engine) : engine_(engine), threads_(engine) {}
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  std::shared_ptr<core::AsyncOperation> send(const std::shared_ptr<WebRequest>& request);
  int in_flight() const { return in_flight_; }

 private:
  void finish(const std::shared_ptr<WebRequest>& request, HttpResult result);

  core::Engine& engine_;
  int in_flight_ = 0;
  RequestThreads threads_;  // last: its threads use the members above
};

}  // namespace sitework::sdk
