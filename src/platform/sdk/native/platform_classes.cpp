/*
 * Maps a class name and a method name to a stored function and runs it on request. The constructor
 * fills the table with the watchdog's entry points, and further entries can be added at any time
 * through register_static. call_static goes through two lookups, class first and then method, and
 * each has its own warning when it finds nothing.
 */
#include "platform/sdk/native/platform_classes.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/sdk/native/anr_supervisor.hpp"

namespace sitework::sdk {

PlatformClasses::PlatformClasses(core::Engine& engine) : calls_(engine.clock()) {
  // The watchdog behind the game's "ANRSupervisor"; it is made on the first call, not before.
  const auto supervisor = [&engine]() -> AnrSupervisor& { return engine.service<AnrSupervisor>(); };
  register_static("ANRSupervisor", "create", [supervisor] { supervisor().create(); });
  register_static("ANRSupervisor", "start", [supervisor] { supervisor().start(); });
  register_static("ANRSupervisor", "generateANROnMainThreadTEST",
                  [supervisor] { supervisor().generate_anr_on_main_thread_test(); });
}

// Creates the class entry on its first method. Registering the same pair again replaces the
// earlier function.
void PlatformClasses::register_static(std::string class_name, std::string method, StaticMethod call) {
  classes_[std::move(class_name)][std::move(method)] = std::move(call);
}

bool PlatformClasses::has_class(std::string_view class_name) const {
  return classes_.find(class_name) != classes_.end();
}

bool PlatformClasses::call_static(std::string_view class_name, std::string_view method) {
  // Logged before the lookups, so calls to unknown classes and methods show up in calls() too.
  calls_.add("call_static", {std::string(class_name), std::string(method)});
  const auto cls = classes_.find(class_name);
  if (cls == classes_.end()) {
    core::log_warning(
        fmt::format("Platform class \"{}\" is not known; \"{}\" was not called.", class_name, method));
    return false;
  }
  const auto call = cls->second.find(method);
  if (call == cls->second.end()) {
    core::log_warning(fmt::format("Platform class \"{}\" has no static method \"{}\"; nothing was called.",
                                  class_name, method));
    return false;
  }
  // Run from a copy, because a call that registers its own name again would otherwise replace the
  // function while it is executing.
  const StaticMethod run = call->second;  // a call may register more
  run();
  return true;
}

}  // namespace sitework::sdk
