#pragma once

#include <vector>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/math.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace sitework::roadclean {

// One icon on the screen and the car it hangs over.
struct TargetEmotion {
  core::Ref<core::Transform> target;
  core::Ref<ui::Image> emotion;
  static void bind(core::ClassBuilder<TargetEmotion>& c);
};

// The icons over the traffic cars: happy when freed, sad when passed by, crashed. Each follows its
// car on the screen until the scene goes, held 150 pixels inside the screen's edges so that one
// over a car out of sight still shows.
class UIEmotionDisplay : public core::Component {
 public:
  // Kinds of icon, as `emotions` holds their templates.
  static constexpr int kHappy = 0;
  static constexpr int kSad = 1;
  static constexpr int kCrashed = 2;

  static inline core::Ref<UIEmotionDisplay> instance;

  core::Ref<ui::Canvas> canvas;
  core::Ref<render::Camera> mainCamera;
  core::Vec3 offset{0.0f};
  std::vector<core::Ref<core::GameObject>> emotions;
  std::vector<TargetEmotion> targetEmotions;

  void on_create() override;
  void on_fixed_update() override;

  // A new icon of kind `emotionID` over `target`, drawn above the earlier ones.
  void ShowEmotion(int emotionID, core::Transform& target);

  static void bind(core::ClassBuilder<UIEmotionDisplay>& c);
};

}  // namespace sitework::roadclean
