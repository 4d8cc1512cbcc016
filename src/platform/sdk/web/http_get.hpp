#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sitework::sdk {

struct HttpAddress {
  std::string scheme;  // "http" or "https"
  std::string host;
  int port = 80;
  std::string target = "/";  // path and query
};

// Splits an http or https address; returns why it cannot be used instead when it cannot.
std::optional<HttpAddress> parse_http_address(std::string_view url, std::string* why);

struct HttpResult {
  bool network_error = false;  // no answer: bad address, no connection, time-out, cut off
  std::string error;           // why, when network_error
  int status = 0;
  std::string body;
};

// Lets the owner of a request stop it from another thread (at shut-down).
class HttpCancel {
 public:
  void cancel();
  bool cancelled() const;
  // For http_get: how to stop the request now in flight; empty when none is.
  void set_stopper(std::function<void()> stop);

 private:
  mutable std::mutex mutex_;
  bool cancelled_ = false;
  std::function<void()> stop_;
};

// A blocking GET, for worker threads. Redirects are answered as they come, not followed. The time-out
// bounds the whole request, from connecting to the last byte; zero means the library's own limits.
HttpResult http_get(const std::string& url, std::chrono::milliseconds timeout, std::size_t max_body,
                    HttpCancel* cancel = nullptr);

}  // namespace sitework::sdk
