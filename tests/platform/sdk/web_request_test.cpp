#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/engine.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"
#include "platform/sdk/web/web_request.hpp"

#include <httplib.h>

namespace sitework::sdk {
namespace {

struct Outcome {
  bool network_error;
  bool protocol_error;
  long code;
};

Outcome get(core::Engine& engine, const std::string& url) {
  auto request = WebRequest::get(url);
  request->set_timeout(5);
  auto operation = request->send();
  EXPECT_FALSE(request->is_done());  // the answer comes in a later frame, never at once
  EXPECT_TRUE(step_until(engine, [&] { return operation->is_done(); }));
  EXPECT_TRUE(request->is_done());
  return {request->network_error(), request->protocol_error(), request->response_code()};
}

TEST(WebRequestGet, FlagsAndCodeAsTheAnswerGivesThem) {
  httplib::Server server;
  server.Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("up", "text/plain"); });
  server.Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 204; });
  server.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
  server.Get("/broken", [](const httplib::Request&, httplib::Response& r) { r.status = 503; });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  ASSERT_TRUE(wait_until([&] { return server.is_running(); }));
  const std::string base = "http://127.0.0.1:" + std::to_string(port);

  core::Engine engine;
  struct Row {
    std::string path;
    bool network_error;
    bool protocol_error;
    long code;
  };
  const Row rows[] = {
      {"/ok", false, false, 200},     {"/empty", false, false, 204},
      {"/moved", false, false, 302},  // answered as it comes: not followed
      {"/missing", false, true, 404}, {"/broken", false, true, 503},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    const Outcome outcome = get(engine, base + row.path);
    EXPECT_EQ(outcome.network_error, row.network_error);
    EXPECT_EQ(outcome.protocol_error, row.protocol_error);
    EXPECT_EQ(outcome.code, row.code);
  }
  server.stop();
  thread.join();
  const Outcome down = get(engine, base + "/ok");
  EXPECT_TRUE(down.network_error);
  EXPECT_EQ(down.code, 0);
}

// However quickly or slowly the server answers on the wall clock, the answer lands in the first
// frame once the request's latency of game time has passed: the frame waits for a late thread.
TEST(WebRequestGet, TheAnswerLandsAtTheFrameItsLatencyFixes) {
  httplib::Server server;
  server.Get("/fast",
             [](const httplib::Request&, httplib::Response& r) { r.set_content("up", "text/plain"); });
  server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    r.set_content("up", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  ASSERT_TRUE(wait_until([&] { return server.is_running(); }));

  for (const char* path : {"/fast", "/slow"}) {
    SCOPED_TRACE(path);
    core::Engine engine;
    engine.service<SdkSettings>().set_request_latency(std::chrono::milliseconds(100));
    auto request = WebRequest::get("http://127.0.0.1:" + std::to_string(port) + path);
    request->set_timeout(5);
    request->send();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a fast answer is in by now
    engine.run_frames(4, kFrameUs);                              // 80 ms of game time
    EXPECT_FALSE(request->is_done());
    engine.run_frames(1, kFrameUs);
    EXPECT_TRUE(request->is_done());
    EXPECT_EQ(request->response_code(), 200);
  }
  server.stop();
  thread.join();
}

TEST(WebRequestGet, OfflineOrUnusableAddressIsANetworkError) {
  core::Engine engine;
  EXPECT_TRUE(get(engine, "ftp://example.test/").network_error);
  engine.service<SdkSettings>().set_offline(true);
  const Outcome offline = get(engine, "http://127.0.0.1:9/");
  EXPECT_TRUE(offline.network_error);
  EXPECT_FALSE(offline.protocol_error);
}

// A server that answers a byte at a time, each well inside the wait for data, would keep a request
// going for as long as it liked if the time-out bounded only each wait.
TEST(WebRequestGet, TimeOutBoundsTheWholeRequest) {
  httplib::Server server;
  std::atomic<bool> stopping = false;
  server.Get("/drip", [&](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      return !stopping && sink.write("x", 1);
    });
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  ASSERT_TRUE(wait_until([&] { return server.is_running(); }));

  const auto start = std::chrono::steady_clock::now();
  const HttpResult result =
      http_get("http://127.0.0.1:" + std::to_string(port) + "/drip", std::chrono::milliseconds(500), 1 << 20);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(result.network_error);
  EXPECT_EQ(result.error, "no whole answer came within 500 ms");
  // Far less than the drip would take to fill the limit of a megabyte, with room for a slow machine.
  EXPECT_LT(took, std::chrono::seconds(5));
  stopping = true;
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace sitework::sdk
