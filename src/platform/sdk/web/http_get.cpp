/*
 * Performs one blocking HTTP GET with a limit on its total time and on the size of its body. The
 * address is split and checked first, then the client runs while a Deadline thread or another
 * thread's HttpCancel may stop it. Both hold a reference to the local client, so both are detached
 * before http_get returns. Failures to get an answer come back as network_error with a reason; an
 * answer with an error status is still a result.
 */
#include "platform/sdk/web/http_get.hpp"

#include <charconv>
#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace sitework::sdk {

namespace {
std::string_view describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "no connection could be made";
    case httplib::Error::ConnectionTimeout: return "the connection timed out";
    case httplib::Error::Read: return "the answer could not be read in time";
    case httplib::Error::Write: return "the request could not be sent";
    case httplib::Error::Canceled: return "the request was stopped";
    case httplib::Error::SSLConnection: return "no secure connection could be made";
    case httplib::Error::SSLServerVerification: return "the server's certificate was not accepted";
    case httplib::Error::ExceedRedirectCount: return "too many redirects";
    default: return "the request failed";
  }
}

// Builds a fresh result, so part of a body received before the failure is not passed on.
HttpResult network_failure(std::string why) {
  HttpResult result;
  result.network_error = true;
  result.error = std::move(why);
  return result;
}

// The library's time-outs bound each wait for data, so a server sending a byte a second could hold
// a request for as long as it liked; this stops the request once its whole time is up. The stop is
// repeated until the request ends, since one that came before the connection was made finds
// nothing to stop.
class Deadline {
 public:
  Deadline(std::chrono::milliseconds limit, std::function<void()> stop)
      : thread_([this, limit, stop = std::move(stop)] {
          std::unique_lock lock(mutex_);
          // Returns true only when the request ended in time; the predicate keeps a spurious
          // wake-up from counting as the end.
          if (ended_.wait_for(lock, limit, [this] { return done_; })) return;
          expired_ = true;
          while (!done_) {
            // The lock is released while stop runs, so the destructor can set done_ and expired()
            // can answer meanwhile.
            lock.unlock();
            stop();
            lock.lock();
            ended_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
          }
        }) {}
  ~Deadline() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    // After the join no further stop can happen, so what the stop function refers to need only
    // outlive this object.
    thread_.join();
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

  bool expired() {
    std::lock_guard lock(mutex_);
    return expired_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool expired_ = false;
  std::thread thread_;  // last: it uses the members above
};
}  // namespace

std::optional<HttpAddress> parse_http_address(std::string_view url, std::string* why) {
  const auto fail = [&](std::string text) -> std::optional<HttpAddress> {
    if (why) *why = std::move(text);
    return std::nullopt;
  };
  const auto scheme_end = url.find("://");
  if (scheme_end == std::string_view::npos) return fail("it is not an http address");
  HttpAddress address;
  address.scheme = std::string(url.substr(0, scheme_end));
  if (address.scheme != "http" && address.scheme != "https")
    return fail("the scheme \"" + address.scheme + "\" is not supported");
  address.port = address.scheme == "https" ? 443 : 80;
  std::string_view rest = url.substr(scheme_end + 3);
  const auto path_start = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, path_start);
  if (path_start != std::string_view::npos) {
    address.target = std::string(rest.substr(path_start, rest.find('#') - path_start));
    if (address.target.empty() || address.target.front() != '/') address.target = "/" + address.target;
  }
  if (authority.find('@') != std::string_view::npos)
    return fail("addresses with user names are not supported");
  std::string_view port_text;
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return fail("the host is not closed by ']'");
    // Brackets keep an IPv6 host's colons apart from the port's: "[::1]:8080" gives host "::1" and
    // port text "8080".
    address.host = std::string(authority.substr(1, close - 1));
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return fail("unexpected text after the host");
      port_text = after.substr(1);
    }
  } else {
    const auto colon = authority.rfind(':');
    address.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port_text = authority.substr(colon + 1);
  }
  if (address.host.empty()) return fail("it names no host");
  // An empty port, as in "host:", keeps the scheme's default.
  if (!port_text.empty()) {
    int port = 0;
    const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    // The number must use up the whole text, so "80x" is refused, as are 0 and 65536.
    if (ec != std::errc() || end != port_text.data() + port_text.size() || port < 1 || port > 65535)
      return fail("the port is not a number from 1 to 65535");
    address.port = port;
  }
  return address;
}

void HttpCancel::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  // Called under the lock, so set_stopper({}) waits for a stop in progress and the client is not
  // destroyed beneath it. The stop function must not call back into this object, as the mutex is
  // not recursive.
  if (stop_) stop_();
}

bool HttpCancel::cancelled() const {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

void HttpCancel::set_stopper(std::function<void()> stop) {
  std::lock_guard lock(mutex_);
  stop_ = std::move(stop);
}

HttpResult http_get(const std::string& url, std::chrono::milliseconds timeout, std::size_t max_body,
                    HttpCancel* cancel) {
  std::string why;
  const auto address = parse_http_address(url, &why);
  if (!address) return network_failure("the address cannot be used: " + why);
  // Parsing removed the brackets, so an IPv6 host gets them back before the port is appended.
  const bool ipv6 = address->host.find(':') != std::string::npos;
  httplib::Client client(address->scheme + "://" + (ipv6 ? "[" + address->host + "]" : address->host) + ":" +
                         std::to_string(address->port));
  if (timeout.count() > 0) {
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
  }
  client.set_follow_location(false);
  if (cancel) {
    cancel->set_stopper([&client] { client.stop(); });
    // Checked after the stopper is set: a cancel that came earlier had nothing to call and shows
    // only in this flag.
    if (cancel->cancelled()) {
      cancel->set_stopper({});
      return network_failure(std::string(describe(httplib::Error::Canceled)));
    }
  }
  HttpResult result;
  bool too_large = false;
  std::optional<Deadline> deadline;
  // Declared after the client, so it is destroyed first. A time-out of zero or less means no
  // deadline.
  if (timeout.count() > 0) deadline.emplace(timeout, [&client] { client.stop(); });
  auto response = client.Get(address->target, [&](const char* data, std::size_t length) {
    // Tested before appending, so the body never exceeds max_body; exactly max_body bytes are
    // accepted.
    if (result.body.size() + length > max_body) {
      too_large = true;
      return false;
    }
    result.body.append(data, length);
    return true;
  });
  // Read before the reset, which ends the thread and destroys the flag.
  const bool expired = deadline && deadline->expired();
  deadline.reset();
  if (cancel) cancel->set_stopper({});
  // Comes before the response check, because refusing data makes the request itself fail and its
  // error would hide the real reason.
  if (too_large) return network_failure("the answer is larger than " + std::to_string(max_body) + " bytes");
  if (!response) {
    // A whole answer that arrived just as time ran out is still used. When the caller cancelled as
    // well, the library's error is given instead of the time-out.
    if (expired && !(cancel && cancel->cancelled()))
      return network_failure("no whole answer came within " + std::to_string(timeout.count()) + " ms");
    return network_failure(std::string(describe(response.error())));
  }
  result.status = response->status;
  return result;
}

}  // namespace sitework::sdk
