#include "flow/ad_requests.hpp"

namespace sitework::game {

namespace {
AdRequests* requests() {
  core::Engine* engine = core::Engine::current_if_any();
  return engine ? &engine->service<AdRequests>() : nullptr;
}
}  // namespace

bool ads_manager_exists() {
  const AdRequests* r = requests();
  return r && r->manager_exists && r->manager_exists();
}

void ads_show_max_interstitial() {
  const AdRequests* r = requests();
  if (r && r->show_max_interstitial) r->show_max_interstitial();
}

}  // namespace sitework::game
