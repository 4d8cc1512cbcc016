#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::game {

// Starts the platform's application-not-responding watchdog, "ANRSupervisor", and keeps its object
// for the whole run. Each start asks again; the platform keeps one watchdog.
class PreemptANRs : public core::Component {
 public:
  static void bind(core::ClassBuilder<PreemptANRs>& c);
  void on_start() override;
  // Holds the main thread up so that the watchdog reports it; the platform allows it only with the
  // host's debug aids.
  void OnTestButtonClicked();
};

}  // namespace sitework::game
