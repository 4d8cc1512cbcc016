/*
 * Sends GET requests off the main thread and brings the results back onto it. The service fetches
 * on a request thread or, when the internet is unreachable, makes up a failed result. Both routes
 * end in finish, which fills in the request before completing its operation.
 */
#include "platform/sdk/web/web_request.hpp"

#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

namespace {
// Without a time-out of its own a request still may not hold up a shut-down for long.
constexpr std::chrono::milliseconds kLongestWait{30'000};
}  // namespace

std::shared_ptr<core::AsyncOperation> WebRequest::send() {
  return core::Engine::current().service<WebRequests>().send(shared_from_this());
}

std::shared_ptr<core::AsyncOperation> WebRequests::send(const std::shared_ptr<WebRequest>& request) {
  // The operation doubles as the sent mark, so a finished request also gets its old one back.
  if (request->operation_) return request->operation_;
  request->operation_ = std::make_shared<core::AsyncOperation>();
  ++in_flight_;
  if (!engine_.service<SdkSettings>().internet_reachable()) {
    HttpResult result;
    result.network_error = true;
    result.error = "the internet is not reachable";
    engine_.main_thread().post([this, request, result] { finish(request, result); });
    return request->operation_;
  }
  // In seconds first: a time-out of many seconds would overflow an int of milliseconds.
  const std::chrono::milliseconds timeout =
      request->timeout_seconds_ > 0 ? std::chrono::seconds(request->timeout_seconds_) : kLongestWait;
  // The thread reads only copies of the address and time-out; the request's own fields wait for
  // the returned answer.
  threads_.start([this, request, url = request->url_, timeout](HttpCancel& cancel) -> RequestThreads::Answer {
    HttpResult result = http_get(url, timeout, kMaxBody, &cancel);
    return [this, request, result = std::move(result)]() mutable { finish(request, std::move(result)); };
  });
  return request->operation_;
}

void WebRequests::finish(const std::shared_ptr<WebRequest>& request, HttpResult result) {
  --in_flight_;
  request->network_error_ = result.network_error;
  // A 404 gives "the server answered 404" with network_error_ false; a 302 leaves the error empty.
  request->error_ = result.network_error   ? result.error
                    : result.status >= 400 ? "the server answered " + std::to_string(result.status)
                                           : std::string();
  request->response_code_ = result.status;
  request->text_ = std::move(result.body);
  request->done_ = true;
  request->operation_->complete();
}

}  // namespace sitework::sdk
