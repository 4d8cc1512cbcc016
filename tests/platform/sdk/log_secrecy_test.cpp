/*
 * Pushes marked keys and unit identifiers through both ad SDKs and a remote configuration fetch,
 * then searches the captured log for them. The sequence mixes successful calls with refused,
 * failing and offline ones, because error lines are where an identifier would easily slip in.
 * Callbacks add lines of their own from the error objects they receive, so the message texts are
 * tested as well. Frames are run between the stages to let pending work finish before the settings
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/mediation/mediation_sdk.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"
#include "platform/sdk/remote_config/remote_config_service.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"

namespace sitework::sdk {
namespace {

// Every path that logs, through both ad SDKs, with the key and units marked so that any leak into a
// log line shows. The handlers log what the SDKs hand them, as the game's handlers do.
TEST(SdkLogLines, NeverHoldKeysOrUnitIdentifiers) {
  // The test picks these by position: 0 is the key, 1 to 5 are units given to max, 6 to 8 units
  // given to network. Inserting an entry in the middle would shift the later uses.
  const std::vector<std::string> secrets = {"KEY-5e3c7a",    "unit-banner-41", "unit-mrec-42",
                                            "unit-inter-43", "unit-reward-44", "unit-open-45",
                                            "gg-banner-46",  "gg-inter-47",    "gg-reward-48"};
  // Capturing starts before the engine exists, so lines logged while services are being built are
  // searched too.
  core::LogCapture log;
  core::Engine engine;
  auto& settings = engine.service<SdkSettings>();
  auto& max = engine.service<MediationSdk>();
  auto& network = engine.service<AdNetworkSdk>();
  network.set_raise_events_on_main_thread(true);

  max.initialize();  // without a key: refused with an error line
  max.set_sdk_key(secrets[0]);
  max.set_has_user_consent(true);
  // The rewarded events have a type of their own; without the cast to the base pointer the braced
  // list would have no single element type and the loop would not compile.
  for (MediationAdEvents* events :
       {&max.banner_events, &max.mrec_events, &max.interstitial_events,
        static_cast<MediationAdEvents*>(&max.rewarded_events), &max.app_open_events}) {
    // The unnamed string is not printed, so a marked value can reach this line only through the
    // error's own fields.
    events->load_failed.add([](const std::string&, const ErrorInfo& e) {
      core::log_info("failed to load with error code: " + std::string(error_code_name(e.code)) + " " +
                     e.message);
    });
    events->display_failed.add([](const std::string&, const ErrorInfo& e, const AdInfo& ad) {
      core::log_info("failed to display: " + e.message + " " + ad.ad_format + " " + ad.network_name);
    });
  }
  max.load_interstitial(secrets[3]);  // before the SDK has started
  max.initialize();
  network.initialize({});
  engine.step(kFrameUs);

  // Scripted before the load it is meant for, so that load_failed has something to log.
  max.control().script_loads(secrets[3], {LoadOutcome::fail(MediationErrorCode::NoFill)});
  max.create_banner(secrets[1], AdViewPosition::TopCenter);
  max.set_banner_extra_parameter(secrets[1], "adaptive_banner", "false");
  max.show_banner(secrets[1]);
  max.create_mrec(secrets[2], AdViewPosition::BottomLeft);
  max.load_interstitial(secrets[3]);
  max.show_rewarded_ad(secrets[4]);  // not ready
  max.load_app_open_ad(secrets[5]);

  const auto log_error = [](const LoadAdError& e) {
    core::log_info("GG >> failed to load with error: " + e.message);
  };
  auto banner = network.create_banner_view(secrets[6], AdSize::banner(), AdPosition::Top);
  banner->load_failed.add(log_error);
  network.control().script_loads(secrets[6], {LoadOutcome::fail(NetworkErrorCode::NoFill)});
  banner->load_ad({});
  // Filled by reference from the load callback during run_frames, so it must outlive those frames.
  std::shared_ptr<InterstitialAd> inter;
  network.load_interstitial(secrets[7], {},
                            [&](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> e) {
                              if (e) log_error(*e);
                              inter = ad;
                            });
  engine.run_frames(4, kFrameUs);
  ASSERT_TRUE(inter);
  // Attached before both show calls, so a failure of either one is logged.
  inter->failed_to_show.add(
      [](const AdError& e) { core::log_info("GG >> failed to show with error: " + e.message); });
  inter->show();
  inter->show();
  settings.set_offline(true);
  network.load_rewarded(secrets[8], {}, [&](std::shared_ptr<RewardedAd>, std::optional<LoadAdError> e) {
    if (e) log_error(*e);
  });
  max.load_rewarded_ad(secrets[4]);
  engine.service<RemoteConfigService>().fetch_configs();
  engine.run_frames(6, kFrameUs);

  // Guards the loop below, which would pass without checking anything if the capture were empty.
  ASSERT_GE(log.texts().size(), 8u);  // the paths above did log
  for (const auto& line : log.texts())
    for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

}  // namespace
}  // namespace sitework::sdk
