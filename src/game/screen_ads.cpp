#include "game/screen_ads.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"

namespace sitework::game {

namespace {

// The installed manager of one engine, with the component whose life it shares.
class ScreenAdsSlot : public core::Service {
 public:
  explicit ScreenAdsSlot(core::Engine&) {}
  core::Ref<core::Component> owner;
  ScreenAds* ads = nullptr;
};

}  // namespace

ScreenAds* screen_ads() {
  core::Engine* engine = core::Engine::current_if_any();
  const ScreenAdsSlot* slot = engine ? engine->find_service<ScreenAdsSlot>() : nullptr;
  return slot && slot->owner ? slot->ads : nullptr;
}

void install_screen_ads(core::Component& owner, ScreenAds& ads) {
  ScreenAdsSlot& slot = core::Engine::current().service<ScreenAdsSlot>();
  slot.owner = &owner;
  slot.ads = &ads;
}

}  // namespace sitework::game
