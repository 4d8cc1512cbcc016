#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "ads/ad_enums.hpp"
#include "ads/ad_ids.hpp"
#include "ads/remote_switches.hpp"
#include "game/screen_ads.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/game_object.hpp"
#include "platform/sdk/mediation/mediation_types.hpp"
#include "platform/sdk/network/network_ads.hpp"
#include "platform/sdk/network/network_types.hpp"
#include "platform/sdk/remote_config/remote_config_service.hpp"

namespace sitework::game {

class RemoteConfigurationSetting;

// The game's one ad manager, over the mediation SDK and the second ad network. It comes with the
// first scene, stays for the whole run, and is the only way other code asks for ads. The remote
// configuration decides, per placement, whether it is used and on which SDK. The live manager is
// what the game's screens reach (game/screen_ads.hpp).
class Ads_Manager : public core::Component, public ScreenAds {
 public:
  using RewardUserDelegate = game::RewardUserDelegate;

  core::Ref<RemoteConfigurationSetting> remoteSetting;
  static inline core::Ref<Ads_Manager> instance;
  core::Ref<core::GameObject> loading;
  core::Ref<core::GameObject> gamePlayLoading;
  MaxId MAX_ID;
  AdmobId ADMOB_ID;
  bool isShowBanner = false;
  bool isDoubleBannerBanner = false;
  sdk::AdViewPosition _BannerPosition = sdk::AdViewPosition::TopCenter;
  sdk::AdViewPosition _BannerPosition2 = sdk::AdViewPosition::TopCenter;
  sdk::AdViewPosition _MRecPosition = sdk::AdViewPosition::BottomLeft;
  static inline bool OppenApp_Not_Shown = false;
  static inline RewardUserDelegate NotifyReward;
  static inline core::DateTime TimeForAppOpenAds;
  static inline core::DateTime TimeForInterAds;
  static inline bool firstOpen = true;
  static inline bool firstOpen2 = true;
  static inline bool firstOpen3 = true;
  static inline bool interReward = false;
  bool isBannerShowing = false;
  bool isBanner2Showing = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  core::Ref<core::GameObject> NoAdLoaded;
  bool isAdmobBanner = false;
  bool isAdmobMedium = false;
  bool isAdmobInter = false;
  bool isAdmobRewarded = false;
  bool isAdmobAppOpen = false;
  static inline AdType adsStatus = AdType::NoAds;
  static inline AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus smallBanner2Status = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus mediumBannerStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
  static inline AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
  sdk::AdPosition AdmobBannerPos = sdk::AdPosition::Top;
  sdk::AdPosition AdmobBanner2Pos = sdk::AdPosition::Top;
  BannerPos _AdmobBannerPos = BannerPos::Top;
  BannerPos _AdmobBanner2Pos = BannerPos::Top;
  BannerSize _AdmobBannerSize = BannerSize::Small;
  BannerSize _AdmobBanner2Size = BannerSize::Small;
  std::optional<sdk::AdSize> bannerSize;
  std::optional<sdk::AdSize> banner2Size;
  sdk::AdPosition _AdmobMediumBannerPos = sdk::AdPosition::Top;
  bool isAdmobInitialized = false;
  bool isAdmobBannerInitialized = false;
  bool isAdmobBanner2Initialized = false;
  std::shared_ptr<sdk::BannerView> banner;
  std::shared_ptr<sdk::BannerView> banner2;
  std::shared_ptr<sdk::BannerView> mediumbanner;
  static inline bool isSmallBannerLoaded = false;
  static inline bool isSmallBanner2Loaded = false;
  static inline bool isMediumBannerLoaded = false;
  std::shared_ptr<sdk::InterstitialAd> interstitialAd;
  std::shared_ptr<sdk::RewardedAd> rewardedAd;
  std::shared_ptr<sdk::AppOpenAd> appOpenAd;
  std::shared_ptr<sdk::AppOpenAd> appOpenAd2;
  std::shared_ptr<sdk::AppOpenAd> appOpenAd3;
  core::TimeSpan APPOPEN_TIMEOUT = core::TimeSpan::from_hours(4);
  core::TimeSpan APPOPEN_TIMEOUT2 = core::TimeSpan::from_hours(4);
  core::TimeSpan APPOPEN_TIMEOUT3 = core::TimeSpan::from_hours(4);
  core::DateTime appOpenExpireTime;
  core::DateTime appOpenExpireTime2;
  core::DateTime appOpenExpireTime3;

  // Read by the interstitial interval test; nothing in the game writes it.
  static constexpr const char* InterIntervalKey = "InterInterval";

  static void bind(core::ClassBuilder<Ads_Manager>& c);

  void on_create() override;
  void on_start() override;
  void on_disable() override;
  void on_destroy() override;

  // What the game's screens ask for.
  void ShowMaxInterstitial() override;
  void ShowRewardedVideo(RewardUserDelegate _delegate) override;
  void ShowSmallBanner();
  void ShowMediumBanner();
  void HideMediumBanner() override;
  void RemoveAllAds() override;
  void HideSmallBannerGameplay();

  // Starts both SDKs, once per run; the remote configuration calls it whenever a fetch completes.
  void InitializeMaxlovin();
  void InitializeAdmob();
  void MediationAdapterConsent(const std::string& AdapterClassname);

  // The notice that no video can be shown, up for one second.
  void EnableNoAdLoaded();
  void DisanleNoAd();

  void SetBannerPos(BannerPos pos);
  void SetBanner2Pos(BannerPos pos);
  sdk::AdRequest CreateAdRequest() const { return sdk::AdRequest{}; }

  // Small banners 1 and 2 and the medium rectangle on each SDK: set-up, load, show, hide, move,
  // destroy, queries and the mediation SDK's event handlers.
  void InitializeSmallBanner();
  void InitializeSmallBanner2();
  void InitializeMediumBanner();
  void LoadMaxSmallBanner();
  void LoadMaxSmallBanner2();
  void LoadMaxMediumBanner();
  void ShowMaxSmallBanner();
  void ShowMaxSmallBanner2();
  void ShowMaxMediumBanner();
  void HideMaxSmallBanner();
  void HideMaxSmallBanner2();
  void HideMaxMediumBanner();
  void LoadAdmobSmallBanner();
  void LoadAdmobSmallBanner2();
  void LoadAdmobMediumBanner();
  void ShowAdmobSmallBanner();
  void ShowAdmobSmallBanner2();
  void ShowAdmobMediumBanner();
  void HideAdmobSmallBanner();
  void HideAdmobSmallBanner2();
  void HideAdmobMediumBanner();
  void DestroyBannerAd();
  void DestroyBanner2Ad();
  void DestroyMediumBannerAd();
  void ResetMaxBannerPos(sdk::AdViewPosition position);
  void ResetMaxBanner2Pos(sdk::AdViewPosition position);
  void ResetMaxMediumBannerPos(sdk::AdViewPosition position);
  void ShowAdmobSmallBanner(BannerPos position);
  void ShowAdmobSmallBanner2(BannerPos position);
  void LoadAdmobBannerAd(const std::string& ID);
  void LoadAdmobBanner2Ad(const std::string& ID);
  void LoadMediumBannerAd(const std::string& ID);
  bool IsBannerAdAvailable() const { return banner != nullptr; }
  bool IsBanner2AdAvailable() const { return banner2 != nullptr; }
  bool IsMediumBannerAdAvailable() const { return mediumbanner != nullptr; }
  bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }
  bool IsAdmobSmallBanner2Ready() const { return isSmallBanner2Loaded; }
  bool IsMediumBannerReady() const { return isMediumBannerLoaded; }
  void OnBannerAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnBannerAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnBannerAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnBannerAdLoadedEvent2(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnBannerAdFailedEvent2(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnBannerAdClickedEvent2(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnMRecAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnMRecAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnMRecAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  // Interstitials. A show asked for by other code may hand over once to the other SDK when its own
  // has no ad and the configuration says so; the handed-over show never hands back.
  void InitializeInterstitialAds();
  void LoadMaxInterstitial();
  void ShowAdmobInterstitial();
  void ShowInterstitial(RewardUserDelegate _delegate);
  void LoadAdmobInterstitial();
  void LoadInterAd(const std::string& ID);
  void DestroyInterstitialAd();
  bool IsInterstitialAdAvailable() const;
  bool IsInterstitialAdReady() const { return IsInterstitialAdAvailable(); }
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnInterstitialFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo,
                                        const sdk::AdInfo& adInfo);
  void OnInterstitialDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnInterstitialAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  bool isDealayCompleteForInterAds();
  void setTime1ForInterAds();
  // The menu interstitials: each one shown only while its switches say so.
  void FirstMenuAd();
  void SecondMenuAd();
  void ThirdMenuAd();
  void FourthMenuAd();
  void FirstSplashAd();
  void SecondSplashAd();
  void ShowTimerInterstitial();
  void ShowGenericInterstitial();

  // Rewarded videos.
  void InitializeRewardedAds();
  void LoadRewardedVideo();
  void ShowAdmobRewardedVideo(RewardUserDelegate _delegate);
  void LoadAdmobRewardedVideo();
  void LoadRewardedAd(const std::string& ID);
  void DestroyRewardedlAd();
  bool IsRewardedAdAvailable() const;
  bool IsRewardedAdReady() const override { return IsRewardedAdAvailable(); }
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdFailedEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const sdk::ErrorInfo& errorInfo,
                                        const sdk::AdInfo& adInfo);
  void OnRewardedAdClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const sdk::MediationReward& reward,
                                       const sdk::AdInfo& adInfo);

  // App-open ads: the mediation unit, and units 1 to 3 of the second network.
  void InitializeAppOppen();
  void LoadAppOpen();
  void ShowAppOpen();
  void OnAppOpenLoadedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void OnAppOpenClickedEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
  void LoadAdmobAppOpenAd();
  void LoadAdmobAppOpenAd2();
  void LoadAdmobAppOpenAd3();
  void LoadAdmobOpenAd(const std::string& ID);
  void LoadAdmobOpenAd2(const std::string& ID);
  void LoadAdmobOpenAd3(const std::string& ID);
  void DestroyAppOpenAd();
  void DestroyAppOpenAd2();
  void DestroyAppOpenAd3();
  bool IsAppOpenAdAvailable() const;
  bool IsAppOpenAdAvailable2() const;
  bool IsAppOpenAdAvailable3() const;
  void ShowAdmobAppOpenAd();
  void ShowAdmobAppOpenAd2();
  void ShowAdmobAppOpenAd3();
  void on_application_focus(bool focused) override { OnApplicationFocus(focused); }
  void OnApplicationFocus(bool focus);
  bool isDealayCompleteForAppOpenAds();
  void setTime1ForAds();
  // An app-open ad right after a full-screen ad of the mediation SDK, or of the second network, closed.
  void ShowAoopenInterClose();
  void ShowAppOpenInterAdmobClose();

  // Every paid impression of the mediation SDK, whatever the format: one analytics event and one
  // attribution record.
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& impressionData);

  // The switch record's values at this moment: the record itself while it lives, else the last
  // values it held.
  const RemoteSwitches& remote() const;
  // A record whose fetch has completed becomes the one the manager reads.
  void use_switches(RemoteConfigurationSetting& record);
  // A record about to be destroyed leaves its values with the manager.
  void record_going(const RemoteConfigurationSetting& record);
  // The manager handles the next completed fetch itself, for a record that went before its answer.
  void take_over_fetch();

  // Tells the mediation SDK what the player has decided about consent, once it has been started.
  static void user_consent_changed();

  bool sdks_started() const { return sdks_started_; }

 private:
  struct MediationPlacement;
  struct AdmobFirstLoad;
  struct NetworkFullScreen;
  struct AppOpenUnit;
  struct MenuInterstitial;
  struct MediationView;
  struct NetworkBanner;
  static std::span<const MediationPlacement> mediation_placements();
  static std::span<const AdmobFirstLoad> admob_first_loads();

  // Runs a task for the manager on the main thread, and only while the manager lives. The second
  // network may call back on a thread of its own; its answers reach the shared flags only this way.
  class MainThreadHop {
   public:
    explicit MainThreadHop(Ads_Manager& manager);
    // `orphaned` runs instead, on the main thread, when the manager is gone by then.
    void operator()(std::function<void(Ads_Manager&)> task, std::function<void()> orphaned = {}) const;

   private:
    core::Ref<Ads_Manager> manager_;
    core::Engine* engine_;
    std::thread::id main_;
  };
  MainThreadHop main_hop() { return MainThreadHop(*this); }

  // How a show was entered: asked for by other code, or handed over by the other SDK's show.
  enum class ShowEntry { Request, Fallback };
  void show_max_interstitial(ShowEntry entry);
  void show_admob_interstitial(ShowEntry entry);
  void show_rewarded_video(RewardUserDelegate reward, ShowEntry entry);
  void show_admob_rewarded_video(RewardUserDelegate reward, ShowEntry entry);
  void show_menu_interstitial(const MenuInterstitial& row);
  // A failed mediation load is asked for again after 2, 4, 8 ... 64 s of game time.
  void retry_mediation_load(int& attempts, const char* line, const sdk::ErrorInfo& error, const char* method);

  // The pending reward callback runs at most once: it is taken out before it runs.
  void pay_reward();
  void drop_reward();

  // The second network's interstitial and rewarded video differ only in their texts and rules.
  static const NetworkFullScreen& network_interstitial();
  static const NetworkFullScreen& network_rewarded();
  template <class Ad>
  void network_load_gate(const NetworkFullScreen& row, std::shared_ptr<Ad> Ads_Manager::*slot);
  template <class Ad>
  void network_load_request(const NetworkFullScreen& row, std::shared_ptr<Ad> Ads_Manager::*slot,
                            const std::string& ID);
  template <class Ad>
  void network_loaded(const NetworkFullScreen& row, std::shared_ptr<Ad> Ads_Manager::*slot,
                      std::shared_ptr<Ad> ad, const std::optional<sdk::LoadAdError>& error);
  template <class Ad>
  void network_destroy(const NetworkFullScreen& row, std::shared_ptr<Ad> Ads_Manager::*slot);
  template <class Ad>
  bool network_available(std::shared_ptr<Ad> Ads_Manager::*slot) const;

  // The three app-open units of the second network differ only in their fields, switches and texts.
  static const AppOpenUnit& app_open_unit(int index);
  void app_open_load_gate(const AppOpenUnit& unit);
  void app_open_load_request(const AppOpenUnit& unit, const std::string& ID);
  void app_open_loaded(const AppOpenUnit& unit, std::shared_ptr<sdk::AppOpenAd> ad,
                       const std::optional<sdk::LoadAdError>& error);
  void destroy_app_open(const AppOpenUnit& unit);
  bool app_open_available(const AppOpenUnit& unit) const;
  void show_admob_app_open(const AppOpenUnit& unit);
  void show_app_open_selection();

  // The second network's paid events go to the debug log only.
  static void network_paid_line(const std::string& text, const sdk::AdValue& value);

  // The two small banners and the medium rectangle differ, on each SDK, only in their rows.
  static const MediationView& mediation_view(int index);
  void mediation_view_loaded(const MediationView& view);
  void mediation_view_failed(const MediationView& view, const sdk::ErrorInfo& error);
  void mediation_view_clicked(const MediationView& view);
  bool max_banner2_may_show() const;
  static const NetworkBanner& network_banner(int index);
  void network_banner_load_gate(const NetworkBanner& row);
  void network_banner_request(const NetworkBanner& row, const std::string& ID);
  void attach_network_banner_handlers(const NetworkBanner& row, sdk::BannerView& view);
  bool network_banner_may_show(const NetworkBanner& row) const;
  void network_banner_show(const NetworkBanner& row);
  void network_banner_hide(const NetworkBanner& row);
  void network_banner_destroy(const NetworkBanner& row);

  void on_mediation_ready(const sdk::SdkConfiguration& configuration);
  void on_admob_ready(const sdk::InitializationStatus& status);
  void on_orphan_fetch(const sdk::ConfigResponse& response);
  core::Routine first_mediation_loads_when_reachable(unsigned placements);
  void run_first_mediation_loads(unsigned placements);
  bool is_live_instance() const { return instance.get() == this; }

  // The event subscriptions of each mediation placement; each Initialize... is these, then its load.
  void subscribe_small_banner_events();
  void subscribe_small_banner2_events();
  void subscribe_medium_banner_events();
  void subscribe_app_open_events();
  void subscribe_interstitial_events();
  void subscribe_rewarded_events();

  RemoteSwitches kept_switches_;
  bool ads_off_ = false;
  bool sdks_started_ = false;
  bool awaiting_orphan_fetch_ = false;
};

}  // namespace sitework::game
