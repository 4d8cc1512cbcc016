/*
 * Plays the part of an ad network: loads and shows are answered by scripted outcomes from
 * control_, a few frame steps later through schedule_. What game code is to hear goes through
 * deliver or deliver_for, which put it in batch_ for the worker or in the main-thread queue,
 * depending on on_main_. Focus changes take deliver_to_main, so that they stay behind the
 * callbacks queued before them. Ads reach back here through link_, and live_ tracks them by id
 * without owning them.
 */
#include "platform/sdk/network/ad_network_sdk.hpp"

#include <cmath>

#include "platform/sdk/ads/ad_focus.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

namespace {
constexpr std::uint64_t kRandomSalt = 0x6e65'7477'6f72'6b32ULL;

// Turns a revenue in whole currency units into millionths, rounded to the nearest: 0.0125 becomes
// 12500.
AdValue value_of(double revenue) {
  AdValue value;
  value.value = std::llround(revenue * 1e6);
  return value;
}
}  // namespace

AdNetworkSdk::AdNetworkSdk(core::Engine& engine)
    : engine_(engine),
      calls_(engine.clock()),
      schedule_(engine),
      control_(engine.service<SdkSettings>(),
               {static_cast<int>(NetworkErrorCode::NoFill), static_cast<int>(NetworkErrorCode::NetworkError),
                static_cast<int>(NetworkErrorCode::NotInitialized),
                static_cast<int>(NetworkErrorCode::NetworkError)},
               kRandomSalt),
      link_(std::make_shared<detail::NetworkLink>(detail::NetworkLink{*this})),
      adapters_{{"sitework.network.MobileAds", {AdapterStatus::State::Ready, "Ready", 0}}} {
  // After the schedule's own hook: what its due tasks deliver goes to the worker in the same step.
  hook_ = engine.add_hook(core::Phase::FrameStart, [this] { frame_start(); });
}

AdNetworkSdk::~AdNetworkSdk() {
  engine_.remove_hook(hook_);
  // Dropped first, so that an ad outliving the network finds its weak link expired and its calls
  // do nothing, rather than reaching a half-destroyed object.
  link_.reset();
}

void AdNetworkSdk::frame_start() {
  if (batch_.empty()) return;
  // Taken out before the run, so a callback that causes another delivery adds to a fresh batch for
  // a later frame step and not to the one being worked through.
  auto batch = std::move(batch_);
  batch_.clear();
  worker_.run(std::move(batch));
}

// The mode is looked at when something is delivered. Switching it leaves callbacks already in
// batch_ on their way to the worker.
void AdNetworkSdk::deliver(std::function<void()> callback) {
  if (on_main_) {
    engine_.main_thread().post(std::move(callback));
  } else {
    batch_.push_back(std::move(callback));
  }
}

void AdNetworkSdk::deliver_for(const std::shared_ptr<NetworkAd>& ad, std::function<void()> callback) {
  // The flag is tested when the callback runs, not when it is queued, so a destroy in between
  // still silences it. Holding ad by shared pointer keeps it alive until then, even if the game
  // has let go of it.
  deliver([ad, callback = std::move(callback)] {
    if (!ad->is_destroyed()) callback();
  });
}

void AdNetworkSdk::deliver_to_main(std::function<void()> task) {
  if (on_main_) {
    engine_.main_thread().post(std::move(task));
    return;
  }
  // Posted from the worker, after the callbacks before it, so it lands behind what they posted.
  core::MainThreadQueue& queue = engine_.main_thread();
  batch_.push_back([&queue, task = std::move(task)] { queue.post(task); });
}

void AdNetworkSdk::set_raise_events_on_main_thread(bool on_main) {
  calls_.add("set_raise_events_on_main_thread", {on_main ? "true" : "false"});
  on_main_ = on_main;
}

void AdNetworkSdk::initialize(std::function<void(const InitializationStatus&)> on_complete) {
  calls_.add("initialize");
  // Completion comes one frame step later. The flag is set even without a callback, and the
  // adapter list is copied at that point, so set_adapters still counts until then.
  schedule_.after(1, [this, on_complete = std::move(on_complete)] {
    initialized_ = true;
    if (!on_complete) return;
    InitializationStatus status(adapters_);
    deliver([on_complete, status] { on_complete(status); });
  });
}

void AdNetworkSdk::begin_load(const std::string& unit, std::function<void(LoadOutcome)> finish) {
  control_.begin_load(unit, initialized_, schedule_, std::move(finish));
}

template <class Ad>
std::shared_ptr<Ad> AdNetworkSdk::make_ad(std::shared_ptr<Ad> ad) {
  // The id must be set before the insert, as it is the key that destroy_ad erases by. Ids only
  // grow, so live_ runs from the oldest ad to the newest, which click_banner relies on.
  ad->id_ = next_id_++;
  live_.emplace(ad->id_, ad);
  return ad;
}

template <class Ad>
void AdNetworkSdk::load_full_screen(const std::string& unit, bool rewarded, AdLoadCallback<Ad> done) {
  // Each load is a request of its own with its own answer, even for a unit already loading.
  begin_load(unit, [this, unit, rewarded, done = std::move(done)](LoadOutcome outcome) {
    // With nobody to hand the ad to, none is made and no revenue is taken from the control.
    if (!done) return;
    switch (outcome.kind) {
      case LoadOutcome::Kind::Fill: {
        auto ad = make_ad(std::make_shared<Ad>(unit, link_));
        ad->revenue_ = control_.take_revenue(unit);
        ad->rewarded_ = rewarded;
        deliver([done, ad] { done(ad, std::nullopt); });
        return;
      }
      // An empty outcome hands over neither an ad nor an error, so callers have to check the
      // pointer and not just the error.
      case LoadOutcome::Kind::Empty: deliver([done] { done(nullptr, std::nullopt); }); return;
      default: {
        const auto error = LoadAdError::of(static_cast<NetworkErrorCode>(outcome.error_code));
        deliver([done, error] { done(nullptr, error); });
        return;
      }
    }
  });
}

void AdNetworkSdk::load_interstitial(const std::string& unit, const AdRequest&,
                                     AdLoadCallback<InterstitialAd> done) {
  calls_.add("load_interstitial", {unit});
  load_full_screen<InterstitialAd>(unit, false, std::move(done));
}

void AdNetworkSdk::load_rewarded(const std::string& unit, const AdRequest&, AdLoadCallback<RewardedAd> done) {
  calls_.add("load_rewarded", {unit});
  load_full_screen<RewardedAd>(unit, true, std::move(done));
}

void AdNetworkSdk::load_app_open(const std::string& unit, const AdRequest&, AdLoadCallback<AppOpenAd> done) {
  calls_.add("load_app_open", {unit});
  load_full_screen<AppOpenAd>(unit, false, std::move(done));
}

// Checks, then schedules an opening and a closing. A refusal is raised as failed_to_show one frame
// step later, never from inside the call, and a destroyed ad gets no event at all. The ad must be
// owned by a shared pointer, since the scheduled steps hold on to it.
void AdNetworkSdk::show_full_screen(FullScreenAd& ad, std::function<void(const NetworkReward&)> on_reward) {
  calls_.add("show", {ad.unit()});
  if (ad.is_destroyed()) return;
  auto self = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
  const auto refuse = [&](NetworkErrorCode code) {
    const AdError error = AdError::of(code);
    schedule_.after(
        1, [this, self, error] { deliver_for(self, [self, error] { self->failed_to_show.raise(error); }); });
  };
  if (ad.shown_) return refuse(NetworkErrorCode::AlreadyShown);
  // Refused before shown_ is set, so this ad can still be shown once the other one has closed.
  if (full_screen_up_) return refuse(NetworkErrorCode::AnotherAdShowing);

  // Set before the scripted action is taken, so a show that fails to display uses the ad up as
  // well.
  ad.shown_ = true;
  const ShowAction action = control_.take_show(ad.unit());
  if (action == ShowAction::FailToDisplay) return refuse(NetworkErrorCode::InternalError);
  // Raised now and not at the opening, so a second show in the same frame step is already refused.
  full_screen_up_ = true;
  const AdValue value = value_of(ad.revenue_);
  schedule_.after(1, [this, self, value, action] {
    deliver_for(self, [self, value, action] {
      self->opened.raise();
      self->impression_recorded.raise();
      self->paid.raise(value);
      if (action == ShowAction::Click) self->clicked.raise();
    });
    // Not tied to the ad: the focus change goes out even if the ad is destroyed, so the loss here
    // is matched by the return at closing. It captures the engine rather than this object.
    deliver_to_main([&engine = engine_] { pass_focus(engine, false); });
  });
  // Counted from the show call, one step after the opening is due: with 3 show frames the ad opens
  // at step 1 and closes at step 4.
  schedule_.after(1 + control_.show_frames(), [this, self, action, on_reward = std::move(on_reward)] {
    // Cleared outside deliver_for, so destroying an ad while it is up does not block later shows.
    full_screen_up_ = false;
    // Copied here, so the reward is the one set when the ad closes and the callback does not read
    // reward_ from another thread.
    const NetworkReward reward = reward_;
    const bool pays = self->rewarded_ && action != ShowAction::CloseEarly && on_reward;
    deliver_for(self, [self, pays, reward, on_reward] {
      if (pays) on_reward(reward);
      self->closed.raise();
    });
    deliver_to_main([&engine = engine_] { pass_focus(engine, true); });
  });
}

std::shared_ptr<BannerView> AdNetworkSdk::create_banner_view(const std::string& unit, AdSize size,
                                                             AdPosition position) {
  calls_.add("create_banner_view",
             {unit, std::to_string(static_cast<int>(size.kind)), std::to_string(static_cast<int>(position))});
  return make_ad(std::make_shared<BannerView>(unit, link_, size, position));
}

void AdNetworkSdk::load_banner(BannerView& view) {
  calls_.add("banner_load_ad", {view.unit()});
  // A load while one is under way is ignored and gets no event of its own; the running load
  // answers for both.
  if (view.is_destroyed() || view.loading_) return;
  view.loading_ = true;
  auto self = std::static_pointer_cast<BannerView>(view.shared_from_this());
  begin_load(view.unit(), [this, self](LoadOutcome outcome) {
    // Cleared ahead of the destroyed check and for every outcome, or the view could not load again
    // after a failure.
    self->loading_ = false;
    if (self->is_destroyed()) return;
    if (outcome.kind == LoadOutcome::Kind::Fill) {
      self->loaded_ = true;
      // A refill is a new ad, so it may record an impression and pay once more.
      self->impression_done_ = false;
      self->revenue_ = control_.take_revenue(self->unit());
      deliver_for(self, [self] { self->loaded.raise(); });
      banner_impression(self);
      return;
    }
    // load_failed needs an error to carry, so an empty outcome is reported as NoFill, unlike in
    // the full-screen loads. A failed reload leaves loaded_ as it was, and an ad filled earlier
    // stays visible.
    const auto code = outcome.kind == LoadOutcome::Kind::Fail
                          ? static_cast<NetworkErrorCode>(outcome.error_code)
                          : NetworkErrorCode::NoFill;
    const LoadAdError error = LoadAdError::of(code);
    deliver_for(self, [self, error] { self->load_failed.raise(error); });
  });
}

// Called both after a fill and after a show, in whichever order they come; the one that finds the
// view shown and filled records the impression, and impression_done_ stops the other.
void AdNetworkSdk::banner_impression(const std::shared_ptr<BannerView>& view) {
  if (!view->shown_ || !view->loaded_ || view->impression_done_ || view->is_destroyed()) return;
  // One impression, and one paid event, per ad that reached the screen.
  view->impression_done_ = true;
  const AdValue value = value_of(view->revenue_);
  deliver_for(view, [view, value] {
    view->impression_recorded.raise();
    view->paid.raise(value);
  });
}

void AdNetworkSdk::show_banner(BannerView& view) {
  calls_.add("banner_show", {view.unit()});
  if (view.is_destroyed()) return;
  view.shown_ = true;
  auto self = std::static_pointer_cast<BannerView>(view.shared_from_this());
  // The conditions are tested again a step later, so a view hidden in the meantime records
  // nothing.
  schedule_.after(1, [this, self] { banner_impression(self); });
}

void AdNetworkSdk::hide_banner(BannerView& view) {
  calls_.add("banner_hide", {view.unit()});
  if (!view.is_destroyed()) view.shown_ = false;
}

void AdNetworkSdk::move_banner(BannerView& view, AdPosition position) {
  calls_.add("banner_set_position", {view.unit(), std::to_string(static_cast<int>(position))});
  if (!view.is_destroyed()) view.position_ = position;
}

void AdNetworkSdk::destroy_ad(NetworkAd& ad) {
  calls_.add("destroy", {ad.unit()});
  // The flag is what silences callbacks already queued. A second destroy is logged again but
  // otherwise changes nothing.
  ad.destroyed_ = true;
  live_.erase(ad.id_);
}

void AdNetworkSdk::click_banner(const std::string& unit) {
  std::shared_ptr<BannerView> target;
  for (const auto& [id, weak] : live_) {
    auto view = std::dynamic_pointer_cast<BannerView>(weak.lock());
    // No break, so the last match wins: of visible views with ids 3 and 7 for the unit, 7 is
    // clicked. Ads already freed lock to null and are passed over.
    if (view && view->unit() == unit && view->is_visible()) target = view;
  }
  if (!target) return;
  schedule_.after(1, [this, target] {
    deliver_for(target, [target] {
      target->clicked.raise();
      target->opened.raise();
    });
    deliver_to_main([&engine = engine_] { pass_focus(engine, false); });
  });
  // One step after the opening, so opened comes before closed and the focus is lost before it is
  // given back.
  schedule_.after(2, [this, target] {
    deliver_for(target, [target] { target->closed.raise(); });
    deliver_to_main([&engine = engine_] { pass_focus(engine, true); });
  });
}

}  // namespace sitework::sdk
