#pragma once

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace sitework::game {

// Shows the count "coinsreward", which it sets to 0 before its first frame and which nothing else
// writes: it reads 0 whatever the menu balance is.
class Coin_Count : public core::Component {
 public:
  core::Ref<ui::Text> coin;

  static constexpr const char* CountKey = "coinsreward";

  static void bind(core::ClassBuilder<Coin_Count>& c);
  void on_start() override;
  void on_update() override;

 private:
  void show_count();
};

// Circles `Target` while facing it: every frame it turns to look at it, then moves along its own
// right axis by `speed` units per second.
class camrotate : public core::Component {
 public:
  core::Ref<core::Transform> Target;
  float speed = 0.0f;

  static void bind(core::ClassBuilder<camrotate>& c);
  void on_update() override;
};

// Shows the fill amount (0 to 1) of an image as a plain number: one half reads "0.5".
class loadingtext : public core::Component {
 public:
  core::Ref<ui::Image> loadingImage;
  core::Ref<ui::Text> laodingText;

  static void bind(core::ClassBuilder<loadingtext>& c);
  void on_update() override;
};

}  // namespace sitework::game
