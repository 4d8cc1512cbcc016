/*
 * Drives the screen texts, panels and animators that the scene assigns. scene::require stands
 * before each use of a reference, so a missing one costs only its own part of the change. The shop
 * and menu panels are swapped as a pair, and settingsState alone remembers whether the settings
 * panel was last sent open or closed.
 */
#include "roadclean/ui_manager.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/format.hpp"
#include "platform/scene/content_checks.hpp"
#include "roadclean/scene_instance.hpp"

namespace sitework::roadclean {

// The owner is passed in, so other components can use this for their own panels and have a gap
// reported under their own field name.
void set_panel(const core::Ref<core::GameObject>& panel, bool shown, const core::Component& owner,
               const char* field) {
  if (core::GameObject* object = scene::require(panel, owner, field)) object->set_active(shown);
}

void UIManager::bind(core::ClassBuilder<UIManager>& c) {
  c.field("levelText", &UIManager::levelText)
      .field("coinText", &UIManager::coinText)
      .field("coinImage", &UIManager::coinImage)
      .field("settings", &UIManager::settings)
      .field("menuPanel", &UIManager::menuPanel)
      .field("winPanel", &UIManager::winPanel)
      .field("lostPanel", &UIManager::lostPanel)
      .field("shopPanel", &UIManager::shopPanel)
      .field("settingsState", &UIManager::settingsState);
  c.method("UpdateLevel", &UIManager::UpdateLevel)
      .method("OpenShop", &UIManager::OpenShop)
      .method("CloseShop", &UIManager::CloseShop)
      .method("HandleSettings", &UIManager::HandleSettings);
}

void UIManager::on_create() { claim_instance(instance, *this); }

void UIManager::UpdateCoins(int amount, bool animation) {
  if (ui::Text* text = scene::require(coinText, *this, "coinText"))
    text->set_text(core::format("{0}", amount));
  // The number is already written here; the flag decides only about the coin's animation.
  if (!animation) return;
  if (anim::Animator* coin = scene::require(coinImage, *this, "coinImage")) coin->set_trigger("Up");
}

void UIManager::UpdateLevel(int level) {
  if (ui::Text* text = scene::require(levelText, *this, "levelText"))
    text->set_text(core::format("LEVEL {0}", level));
}

void UIManager::OpenShop() {
  set_panel(shopPanel, true, *this, "shopPanel");
  set_panel(menuPanel, false, *this, "menuPanel");
}

void UIManager::CloseShop() {
  set_panel(shopPanel, false, *this, "shopPanel");
  set_panel(menuPanel, true, *this, "menuPanel");
}

// The first press opens.
void UIManager::HandleSettings() {
  // The trigger is chosen from the state before the flip: false sends "Open" and becomes true, so
  // the next press sends "Close".
  if (anim::Animator* panel = scene::require(settings, *this, "settings"))
    panel->set_trigger(settingsState ? "Close" : "Open");
  // Flips even when the animator is missing.
  settingsState = !settingsState;
}

}  // namespace sitework::roadclean
