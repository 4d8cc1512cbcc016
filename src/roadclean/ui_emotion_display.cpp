/*
 * Keeps icons on the screen over moving cars. ShowEmotion copies a template onto the canvas and
 * records the copy with its car in targetEmotions; the physics step then walks that list, projects
 * each car's position through the camera and moves its icon there. Entries are added here and not
 * taken out, so the walk passes over those whose car or icon is null.
 */
#include "roadclean/ui_emotion_display.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/render/screen_size.hpp"
#include "platform/scene/content_checks.hpp"
#include "platform/scene/copy.hpp"
#include "roadclean/scene_instance.hpp"

namespace sitework::roadclean {

namespace {
constexpr float kEdgeInset = 150.0f;

// Held inside [inset, size - inset]; on a screen too small for both, the lower bound wins.
float inside_edges(float value, float size) {
  // With a width of 1080 the limits are 150 and 930, so 1000 becomes 930 and 20 becomes 150. With
  // a width of 200, min gives 50 at most and max lifts it to 150.
  return std::max(kEdgeInset, std::min(value, size - kEdgeInset));
}
}  // namespace

void TargetEmotion::bind(core::ClassBuilder<TargetEmotion>& c) {
  c.field("target", &TargetEmotion::target).field("emotion", &TargetEmotion::emotion);
}

void UIEmotionDisplay::bind(core::ClassBuilder<UIEmotionDisplay>& c) {
  c.field("canvas", &UIEmotionDisplay::canvas)
      .field("mainCamera", &UIEmotionDisplay::mainCamera)
      .field("offset", &UIEmotionDisplay::offset)
      .field("emotions", &UIEmotionDisplay::emotions)
      .field("targetEmotions", &UIEmotionDisplay::targetEmotions);
}

void UIEmotionDisplay::on_create() { claim_instance(instance, *this); }

void UIEmotionDisplay::ShowEmotion(int emotionID, core::Transform& target) {
  // Tested before the cast below, which would turn -1 into a huge index.
  if (emotionID < 0) {
    scene::report_field(*this, "emotions", "an icon of a kind below 0 was asked for");
    return;
  }
  // Template and canvas are both looked up before anything is copied, so a gap in either leaves no
  // stray icon.
  core::GameObject* icon =
      scene::require_element(emotions, static_cast<std::size_t>(emotionID), *this, "emotions");
  ui::Canvas* screen = scene::require(canvas, *this, "canvas");
  if (!icon || !screen) return;
  core::GameObject& shown = scene::instantiate(*icon, &screen->transform());
  ui::Image* image = scene::require_part<ui::Image>(&shown, *this, "emotions", "Image");
  if (image) targetEmotions.push_back({&target, image});
}

// In the physics step, as the cars move.
void UIEmotionDisplay::on_fixed_update() {
  // With no icons yet, a missing camera goes unreported.
  if (targetEmotions.empty()) return;
  const render::Camera* camera = scene::require(mainCamera, *this, "mainCamera");
  if (!camera) return;
  const auto width = static_cast<float>(render::ScreenSize::current_width());
  const auto height = static_cast<float>(render::ScreenSize::current_height());
  for (const TargetEmotion& entry : targetEmotions) {
    const core::Transform* car = entry.target.get();
    ui::Image* icon = entry.emotion.get();
    if (!car || !icon) continue;
    // The offset is added in world units, before projection.
    const core::Vec3 p = camera->world_to_screen_point(car->position() + offset);
    const core::Vec3 placed(inside_edges(p.x, width), inside_edges(p.y, height), p.z);
    if (icon->transform().position() != placed) icon->transform().set_position(placed);
  }
}

}  // namespace sitework::roadclean
