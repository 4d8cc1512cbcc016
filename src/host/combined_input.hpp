#pragma once

#include <vector>

#include "platform/input/input_frame.hpp"

namespace sitework::host {

// Several input sources played as one, in the order added: what a later one holds wins, so the
// host's input script can take over from the autopilot for as long as it holds something.
class CombinedInput : public input::InputSource {
 public:
  void add(input::InputSource* source) {
    if (source) sources_.push_back(source);
  }
  bool empty() const { return sources_.empty(); }

  void sample(input::InputFrame& frame, double seconds) override {
    for (input::InputSource* source : sources_) source->sample(frame, seconds);
  }

 private:
  std::vector<input::InputSource*> sources_;
};

}  // namespace sitework::host
