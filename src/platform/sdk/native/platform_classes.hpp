#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/engine.hpp"
#include "platform/sdk/call_log.hpp"

namespace sitework::sdk {

// Classes on the platform side of the game, reached by class name and static method name as the
// game's code names them. An unknown class or method is a warning and nothing is called.
class PlatformClasses : public core::Service {
 public:
  using StaticMethod = std::function<void()>;

  explicit PlatformClasses(core::Engine& engine);

  void register_static(std::string class_name, std::string method, StaticMethod call);
  // Returns whether a method was called.
  bool call_static(std::string_view class_name, std::string_view method);
  bool has_class(std::string_view class_name) const;
  const CallLog& calls() const { return calls_; }

 private:
  CallLog calls_;
  std::map<std::string, std::map<std::string, StaticMethod, std::less<>>, std::less<>> classes_;
};

}  // namespace sitework::sdk
