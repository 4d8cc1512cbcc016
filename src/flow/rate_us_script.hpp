#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"

namespace sitework::game {

// The rate-us panel: five star buttons light the stars up to the one pressed; one to three stars
// offer a thank-you, four or five the way to the store page. The last choice is kept in "stars".
class RateUsScript : public core::Component {
 public:
  // The star images in order (five expected).
  std::vector<core::Ref<core::GameObject>> rateusimages;
  core::Ref<core::GameObject> thankyoubutton;
  core::Ref<core::GameObject> rateusbutton;

  static constexpr const char* StarsKey = "stars";
  // Nothing in the game sets it; while it is 0 the panel answers the stars.
  static constexpr const char* RatedKey = "israted";

  static void bind(core::ClassBuilder<RateUsScript>& c);

  void on_start() override;

  // Bound to the star buttons with the star index 0 to 4.
  void rateuspanel(int val);
};

}  // namespace sitework::game
