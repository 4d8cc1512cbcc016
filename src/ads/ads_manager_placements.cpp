// Small banners 1 and 2 and the medium rectangle on both SDKs: set-up, load, show, hide, move and
// destroy, and the handlers of their events. On each SDK the three placements differ only in the
// values of their rows.
#include <exception>
#include <string>

#include "ads/ads_manager.hpp"
#include "ads/ads_manager_sdks.hpp"
#include "platform/core/format.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::game {

using AM = Ads_Manager;
using ads_sdks::mediation;
using ads_sdks::reachable;

namespace {
// What the mediation banners are given when they are made.
constexpr float kFixedBannerWidth = 300.0f;
// Given to an adaptive banner only; a fixed one gets a width instead.
constexpr core::Color kAdaptiveBackground{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// ---- the mediation SDK ----

// A mediation banner or medium rectangle: the flag its load events keep and the lines they write.
// The SDK raises one set of events for every banner unit, and the handlers do not look at the unit:
// once both banners are set up, a load or a failure of either one runs both pairs of handlers.
struct AM::MediationView {
  // Despite the names of the flags it points to, this records that a load succeeded, not that the
  // view is on screen: showing and hiding leave it alone.
  bool AM::*loaded;
  const char* loaded_line;
  const char* failed_line;
  const char* clicked_line;
  void (AM::*show_when_loaded)();  // with isShowBanner; none for the medium rectangle
};

// The index is 0 for banner 1, 1 for banner 2 and 2 for the medium rectangle. It is not checked,
// so callers must stay within that range.
const AM::MediationView& AM::mediation_view(int index) {
  static constexpr MediationView kViews[] = {
      {&AM::isBannerShowing, "Banner ad loaded",
       "Banner ad failed to load with error code: ", "Banner ad clicked", &AM::ShowMaxSmallBanner},
      {&AM::isBanner2Showing, "Banner ad loaded",
       "Banner ad failed to load with error code: ", "Banner ad clicked", &AM::ShowMaxSmallBanner2},
      {&AM::isMRecShowing, "MRec ad loaded", "MRec ad failed to load with error code: ", "MRec ad clicked",
       nullptr},
  };
  return kViews[index];
}

void AM::mediation_view_loaded(const MediationView& view) {
  core::log_info(view.loaded_line);
  // Set before the show below, which tests this same flag and would otherwise return without
  // showing the banner.
  this->*view.loaded = true;
  if (isShowBanner && view.show_when_loaded) (this->*view.show_when_loaded)();
}

// No retry is scheduled: the placement stays empty for the run.
void AM::mediation_view_failed(const MediationView& view, const sdk::ErrorInfo& error) {
  core::log_info(view.failed_line + std::string(sdk::error_code_name(error.code)));
  // From here on the show calls for this view return early, until a later load event sets the flag
  // again.
  this->*view.loaded = false;
}

void AM::mediation_view_clicked(const MediationView& view) {
  core::log_info(view.clicked_line);
  OppenApp_Not_Shown = true;
}

void AM::subscribe_small_banner_events() {
  ads_sdks::subscribe(*this, mediation().banner_events,
                      {.loaded = &AM::OnBannerAdLoadedEvent,
                       .load_failed = &AM::OnBannerAdFailedEvent,
                       .clicked = &AM::OnBannerAdClickedEvent,
                       .revenue_paid = &AM::OnAdRevenuePaidEvent});
}

// Banner 2's impressions are paid through banner 1's revenue handler, which hears every banner.
void AM::subscribe_small_banner2_events() {
  // Adding revenue_paid here would report each banner impression twice, since both subscriptions
  // listen to the same set of events.
  ads_sdks::subscribe(*this, mediation().banner_events,
                      {.loaded = &AM::OnBannerAdLoadedEvent2,
                       .load_failed = &AM::OnBannerAdFailedEvent2,
                       .clicked = &AM::OnBannerAdClickedEvent2});
}

// The medium rectangle has an event set of its own, so it needs its own revenue handler; the
// banner subscription does not hear it.
void AM::subscribe_medium_banner_events() {
  ads_sdks::subscribe(*this, mediation().mrec_events,
                      {.loaded = &AM::OnMRecAdLoadedEvent,
                       .load_failed = &AM::OnMRecAdFailedEvent,
                       .clicked = &AM::OnMRecAdClickedEvent,
                       .revenue_paid = &AM::OnAdRevenuePaidEvent});
}

// The handlers are subscribed before the load, so that no answer can come while nobody listens.
// The other two set-ups keep the same order.
void AM::InitializeSmallBanner() {
  subscribe_small_banner_events();
  LoadMaxSmallBanner();
}
void AM::InitializeSmallBanner2() {
  subscribe_small_banner2_events();
  LoadMaxSmallBanner2();
}
void AM::InitializeMediumBanner() {
  subscribe_medium_banner_events();
  LoadMaxMediumBanner();
}

// Making the banner is the whole request; its answer comes through the banner events. With the
// switch off no banner is made, though the handlers stay subscribed. Connectivity is not tested
// here, only when the banner is to be shown.
void AM::LoadMaxSmallBanner() {
  if (!remote().AdBanner) return;
  core::log_info("Initialized Banner");
  sdk::MediationSdk& sdk = mediation();
  sdk.create_banner(MAX_ID.LovinBanner, _BannerPosition);
  // The two modes exclude each other: the adaptive banner is given no width, the fixed one no
  // background.
  if (remote().AdBannerAdaptive) {
    sdk.set_banner_extra_parameter(MAX_ID.LovinBanner, "adaptive_banner", "true");
    sdk.set_banner_background_color(MAX_ID.LovinBanner, kAdaptiveBackground);
  } else {
    sdk.set_banner_extra_parameter(MAX_ID.LovinBanner, "adaptive_banner", "false");
    sdk.set_banner_width(MAX_ID.LovinBanner, kFixedBannerWidth);
  }
}

// An adaptive banner 1 takes the place of both: banner 2 is then never made.
void AM::LoadMaxSmallBanner2() {
  if (!remote().AdBanner2 || remote().AdBannerAdaptive) return;
  core::log_info("Initialized Banner2");
  sdk::MediationSdk& sdk = mediation();
  sdk.create_banner(MAX_ID.LovinBanner2, _BannerPosition2);
  sdk.set_banner_extra_parameter(MAX_ID.LovinBanner2, "adaptive_banner", "false");
  sdk.set_banner_width(MAX_ID.LovinBanner2, kFixedBannerWidth);
}

// The load event only marks the rectangle as loaded, because its row has no function to show it.
void AM::LoadMaxMediumBanner() {
  if (!remote().AdMrec) return;
  core::log_info("Initial MRec AppLovin");
  mediation().create_mrec(MAX_ID.LovinMRec, _MRecPosition);
}

// Shared by the show and the move of banner 2. The adaptive test mirrors LoadMaxSmallBanner2,
// which makes no banner 2 under that switch.
bool AM::max_banner2_may_show() const {
  return reachable() && isBanner2Showing && remote().AdBanner2 && !remote().AdBannerAdaptive;
}

// Reached both from a screen's request and from the load event while isShowBanner is on. A request
// that comes before the load has succeeded is dropped here; the load event then decides by
// isShowBanner.
void AM::ShowMaxSmallBanner() {
  if (!reachable() || !remote().AdBanner || !isBannerShowing) return;
  mediation().show_banner(MAX_ID.LovinBanner);
  core::log_info("Show Banner");
}

void AM::ShowMaxSmallBanner2() {
  if (!max_banner2_may_show()) return;
  mediation().show_banner(MAX_ID.LovinBanner2);
  core::log_info("Show Banner2");
}

// The medium rectangle is never shown by its own load: only a screen's request brings it up.
void AM::ShowMaxMediumBanner() {
  if (!reachable() || !remote().AdMrec || !isMRecShowing) return;
  core::log_info("Show MRec AppLovin");
  // Showing goes through the move, so the rectangle returns to its configured place even if an
  // earlier call put it elsewhere.
  ResetMaxMediumBannerPos(_MRecPosition);
}

// Hiding tests neither switches nor connectivity, so a banner can be taken down after either has
// changed. The loaded flag stays set, and a later show needs no new load.
void AM::HideMaxSmallBanner() {
  mediation().hide_banner(MAX_ID.LovinBanner);
  core::log_info("Hide Banner");
}

void AM::HideMaxSmallBanner2() {
  mediation().hide_banner(MAX_ID.LovinBanner2);
  core::log_info("Hide Banner2");
}

void AM::HideMaxMediumBanner() {
  core::log_info("Hide MRec AppLovin");
  mediation().hide_mrec(MAX_ID.LovinMRec);
}

void AM::ResetMaxBannerPos(sdk::AdViewPosition position) {
  // An adaptive banner is not moved; the call leaves it as it is.
  if (remote().AdBannerAdaptive) return;
  core::log_info("Show Banner on New Position");
  sdk::MediationSdk& sdk = mediation();
  sdk.hide_banner(MAX_ID.LovinBanner);
  sdk.update_banner_position(MAX_ID.LovinBanner, position);
  // The move ends with a show, so a banner that was hidden before the call is visible after it.
  sdk.show_banner(MAX_ID.LovinBanner);
}

void AM::ResetMaxBanner2Pos(sdk::AdViewPosition position) {
  // The move ends with a show, so it has to pass the same tests as ShowMaxSmallBanner2.
  if (!max_banner2_may_show()) return;
  sdk::MediationSdk& sdk = mediation();
  sdk.hide_banner(MAX_ID.LovinBanner2);
  sdk.update_banner_position(MAX_ID.LovinBanner2, position);
  sdk.show_banner(MAX_ID.LovinBanner2);
  core::log_info("Show Banner2 on New Position");
}

// Makes no tests of its own; ShowMaxMediumBanner makes them before it calls this. Like the banner
// moves, it hides, repositions and then shows, and so brings up a hidden rectangle.
void AM::ResetMaxMediumBannerPos(sdk::AdViewPosition position) {
  sdk::MediationSdk& sdk = mediation();
  sdk.hide_mrec(MAX_ID.LovinMRec);
  sdk.update_mrec_position(MAX_ID.LovinMRec, position);
  sdk.show_mrec(MAX_ID.LovinMRec);
  core::log_info("Show MRec on New Position");
}

// Each handler stands for one fixed row and ignores the unit it is told about. This and the next
// two serve banner 1, the following three banner 2, the last three the medium rectangle.
void AM::OnBannerAdLoadedEvent(const std::string&, const sdk::AdInfo&) {
  mediation_view_loaded(mediation_view(0));
}
void AM::OnBannerAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  mediation_view_failed(mediation_view(0), errorInfo);
}
void AM::OnBannerAdClickedEvent(const std::string&, const sdk::AdInfo&) {
  mediation_view_clicked(mediation_view(0));
}
void AM::OnBannerAdLoadedEvent2(const std::string&, const sdk::AdInfo&) {
  mediation_view_loaded(mediation_view(1));
}
void AM::OnBannerAdFailedEvent2(const std::string&, const sdk::ErrorInfo& errorInfo) {
  mediation_view_failed(mediation_view(1), errorInfo);
}
void AM::OnBannerAdClickedEvent2(const std::string&, const sdk::AdInfo&) {
  mediation_view_clicked(mediation_view(1));
}
void AM::OnMRecAdLoadedEvent(const std::string&, const sdk::AdInfo&) {
  mediation_view_loaded(mediation_view(2));
}
void AM::OnMRecAdFailedEvent(const std::string&, const sdk::ErrorInfo& errorInfo) {
  mediation_view_failed(mediation_view(2), errorInfo);
}
void AM::OnMRecAdClickedEvent(const std::string&, const sdk::AdInfo&) {
  mediation_view_clicked(mediation_view(2));
}

// ---- the second ad network ----

// One banner view of the second network: its state, identifier, size, place, switches and lines.
struct AM::NetworkBanner {
  // The status and the loaded flag are plain pointers to static members, shared by every manager.
  // The view, its position and its readiness flag are pointers to members and belong to one
  // manager.
  AdLoadingStatus* status;
  bool* loaded;
  std::shared_ptr<sdk::BannerView> AM::*view;
  std::string AdmobId::*id;
  // A function, since the small banners read a size kept in the manager while the medium rectangle
  // has a constant one. An empty result means that there is no size to request.
  std::optional<sdk::AdSize> (*size)(const AM&);
  // Null for the medium rectangle, whose size is always present, so the report that reads this is
  // not reached for it.
  const char* size_field;  // the editor field the size comes from, for a report
  sdk::AdPosition AM::*position;
  bool AM::*show_ready;  // the network is ready for this view to be shown
  // Combines the remote switches for the placement: banner 2, for example, needs AdBanner2 on and
  // AdBannerAdaptive off.
  bool (*switched_on)(const RemoteSwitches&);
  bool always_hidden_at_load;  // else hidden only without isShowBanner
  void (AM::*load_gate)();
  const char* name;  // in the lines of the view's own events: "smallBanner", ...
  const char* load_request;
  const char* no_request;  // none: a refused request says nothing
  const char* show_call;
  const char* hide_previous;  // none: the view is shown without being hidden first
  const char* will_display;
  const char* no_ad;
  const char* hide;
  const char* destroyed;
  const char* paid;
};

// The index is 0 for banner 1, 1 for banner 2 and 2 for the medium rectangle, unchecked. The table
// is static because event handlers keep references to its rows. The medium rectangle has no
// readiness flag of its own and shares the one of banner 1.
const AM::NetworkBanner& AM::network_banner(int index) {
  static constexpr NetworkBanner kViews[] = {
      {&AM::smallBannerStatus,
       &AM::isSmallBannerLoaded,
       &AM::banner,
       &AdmobId::ADMOB_BANNER_AD_ID,
       [](const AM& m) { return m.bannerSize; },
       "_AdmobBannerSize",
       &AM::AdmobBannerPos,
       &AM::isAdmobBannerInitialized,
       [](const RemoteSwitches& r) { return r.AdBanner; },
       false,
       &AM::LoadAdmobSmallBanner,
       "smallBanner",
       "GG >> Admob:smallBanner:LoadRequest",
       "GG >> Admob:smallBanner: No Request Generated",
       "GG >> Admob:smallBanner:ShowCall",
       "GG >> Admob:smallBanner:Hide Previous",
       "GG >> Admob:smallBanner:WillDisplay",
       "GG >> Admob:smallBanner: No Ad Loaded",
       "GG >> Admob:smallBanner:Hide",
       "GG >> Admob:smallBanner : Destroyed",
       "Banner ad received a paid event."},
      {&AM::smallBanner2Status,
       &AM::isSmallBanner2Loaded,
       &AM::banner2,
       &AdmobId::ADMOB_BANNER_AD_ID_2,
       [](const AM& m) { return m.banner2Size; },
       "_AdmobBanner2Size",
       &AM::AdmobBanner2Pos,
       &AM::isAdmobBanner2Initialized,
       [](const RemoteSwitches& r) { return r.AdBanner2 && !r.AdBannerAdaptive; },
       false,
       &AM::LoadAdmobSmallBanner2,
       "smallBanner2",
       "GG >> Admob:smallBanner2:LoadRequest",
       "GG >> Admob:smallBanner2: No Request Generated",
       "GG >> Admob:smallBanner2:ShowCall",
       "GG >> Admob:smallBanner2:Hide Previous",
       "GG >> Admob:smallBanner2:WillDisplay",
       "GG >> Admob:smallBanner2: No Ad Loaded",
       "GG >> Admob:smallBanner2:Hide",
       "GG >> Admob:smallBanner2 : Destroyed",
       "Banner2 ad received a paid event."},
      {&AM::mediumBannerStatus,
       &AM::isMediumBannerLoaded,
       &AM::mediumbanner,
       &AdmobId::ADMOB_MEDIUM_BANNER_AD_ID,
       [](const AM&) { return std::optional<sdk::AdSize>(sdk::AdSize::medium_rectangle()); },
       nullptr,
       &AM::_AdmobMediumBannerPos,
       &AM::isAdmobBannerInitialized,
       [](const RemoteSwitches& r) { return r.AdMrec; },
       true,
       &AM::LoadAdmobMediumBanner,
       "mediumBanner",
       "GG >> Admob:mediumBanner:LoadRequest",
       nullptr,
       "GG >> Admob:MediumBanner:ShowCall",
       nullptr,
       "GG >> Admob:MediumBanner:WillDisplay",
       "GG >> Admob: MediumBanner: No Ad Loaded",
       "GG >> Admob:mediumbanner:Hide",
       "GG >> Admob: Medium Banner Ad Destroyed.",
       "mediumBanner received a paid event."},
  };
  return kViews[index];
}

// A view that has loaded blocks every further request; one whose load failed stays, and is shown
// empty, until the manager is disabled.
void AM::network_banner_load_gate(const NetworkBanner& row) {
  // NoInventory does not refuse a request here. A failed view is still not asked for again by a
  // show, because showing calls this gate only when there is no view at all.
  if (!isAdmobInitialized || *row.loaded || *row.status == AdLoadingStatus::Loading ||
      adsStatus != AdType::Ads) {
    if (row.no_request) core::log_info(row.no_request);
    return;
  }
  // These refusals are silent even for rows that have a line for a refused request.
  if (!reachable() || !row.switched_on(remote())) return;
  core::log_info(row.load_request);
  *row.status = AdLoadingStatus::Loading;
  // The status is already Loading, which turns away further calls until an event, or a missing
  // size, changes it.
  network_banner_request(row, ADMOB_ID.*row.id);
}

void AM::network_banner_request(const NetworkBanner& row, const std::string& ID) {
  // The old view goes before the size is looked up, so a missing size leaves the placement with no
  // view at all.
  network_banner_destroy(row);
  const std::optional<sdk::AdSize> size = row.size(*this);
  if (!size) {
    // An editor value outside the named sizes leaves no size to ask for: the placement stays empty.
    scene::report_field(*this, row.size_field, "names no banner size; no banner is requested");
    *row.status = AdLoadingStatus::NoInventory;
    // The slot is empty now, so a later show finds no view and comes back through the gate, where
    // NoInventory lets it ask, and report, again.
    return;
  }
  std::shared_ptr<sdk::BannerView>& view = this->*row.view;
  view = ads_sdks::network().create_banner_view(ID, *size, this->*row.position);
  // The handlers go on before the load starts, so that no event of the load is missed.
  attach_network_banner_handlers(row, *view);
  view->load_ad(CreateAdRequest());
  // A small banner requested while isShowBanner is on is left visible and appears when its ad
  // arrives. The medium rectangle is hidden in either case and waits for a show call.
  if (row.always_hidden_at_load || !isShowBanner) view->hide();
}

// The view's events may come on the network's own thread; they write only the shared load state,
// on the main thread. They keep no hold on the view, which owns them.
void AM::attach_network_banner_handlers(const NetworkBanner& row, sdk::BannerView& view) {
  const MainThreadHop hop = main_hop();
  // Puts the view's name into its log lines: for banner 1, ":Loaded." gives "GG >>
  // Admob:smallBanner:Loaded.". The handlers copy this function, and the row it refers to is
  // static, so both outlast this call.
  const auto line = [&row](const char* what) { return core::format("GG >> Admob:{0}{1}", row.name, what); };
  view.loaded.add([hop, &row, line] {
    hop([&row, line](AM&) {
      core::log_info(line(":Loaded."));
      *row.status = AdLoadingStatus::Loaded;
      *row.loaded = true;
    });
  });
  view.load_failed.add([hop, &row, line](const sdk::LoadAdError& error) {
    // The message is copied out of the error, because the hop may run after the callback's
    // reference has ended.
    hop([&row, line, message = error.message](AM&) {
      core::log_info(line(":NoInventory :: ") + message);
      *row.status = AdLoadingStatus::NoInventory;
      *row.loaded = false;
    });
  });
  view.impression_recorded.add([hop, line] {
    hop([line](AM&) {
      core::log_info(line(":Displayed"));
      core::log_info(line(":Displayed recorded an impression"));
    });
  });
  view.clicked.add([hop, line] { hop([line](AM&) { core::log_info(line(" : Click.")); }); });
  view.opened.add([hop, line] { hop([line](AM&) { core::log_info(line(" : Opening.")); }); });
  view.closed.add([hop, line] { hop([line](AM&) { core::log_info(line(" : Closed.")); }); });
  view.paid.add([hop, &row](const sdk::AdValue& value) {
    // The value is captured by copy for the same reason: the hop may run after the callback has
    // returned.
    hop([&row, value](AM&) { network_paid_line(row.paid, value); });
  });
}

// Neither the view nor its load state is tested, since a show without a view is still useful: it
// starts the request.
bool AM::network_banner_may_show(const NetworkBanner& row) const {
  return this->*row.show_ready && isAdmobInitialized && adsStatus == AdType::Ads && reachable() &&
         row.switched_on(remote());
}

void AM::network_banner_show(const NetworkBanner& row) {
  core::log_info(row.show_call);
  const std::shared_ptr<sdk::BannerView>& view = this->*row.view;
  // Nothing is shown by this call. Whether the requested view then appears is settled when it is
  // made: a small banner by isShowBanner, while the medium rectangle needs a second show call.
  if (!view) {
    core::log_info(row.no_ad);
    (this->*row.load_gate)();
    return;
  }
  if (row.hide_previous) {
    core::log_info(row.hide_previous);
    view->hide();
  }
  core::log_info(row.will_display);
  view->show();
  // The view got its position when it was made; setting it again applies a position stored since
  // then.
  view->set_position(this->*row.position);
}

// Does not ask whether the view may be shown, so a view can be hidden while offline or after its
// switch has gone off.
void AM::network_banner_hide(const NetworkBanner& row) {
  const std::shared_ptr<sdk::BannerView>& view = this->*row.view;
  if (!view) return;
  core::log_info(row.hide);
  view->hide();
}

void AM::network_banner_destroy(const NetworkBanner& row) {
  std::shared_ptr<sdk::BannerView>& view = this->*row.view;
  if (!view) return;
  core::log_info(row.destroyed);
  view->destroy();
  // Emptying the slot turns later hide and destroy calls into no-ops and makes the next show take
  // its no-view path.
  view.reset();
}

void AM::LoadAdmobSmallBanner() { network_banner_load_gate(network_banner(0)); }
void AM::LoadAdmobSmallBanner2() { network_banner_load_gate(network_banner(1)); }
void AM::LoadAdmobMediumBanner() { network_banner_load_gate(network_banner(2)); }
// This and the next two skip the gate: the current view is destroyed and replaced at once, even if
// it had loaded, and the status is not set to Loading.
void AM::LoadAdmobBannerAd(const std::string& ID) { network_banner_request(network_banner(0), ID); }
void AM::LoadAdmobBanner2Ad(const std::string& ID) { network_banner_request(network_banner(1), ID); }
void AM::LoadMediumBannerAd(const std::string& ID) { network_banner_request(network_banner(2), ID); }

void AM::ShowAdmobSmallBanner() {
  if (network_banner_may_show(network_banner(0))) network_banner_show(network_banner(0));
}

void AM::ShowAdmobSmallBanner(BannerPos position) {
  // The tests come first, so a refused call does not touch the position. SetBannerPos has to run
  // before the show, which applies the position kept in the manager.
  if (!network_banner_may_show(network_banner(0))) return;
  SetBannerPos(position);
  network_banner_show(network_banner(0));
}

void AM::ShowAdmobSmallBanner2() {
  if (network_banner_may_show(network_banner(1))) network_banner_show(network_banner(1));
}

void AM::ShowAdmobSmallBanner2(BannerPos position) {
  // As for banner 1, a refused call leaves the position alone.
  if (!network_banner_may_show(network_banner(1))) return;
  SetBanner2Pos(position);
  network_banner_show(network_banner(1));
}

void AM::ShowAdmobMediumBanner() {
  if (!network_banner_may_show(network_banner(2))) return;
  // The guard covers the request made when there is no view as well as the show itself. A
  // std::exception ends as a log line and the caller carries on; anything else thrown still passes
  // through.
  try {
    network_banner_show(network_banner(2));
  } catch (const std::exception& failure) {
    core::log_info(std::string("Medium Banner Error: ") + failure.what());
  }
}

void AM::HideAdmobSmallBanner() { network_banner_hide(network_banner(0)); }
void AM::HideAdmobSmallBanner2() { network_banner_hide(network_banner(1)); }
void AM::HideAdmobMediumBanner() { network_banner_hide(network_banner(2)); }
// Destroying twice, or before any view was made, does nothing, because an empty slot returns at
// once.
void AM::DestroyBannerAd() { network_banner_destroy(network_banner(0)); }
void AM::DestroyBanner2Ad() { network_banner_destroy(network_banner(1)); }
void AM::DestroyMediumBannerAd() { network_banner_destroy(network_banner(2)); }

}  // namespace sitework::game
