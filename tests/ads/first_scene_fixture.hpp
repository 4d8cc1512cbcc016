/*
 * Runs the real first scene on a test engine, so that tests can drive the live ad manager frame by
 * frame. The constructor clears the shared ad state, registers the classes, fills the content
 * folder and points the engine's services at it, but loads nothing. A test that needs its own
 * configuration serves it first, then loads scene 0 and steps until a fetch or a log line shows
 * that start-up has got far enough. Log, services and scene objects are then read through the
 * helpers, all on the same engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ads/ads_classes.hpp"
#include "ads/ads_manager.hpp"
#include "ads/remote_configuration_setting.hpp"
#include "flow/ads_consent_first_controller.hpp"
#include "game/registration.hpp"
#include "platform/app/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/sdk/mediation/mediation_sdk.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"
#include "platform/sdk/remote_config/remote_config_service.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"
#include "platform/storage/prefs.hpp"
#include "platform/storage/scratch_dir.hpp"
#include "support/content_dir.hpp"

namespace sitework::game {

// The game's own first scene (build index 0), copied with its included files into a throwaway
// content folder beside a bare main menu (build index 1), on an engine with 20 ms frames.
class FirstSceneTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kFrameUs = 20'000;

  FirstSceneTest() {
    // Comes first, before a test can create a manager that would read values left by the last one.
    reset_shared_ad_state();
    register_all_classes();
    register_ads_classes();
    for (const char* file :
         {"scenes/first.json", "scenes/first/ads_manager.json", "assets/ads/first_scene_sounds.json"})
      dir_.write(file, read_content(file));
    dir_.write("scenes/menu.json", R"({"objects": [{"name": "Menu"}]})");
    engine_.service<scene::Content>().set_root(dir_.root());
    scenes().set_build_list(
        scene::BuildList({{"First", "scenes/first.json", 0}, {"MainMenu", "scenes/menu.json", 0}}));
    sdk_settings().set_data_dir(data_.path());
    // Evaluated when asked, not copied, so a test that changes the device's reachability midway
    // changes what the SDK settings report as well.
    sdk_settings().set_reachability(
        [this] { return device().reachability != app::Reachability::NotReachable; });
    // Attached before a scene can load, so the first fetch is counted too.
    remote_config().fetch_completed.add([this](const sdk::ConfigResponse&) { ++fetches_; });
  }

  // The manager's static fields outlive a test, as they outlive a scene in the game: each test
  // starts from their values before any manager exists.
  static void reset_shared_ad_state() {
    using AM = Ads_Manager;
    AM::OppenApp_Not_Shown = false;
    // A callback left waiting may refer to local variables of a test that has ended, so it must
    // not survive into the next one.
    AM::NotifyReward = nullptr;
    AM::TimeForAppOpenAds = core::DateTime();
    AM::TimeForInterAds = core::DateTime();
    AM::firstOpen = AM::firstOpen2 = AM::firstOpen3 = true;
    AM::interReward = false;
    AM::adsStatus = AdType::NoAds;
    for (AdLoadingStatus* status : {&AM::smallBannerStatus, &AM::smallBanner2Status, &AM::mediumBannerStatus,
                                    &AM::iAdStatus, &AM::rAdStatus})
      *status = AdLoadingStatus::NotLoaded;
    AM::isSmallBannerLoaded = AM::isSmallBanner2Loaded = AM::isMediumBannerLoaded = false;
  }

  // Binary mode copies the bytes unchanged. A file that cannot be opened reads as an empty string.
  static std::string read_content(const std::string& relative) {
    std::ifstream in(std::filesystem::path(SITEWORK_CONTENT_DIR) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A configuration file the fetch reads through a "file:" address.
  void serve_file(const std::string& settings_json) {
    // Wraps the given object: {"AdInter": true} is written as {"settings": {"AdInter": true}}. The
    // stream is a temporary, closed at the end of its statement, so the file is complete before
    // its address is set. A second call replaces the content.
    const auto path = data_.path() / "served-config.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << R"({"settings": )" << settings_json << "}";
    sdk_settings().set_remote_config_url("file:" + path.string());
  }

  // A failed ASSERT in a helper records the failure but returns from the helper alone; the calling
  // test runs on. The same goes for the two waiting helpers below.
  void load(int index) { ASSERT_TRUE(scenes().load(index)); }
  void step(int frames = 1) { engine_.run_frames(frames, kFrameUs); }
  void run_seconds(double seconds) { step(static_cast<int>(seconds * 50.0 + 0.5)); }
  // Steps until `fetches` fetches have completed (real threads read the configuration).
  void step_until_fetched(int fetches = 1) {
    // The count runs from the start of the test, so waiting for the fetch of a second scene entry
    // takes 2, not 1.
    ASSERT_TRUE(sdk::step_until(engine_, [&] { return fetches_ >= fetches; }));
  }
  void step_until_logged(const std::string& line) {
    ASSERT_TRUE(sdk::step_until(engine_, [&] { return log_.contains(line); })) << line;
  }

  // Where `line` first appears in the log, or -1.
  int position_of(const std::string& line) const {
    // Compares whole lines, not parts of them. When checking the order of two lines, rule out -1
    // first, since a missing line would otherwise seem to come before the other.
    const std::vector<std::string> texts = log_.texts();
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == line) return static_cast<int>(i);
    return -1;
  }

  scene::SceneManager& scenes() { return engine_.service<scene::SceneManager>(); }
  sdk::SdkSettings& sdk_settings() { return engine_.service<sdk::SdkSettings>(); }
  sdk::RemoteConfigService& remote_config() { return engine_.service<sdk::RemoteConfigService>(); }
  sdk::MediationSdk& mediation() { return engine_.service<sdk::MediationSdk>(); }
  sdk::AdNetworkSdk& network() { return engine_.service<sdk::AdNetworkSdk>(); }
  app::DeviceSettings& device() { return engine_.service<app::Application>().settings(); }

  // Searches scenes and their roots in order and returns the first match, or null when no loaded
  // scene has one.
  template <class T>
  T* find_in_scenes() {
    for (core::Scene* scene : engine_.loaded_scenes())
      for (const auto& root : scene->roots())
        if (T* found = root->get_component_in_children<T>(true)) return found;
    return nullptr;
  }
  // Adds up the matches in all loaded scenes, which shows duplicates that the search above would
  // hide.
  template <class T>
  int count_in_scenes() {
    int n = 0;
    for (core::Scene* scene : engine_.loaded_scenes())
      for (const auto& root : scene->roots())
        n += static_cast<int>(root->get_components_in_children<T>(true).size());
    return n;
  }
  // Goes through the static instance rather than a scene search, so it does not depend on which
  // scene holds the manager.
  Ads_Manager* manager() { return Ads_Manager::instance.get(); }
  RemoteConfigurationSetting* record() { return find_in_scenes<RemoteConfigurationSetting>(); }
  AdsConsentFirstController* controller() { return find_in_scenes<AdsConsentFirstController>(); }

  core::LogCapture log_;
  ContentDir dir_;
  storage::ScratchDir data_;
  // Declared after the log and both folders, so it is destroyed before them and they still exist
  // while it shuts down.
  core::Engine engine_;
  int fetches_ = 0;
};

}  // namespace sitework::game
