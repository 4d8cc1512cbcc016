/*
 * Logs one line for the InterstialOffline event and does nothing for other events or for event
 * names passed as text.
 */
#include "ads/admob_ga_helper.hpp"

#include "platform/core/log.hpp"

namespace sitework::game {

// Catches an event added or removed before the last one, which would shift the later numbers.
static_assert(static_cast<int>(AdmobGAEvents::RewardOFline) == 164, "the events are numbered 0 to 164");

void AdmobGA_Helper::bind(core::ClassBuilder<AdmobGA_Helper>&) {}

void AdmobGA_Helper::GA_Log(AdmobGAEvents event) {
  if (event == AdmobGAEvents::InterstialOffline) core::log_info("GG >> Admob_iad_ShowCall_Offline");
}

void AdmobGA_Helper::LogGAEvent(const std::string&) {}

}  // namespace sitework::game
