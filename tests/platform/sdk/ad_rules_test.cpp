/*
 * Drives two scriptable ad SDKs through tables of rules and compares the events they raise, in
 * order, with an expected list. MediationRules and NetworkRules each own an engine, start their
 * SDK on it and add a line of text to a trace for the events and readiness checks. A row scripts
 * outcomes through control(), loads and shows ads and then steps frames, since the answers come in
 * later frames and not inside the call that asked for them. Each row gets a new rules object, so
 * no script or setting carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sdk/mediation/mediation_sdk.hpp"
#include "platform/sdk/network/ad_network_sdk.hpp"
#include "platform/sdk/sdk_settings.hpp"
#include "platform/sdk/sdk_test_support.hpp"

namespace sitework::sdk {
namespace {

// ---- mediation SDK ----

// Every event of the interstitial, rewarded and banner sets, written as "<event> <unit> [detail]".
class MediationRules {
 public:
  // One frame passes after initialize before the handlers are added, so the trace starts empty for
  // the test. The handlers capture this, so the object must stay where it was built.
  MediationRules() {
    sdk.set_sdk_key("key");
    sdk.initialize();
    engine.step(kFrameUs);
    watch(sdk.interstitial_events);
    watch(sdk.rewarded_events);
    watch(sdk.banner_events);
    // reward_received lies outside the set of events that watch subscribes to. Without this
    // handler the rewarded rows would lack their "reward R" lines.
    sdk.rewarded_events.reward_received.add([this](const std::string& unit, const MediationReward&,
                                                   const AdInfo&) { trace.push_back("reward " + unit); });
  }

  void step(int frames = 1) { engine.run_frames(frames, kFrameUs); }
  // The first letter of the unit picks the format: R means rewarded, anything else interstitial.
  // load and show go by the same letter, so a new unit name has to keep to it.
  void note_ready(const std::string& unit) {
    const bool ready = unit[0] == 'R' ? sdk.is_rewarded_ad_ready(unit) : sdk.is_interstitial_ready(unit);
    trace.push_back((ready ? "ready " : "not ready ") + unit);
  }
  void load(const std::string& unit) {
    unit[0] == 'R' ? sdk.load_rewarded_ad(unit) : sdk.load_interstitial(unit);
  }
  void show(const std::string& unit) {
    unit[0] == 'R' ? sdk.show_rewarded_ad(unit) : sdk.show_interstitial(unit);
  }

  // Members are built in the order of their declaration, and sdk is a reference obtained from
  // engine, so engine has to stay first.
  core::Engine engine;
  MediationSdk& sdk = engine.service<MediationSdk>();
  std::vector<std::string> trace;

 private:
  // The two failure events add the name of the error code to their line, the others give just the
  // unit. The expected traces depend on this exact text.
  void watch(MediationAdEvents& events) {
    events.loaded.add([this](const std::string& u, const AdInfo&) { trace.push_back("loaded " + u); });
    events.load_failed.add([this](const std::string& u, const ErrorInfo& e) {
      trace.push_back("load failed " + u + " " + std::string(error_code_name(e.code)));
    });
    events.displayed.add([this](const std::string& u, const AdInfo&) { trace.push_back("displayed " + u); });
    events.display_failed.add([this](const std::string& u, const ErrorInfo& e, const AdInfo&) {
      trace.push_back("display failed " + u + " " + std::string(error_code_name(e.code)));
    });
    events.revenue_paid.add([this](const std::string& u, const AdInfo&) { trace.push_back("revenue " + u); });
    events.clicked.add([this](const std::string& u, const AdInfo&) { trace.push_back("clicked " + u); });
    events.hidden.add([this](const std::string& u, const AdInfo&) { trace.push_back("hidden " + u); });
  }
};

// trace is the complete list that act must leave behind, in order, so an event too many fails a
// row just as a missing one does.
struct MediationRow {
  const char* rule;
  std::function<void(MediationRules&)> act;
  std::vector<std::string> trace;
};

TEST(MediationAdRules, Table) {
  const std::vector<MediationRow> rows = {
      {"ready only after a requested load completed with fill",
       [](MediationRules& m) {
         m.note_ready("I");
         m.load("I");
         // The request is out but no frame has passed, so the unit is still not ready.
         m.note_ready("I");
         m.step();
         m.note_ready("I");
       },
       {"not ready I", "not ready I", "loaded I", "ready I"}},
      {"a failed load leaves the unit not ready",
       [](MediationRules& m) {
         m.sdk.control().script_loads("I", {LoadOutcome::fail(MediationErrorCode::NoFill)});
         m.load("I");
         m.step();
         m.note_ready("I");
       },
       {"load failed I NoFill", "not ready I"}},
      {"showing clears ready at once; the ad then plays and closes",
       [](MediationRules& m) {
         m.load("I");
         m.step();
         m.show("I");
         // No frame has passed since show, so it is the call itself that uses the ad up, before
         // "displayed" arrives.
         m.note_ready("I");
         m.step(3);
       },
       {"loaded I", "not ready I", "displayed I", "revenue I", "hidden I"}},
      {"showing when not ready raises display failed",
       [](MediationRules& m) {
         m.show("I");
         m.step();
       },
       {"display failed I FullscreenAdNotReady"}},
      {"a show scripted to fail to display uses the ad up and never reaches the screen",
       [](MediationRules& m) {
         m.sdk.control().script_shows("I", {ShowAction::FailToDisplay});
         m.load("I");
         m.step();
         m.show("I");
         m.note_ready("I");
         m.step(3);
         EXPECT_FALSE(m.sdk.full_screen_ad_showing());
       },
       {"loaded I", "not ready I", "display failed I AdDisplayFailed"}},
      {"a load while one is in flight for the same unit is ignored",
       [](MediationRules& m) {
         m.load("I");
         m.load("I");
         // The extra frames give a second load time to report. A single "loaded I" shows that it
         // was dropped and not queued.
         m.step(3);
       },
       {"loaded I"}},
      {"a load while an ad waits to be shown is ignored",
       [](MediationRules& m) {
         m.load("I");
         m.step();
         m.load("I");
         m.step(3);
       },
       {"loaded I"}},
      {"showing while another full-screen ad is up raises display failed and keeps the second ready",
       [](MediationRules& m) {
         m.load("I");
         m.load("R");
         m.step();
         m.show("I");
         m.show("R");
         m.step(3);
         m.note_ready("R");
       },
       {"loaded I", "loaded R", "displayed I", "revenue I", "display failed R FullscreenAdAlreadyShowing",
        "hidden I", "ready R"}},
      {"a pending load stays in flight until released",
       [](MediationRules& m) {
         m.sdk.control().script_loads("I", {LoadOutcome::pending()});
         m.load("I");
         m.step(5);
         m.note_ready("I");
         m.load("I");  // still in flight: ignored
         // Five frames without an answer have shown that the load is held and not just slow. After
         // the release the answer comes with the next step.
         m.sdk.control().release("I");
         m.step();
       },
       {"not ready I", "loaded I"}},
      {"offline, every load fails as unreachable",
       [](MediationRules& m) {
         m.engine.service<SdkSettings>().set_offline(true);
         m.load("I");
         m.step();
       },
       {"load failed I NoNetwork"}},
      {"the nofill profile fails every unscripted load",
       [](MediationRules& m) {
         m.engine.service<SdkSettings>().set_ad_profile(AdProfile::NoFill, 7);
         // A scripted outcome goes before the profile: R fills, while I, which has no script, gets
         // NoFill.
         m.sdk.control().script_loads("R", {LoadOutcome::fill()});
         m.load("I");
         m.load("R");
         m.step();
       },
       {"load failed I NoFill", "loaded R"}},
      {"a rewarded video watched to the end pays before it closes; one closed early does not",
       [](MediationRules& m) {
         // One action is used per show, in order. The first pass has its reward between revenue
         // and hidden. The second closes early and still brings revenue, but no reward.
         m.sdk.control().script_shows("R", {ShowAction::Watch, ShowAction::CloseEarly});
         for (int i = 0; i < 2; ++i) {
           m.load("R");
           m.step();
           m.show("R");
           m.step(3);
         }
       },
       {"loaded R", "displayed R", "revenue R", "reward R", "hidden R", "loaded R", "displayed R",
        "revenue R", "hidden R"}},
      {"a click comes while the ad is up",
       [](MediationRules& m) {
         m.sdk.control().script_shows("I", {ShowAction::Click});
         m.load("I");
         m.step();
         m.show("I");
         m.step(3);
       },
       {"loaded I", "displayed I", "revenue I", "clicked I", "hidden I"}},
      {"a banner pays once, when its ad is first on screen",
       [](MediationRules& m) {
         // Creating the banner also starts its load, so "loaded B" comes without a load call.
         // Revenue follows once although the banner is shown twice.
         m.sdk.create_banner("B", AdViewPosition::TopCenter);
         m.step();
         m.sdk.show_banner("B");
         m.step();
         m.sdk.hide_banner("B");
         m.sdk.show_banner("B");
         m.step(2);
       },
       {"loaded B", "revenue B"}},
      {"a destroyed banner's queued events are dropped",
       [](MediationRules& m) {
         m.sdk.create_banner("B", AdViewPosition::TopCenter);
         // No frame has run yet, so the answer to the load is still to come. It must be dropped,
         // and not even "loaded B" may appear.
         m.sdk.destroy_banner("B");
         m.step(3);
       },
       {}},
  };
  for (const auto& row : rows) {
    // Adds the rule's text to any failure in this pass, as all rows run inside a single test.
    SCOPED_TRACE(row.rule);
    MediationRules m;
    row.act(m);
    EXPECT_EQ(m.trace, row.trace);
  }
}

TEST(MediationAdRules, CountsLiveViewsAndReportsVisibility) {
  MediationRules m;
  m.sdk.create_banner("B1", AdViewPosition::TopCenter);
  m.sdk.create_banner("B2", AdViewPosition::BottomCenter);
  m.sdk.create_mrec("M", AdViewPosition::BottomLeft);
  m.sdk.create_banner("B1", AdViewPosition::TopLeft);  // made again: replaces, is not a second view
  EXPECT_EQ(m.sdk.live_ad_count(), 3);
  m.sdk.show_mrec("M");
  EXPECT_FALSE(m.sdk.is_mrec_visible("M"));  // nothing to show until the ad arrives
  m.step();
  EXPECT_TRUE(m.sdk.is_mrec_visible("M"));
  // B1 has had the same frame to load but was never shown. A mediation banner starts hidden, while
  // the network's banner views further down are visible from their creation.
  EXPECT_FALSE(m.sdk.is_banner_visible("B1"));
  m.sdk.hide_mrec("M");
  EXPECT_FALSE(m.sdk.is_mrec_visible("M"));
  m.sdk.destroy_banner("B2");
  m.sdk.destroy_mrec("M");
  // Of the three views B2 and M are gone, which leaves B1, and its position is that of the second
  // creation.
  EXPECT_EQ(m.sdk.live_ad_count(), 1);
  EXPECT_EQ(m.sdk.banner("B1")->position, AdViewPosition::TopLeft);
}

// The flaky profile is a mix, but the same seed gives the same mix.
TEST(MediationAdRules, FlakyProfileRepeatsWithItsSeed) {
  // Every call builds its own MediationRules, so two runs have nothing in common but the seed, and
  // equal traces must come from it.
  const auto run = [](std::uint64_t seed) {
    MediationRules m;
    m.engine.service<SdkSettings>().set_ad_profile(AdProfile::Flaky, seed);
    for (int i = 0; i < 40; ++i) {
      m.load("I");
      m.step();
    }
    return m.trace;
  };
  const auto first = run(42);
  EXPECT_EQ(first, run(42));
  EXPECT_NE(first, run(43));
  const auto fills = std::count(first.begin(), first.end(), "loaded I");
  EXPECT_GT(fills, 0);
  EXPECT_LT(fills, 40);
}

// ---- second ad network ----

class NetworkRules {
 public:
  NetworkRules() {
    // The trace is kept on the main thread, as game code keeps its state.
    sdk.set_raise_events_on_main_thread(true);
    sdk.initialize({});
    engine.step(kFrameUs);
  }

  // Four frames are enough here for a load to answer, or for a show to go through opened, paid and
  // closed.
  void settle() { engine.run_frames(4, kFrameUs); }

  // Makes the callback for one load. It notes an error, or an answer with neither ad nor error;
  // otherwise it subscribes to the ad's events and stores the ad in slot. The callback refers to
  // this and to slot and runs in a later frame, so both must still exist then, which holds for the
  // rows because they pass members of this object. name is captured by value and needs no such
  // care.
  template <class Ad>
  AdLoadCallback<Ad> keep(std::shared_ptr<Ad>& slot, const std::string& name) {
    return [this, &slot, name](std::shared_ptr<Ad> ad, std::optional<LoadAdError> error) {
      if (error) return trace.push_back("load failed " + name + ": " + error->message);
      if (!ad) return trace.push_back("no ad, no error " + name);
      trace.push_back("loaded " + name);
      ad->opened.add([this, name] { trace.push_back("opened " + name); });
      // The value counts millionths of the scripted revenue: 0.0025 is noted as 2500.
      ad->paid.add([this, name](const AdValue& v) {
        trace.push_back("paid " + name + " " + std::to_string(v.value));
      });
      ad->clicked.add([this, name] { trace.push_back("clicked " + name); });
      ad->failed_to_show.add(
          [this, name](const AdError& e) { trace.push_back("failed to show " + name + ": " + e.message); });
      ad->closed.add([this, name] { trace.push_back("closed " + name); });
      // Has to come last, because the move empties ad and the lines above still use it.
      slot = std::move(ad);
    };
  }
  // An empty pointer is allowed, as before a load has filled, and is noted as "cannot show".
  void note_can_show(const std::shared_ptr<FullScreenAd>& ad, const std::string& name) {
    trace.push_back((ad && ad->can_show() ? "can show " : "cannot show ") + name);
  }

  core::Engine engine;
  AdNetworkSdk& sdk = engine.service<AdNetworkSdk>();
  std::vector<std::string> trace;
  std::shared_ptr<InterstitialAd> inter;
  std::shared_ptr<InterstitialAd> inter2;
  std::shared_ptr<RewardedAd> rewarded;
};

struct NetworkRow {
  const char* rule;
  std::function<void(NetworkRules&)> act;
  std::vector<std::string> trace;
};

TEST(NetworkAdRules, Table) {
  const std::vector<NetworkRow> rows = {
      {"an ad exists only after a load filled; it can be shown once",
       [](NetworkRules& n) {
         n.sdk.control().script_revenue("I", {0.0025});
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.settle();
         n.note_can_show(n.inter, "I");
         n.inter->show();
         n.note_can_show(n.inter, "I");
         n.settle();
         // The ad has closed by now but the object still exists. Showing it again raises
         // failed_to_show and nothing else.
         n.inter->show();
         n.settle();
       },
       {"loaded I", "can show I", "cannot show I", "opened I", "paid I 2500", "closed I",
        "failed to show I: The ad has already been shown."}},
      {"a show scripted to fail to display uses the ad up and never opens",
       [](NetworkRules& n) {
         n.sdk.control().script_shows("I", {ShowAction::FailToDisplay});
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.settle();
         n.inter->show();
         n.note_can_show(n.inter, "I");
         n.settle();
         EXPECT_FALSE(n.sdk.full_screen_ad_showing());
       },
       {"loaded I", "cannot show I", "failed to show I: Internal error."}},
      {"a load can answer with an error or with neither ad nor error",
       [](NetworkRules& n) {
         // Both loads go out before a frame runs, and each gets its own answer, in the order of
         // the script. A second load for the same unit is not ignored here as it is by the
         // mediation SDK.
         n.sdk.control().script_loads("I",
                                      {LoadOutcome::fail(NetworkErrorCode::NoFill), LoadOutcome::empty()});
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.settle();
       },
       {"load failed I: No fill.", "no ad, no error I"}},
      {"showing while another full-screen ad is up fails to show",
       [](NetworkRules& n) {
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.sdk.load_interstitial("J", {}, n.keep(n.inter2, "J"));
         n.settle();
         n.inter->show();
         n.inter2->show();
         n.settle();
         n.note_can_show(n.inter2, "J");
       },
       {"loaded I", "loaded J", "opened I", "paid I 1000",
        "failed to show J: Another full-screen ad is already on screen.", "closed I", "can show J"}},
      {"a destroyed ad's queued events are dropped",
       [](NetworkRules& n) {
         n.sdk.load_interstitial("I", {}, n.keep(n.inter, "I"));
         n.settle();
         n.inter->show();
         // show was called but no frame has run, so opened, paid and closed are still waiting, and
         // destroy drops them. The pointer itself stays set; it is can_show that turns false.
         n.inter->destroy();
         n.settle();
         n.note_can_show(n.inter, "I");
       },
       {"loaded I", "cannot show I"}},
      {"offline, every load fails as unreachable",
       [](NetworkRules& n) {
         n.engine.service<SdkSettings>().set_offline(true);
         n.sdk.load_rewarded("R", {}, n.keep(n.rewarded, "R"));
         n.settle();
       },
       {"load failed R: Network error: the internet is not reachable."}},
      {"a rewarded ad closed early pays nothing; a click comes while it is up",
       [](NetworkRules& n) {
         // The second pass shows that a click does not cost the reward: "clicked", "reward" and
         // "closed" follow each other.
         n.sdk.control().script_shows("R", {ShowAction::CloseEarly, ShowAction::Click});
         for (int i = 0; i < 2; ++i) {
           n.sdk.load_rewarded("R", {}, n.keep(n.rewarded, "R"));
           n.settle();
           // The reward comes through a callback passed to show and not through an event that keep
           // subscribes to, so each show has to bring its own.
           n.rewarded->show([&n](const NetworkReward&) { n.trace.push_back("reward R"); });
           n.settle();
         }
       },
       {"loaded R", "opened R", "paid R 1000", "closed R", "loaded R", "opened R", "paid R 1000", "clicked R",
        "reward R", "closed R"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rule);
    NetworkRules n;
    row.act(n);
    EXPECT_EQ(n.trace, row.trace);
  }
}

TEST(NetworkAdRules, BannerViewsLoadOnceAtATimeAndAreCountedUntilDestroyed) {
  NetworkRules n;
  // Holding the answer back keeps the first load in flight, so the second load_ad is sure to meet
  // it. One pending load then proves that the second call was ignored.
  n.sdk.control().script_loads("B", {LoadOutcome::pending()});
  auto view = n.sdk.create_banner_view(
      "B", AdSize::anchored_adaptive_full_width(ScreenOrientation::Landscape), AdPosition::Bottom);
  // The handlers below capture the two counters by reference, so the counters must outlive every
  // frame in which the view can raise an event.
  int loaded = 0;
  int impressions = 0;
  view->loaded.add([&] { ++loaded; });
  view->impression_recorded.add([&] { ++impressions; });
  view->load_ad({});
  view->load_ad({});  // in flight: ignored
  EXPECT_EQ(n.sdk.control().pending_loads("B"), 1u);
  n.sdk.control().release("B");
  n.settle();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(impressions, 1);  // visible from its creation, so it is seen as soon as it fills
  EXPECT_TRUE(view->is_visible());

  // A view counts from its creation: this one is never loaded, yet it brings the count to 2.
  auto second = n.sdk.create_banner_view("M", AdSize::medium_rectangle(), AdPosition::Top);
  EXPECT_EQ(n.sdk.live_ad_count(), 2);
  view->destroy();
  EXPECT_FALSE(view->is_visible());
  EXPECT_EQ(n.sdk.live_ad_count(), 1);
  second.reset();  // dropped without destroy: the network still holds it, as a real one would
  EXPECT_EQ(n.sdk.live_ad_count(), 1);
}

}  // namespace
}  // namespace sitework::sdk
