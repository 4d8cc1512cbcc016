/*
 * Forwards the screens' ad requests to the functions set on the engine's AdRequests service, with
 * a fallback for each function that is unset.
 */
#include "flow/ad_requests.hpp"

#include "ads/ads_manager.hpp"

namespace sitework::game {

namespace {
// Null when there is no current engine; callers then use their fallback.
AdRequests* requests() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? &engine->service<AdRequests>() : nullptr;
}
}  // namespace

bool ads_manager_exists() {
  const AdRequests* r = requests();
  if (r && r->manager_exists) return r->manager_exists();
  return static_cast<bool>(Ads_Manager::instance);
}

void ads_show_max_interstitial() {
  const AdRequests* r = requests();
  if (r && r->show_max_interstitial) r->show_max_interstitial();
}

}  // namespace sitework::game
