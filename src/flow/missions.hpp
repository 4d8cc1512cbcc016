#pragma once

#include "flow/statements.hpp"

namespace sitework::game {

// The older mission panel: the same typewriter, always on its first statement, with no start
// button and no say over the time scale.
class missions : public MissionTypewriter {
 public:
  static void bind(core::ClassBuilder<missions>& c);
  void on_start() override;

 protected:
  int statement_index() const override { return 0; }
};

}  // namespace sitework::game
