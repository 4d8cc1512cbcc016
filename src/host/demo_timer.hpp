#pragma once

#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"

namespace sitework::host {

// A stand-in scene behaviour for the host's demo content: says something when it starts and moves
// on to another scene after a while.
class DemoTimer : public core::Component {
 public:
  float seconds = 1.0f;
  std::string next_scene;
  std::string message;

  static void bind(core::ClassBuilder<DemoTimer>& c);
  void on_start() override;
  void Next();
};

}  // namespace sitework::host
