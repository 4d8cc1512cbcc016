#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "platform/sdk/sdk_test_support.hpp"

// A remote-configuration server on the loopback interface, on a port of its own choosing, that
// answers GET /config with the body it was given. The answer may carry another status, and a held
// server keeps every answer back until it is released, as a slow one does.
struct ConfigAnswer {
  int status = 200;
  bool held = false;
};

class ConfigServer {
 public:
  explicit ConfigServer(std::string body, ConfigAnswer answer = {})
      : body_(std::move(body)), status_(answer.status), held_(answer.held) {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      released_.wait(lock, [this] { return !held_; });
      response.status = status_;
      response.set_content(body_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    sitework::sdk::wait_until([this] { return server_.is_running(); });
  }
  ~ConfigServer() { stop(); }
  ConfigServer(const ConfigServer&) = delete;
  ConfigServer& operator=(const ConfigServer&) = delete;

  void release() {
    {
      std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }
  // Nothing listens on the port any more: a fetch finds no connection.
  void stop() {
    release();
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config"; }

 private:
  httplib::Server server_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::string body_;
  int status_;
  bool held_;
  int port_ = 0;
  std::thread thread_;
};
