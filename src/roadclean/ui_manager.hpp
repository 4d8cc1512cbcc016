#pragma once

#include "platform/anim/animator.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"

namespace sitework::roadclean {

// The mode's screen layer: wallet and level texts, the four panels, the shop and settings panels.
class UIManager : public core::Component {
 public:
  static inline core::Ref<UIManager> instance;

  core::Ref<ui::Text> levelText;
  core::Ref<ui::Text> coinText;
  core::Ref<anim::Animator> coinImage;
  core::Ref<anim::Animator> settings;
  core::Ref<core::GameObject> menuPanel;
  core::Ref<core::GameObject> winPanel;
  core::Ref<core::GameObject> lostPanel;
  core::Ref<core::GameObject> shopPanel;
  bool settingsState = false;

  void on_create() override;

  void UpdateCoins(int amount, bool animation);
  void UpdateLevel(int level);
  void OpenShop();
  void CloseShop();
  void HandleSettings();

  static void bind(core::ClassBuilder<UIManager>& c);
};

// Shows or hides a panel the scene gives; a missing one is reported against the owner.
void set_panel(const core::Ref<core::GameObject>& panel, bool shown, const core::Component& owner,
               const char* field);

}  // namespace sitework::roadclean
