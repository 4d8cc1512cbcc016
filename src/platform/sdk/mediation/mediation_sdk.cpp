/*
 * Simulates the ad life cycle by answering calls through a frame schedule. The game's create, load
 * and show calls are logged, then handed to helpers shared by the two view kinds or by the three
 * full-screen formats. Loads go through the ad control, whose outcome comes back to a callback
 * that updates the stored state first and raises the event after. Handlers may call straight back
 * into the SDK, so state is settled before an event and looked up again after a wait. Banners and
 * rectangles may coexist, while one full-screen ad at most holds the screen.
 */
#include "platform/sdk/mediation/mediation_sdk.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/sdk/ads/ad_focus.hpp"

namespace sitework::sdk {

namespace {
constexpr std::uint64_t kRandomSalt = 0x6d65'6469'6174'696fULL;

// Logs the position as its enumerator number, so TopLeft reads "0" and BottomRight "8"; reordering
// the enum would change what the log holds.
std::string text(AdViewPosition position) { return std::to_string(static_cast<int>(position)); }
}  // namespace

// The control deals in plain integers for error codes, so they are cast here and cast back in
// error_for.
MediationSdk::MediationSdk(core::Engine& engine)
    : engine_(engine),
      calls_(engine.clock()),
      schedule_(engine),
      control_(
          engine.service<SdkSettings>(),
          {static_cast<int>(MediationErrorCode::NoFill), static_cast<int>(MediationErrorCode::NetworkError),
           static_cast<int>(MediationErrorCode::SdkNotInitialized),
           static_cast<int>(MediationErrorCode::NoNetwork)},
          kRandomSalt) {}

void MediationSdk::set_has_user_consent(bool consent) {
  calls_.add("set_has_user_consent", {consent ? "true" : "false"});
  consent_ = consent;
}

void MediationSdk::set_sdk_key(std::string key) {
  calls_.add("set_sdk_key", {key});
  sdk_key_ = std::move(key);
}

// Without a key no event follows and the SDK stays as it was.
void MediationSdk::initialize() {
  calls_.add("initialize");
  if (sdk_key_.empty()) {
    core::log_error("Mediation SDK: initialise needs an SDK key; nothing was started.");
    return;
  }
  // The flag is set before the event, so a handler that asks is_initialized() already gets true.
  schedule_.after(1, [this] {
    initialized_ = true;
    initialized.raise(SdkConfiguration{true});
  });
}

// Takes a revenue figure from the control on each call, so it is called once per filled load and
// the result is kept with the view or unit. Refused shows build their own AdInfo with zero revenue
// instead.
AdInfo MediationSdk::make_ad_info(const std::string& unit, MediationAdFormat format) {
  return AdInfo{unit, std::string(ad_format_label(format)), network_name_, {}, control_.take_revenue(unit)};
}

// Only a Fail outcome brings its own code: Fail with -1009 becomes NoNetwork. Other outcomes
// passed here are reported as NoFill.
ErrorInfo MediationSdk::error_for(const LoadOutcome& outcome) {
  const auto code = outcome.kind == LoadOutcome::Kind::Fail
                        ? static_cast<MediationErrorCode>(outcome.error_code)
                        : MediationErrorCode::NoFill;
  return ErrorInfo{code, std::string(error_code_message(code))};
}

void MediationSdk::begin_load(const std::string& unit, std::function<void(LoadOutcome)> finish) {
  control_.begin_load(unit, initialized_, schedule_, std::move(finish));
}

// ---- banners and medium rectangles ----

MediationSdk::View* MediationSdk::find_view(ViewKind kind, const std::string& unit) {
  // The map keeps an entry in place until it is erased, so the pointer survives other units coming
  // and going. It must not be kept across an event, whose handler may destroy the view.
  auto it = views(kind).find(unit);
  return it == views(kind).end() ? nullptr : &it->second;
}

const MediationSdk::View* MediationSdk::find_view(ViewKind kind, const std::string& unit) const {
  auto it = views(kind).find(unit);
  return it == views(kind).end() ? nullptr : &it->second;
}

void MediationSdk::after_for_view(int frames, ViewKind kind, const std::string& unit,
                                  std::function<void(View&)> task) {
  const View* view = find_view(kind, unit);
  if (!view) return;
  // The number is kept rather than the pointer, since the view may be gone when the task runs. If
  // generation 1 is destroyed and the unit made again as generation 2, the task for 1 finds 2 and
  // does nothing.
  const std::uint64_t generation = view->generation;
  schedule_.after(frames, [this, kind, unit, generation, task = std::move(task)] {
    // A view destroyed or made again since keeps none of the old one's events.
    View* now = find_view(kind, unit);
    if (now && now->generation == generation) task(*now);
  });
}

// Overwrites an existing view of the unit with a fresh one: hidden, without an ad, and without the
// earlier parameters, colour or width.
void MediationSdk::create_view(ViewKind kind, const std::string& unit, AdViewPosition position) {
  View view;
  view.state.position = position;
  // Both view kinds draw from this one counter, and destroying a view does not turn it back, so a
  // remade view differs from its predecessor.
  view.generation = next_generation_++;
  views(kind)[unit] = view;
  const std::uint64_t generation = view.generation;
  const MediationAdFormat format =
      kind == ViewKind::Banner ? MediationAdFormat::Banner : MediationAdFormat::MRec;
  // The control picks the delay, so this callback makes the generation check itself instead of
  // going through after_for_view. A load begun for a replaced view ends here without an event.
  begin_load(unit, [this, kind, unit, generation, format](LoadOutcome outcome) {
    View* now = find_view(kind, unit);
    if (!now || now->generation != generation) return;
    if (outcome.kind == LoadOutcome::Kind::Fill) {
      now->state.loaded = true;
      now->revenue_paid = false;
      now->ad = make_ad_info(unit, format);
      // Copied because a handler may destroy or remake the view, which would change the ad under
      // the handlers still to be called.
      const AdInfo ad = now->ad;
      view_events(kind).loaded.raise(unit, ad);
      // Covers a view shown before its ad arrived. The view is looked up afresh there, as the
      // loaded handler may have removed it.
      pay_view_revenue(kind, unit);
    } else {
      view_events(kind).load_failed.raise(unit, error_for(outcome));
    }
  });
}

// Called both after a show and after a fill, so whichever comes last pays. Shown at frame 5 and
// filled at frame 8, the try at frame 6 finds no ad and the fill pays. Hiding and showing again
// does not pay twice for the same ad.
void MediationSdk::pay_view_revenue(ViewKind kind, const std::string& unit) {
  View* view = find_view(kind, unit);
  if (!view || !view->state.shown || !view->state.loaded || view->revenue_paid) return;
  // One paid impression per ad that reached the screen.
  view->revenue_paid = true;
  // The flag is already set at this point, so a handler that shows the view again cannot cause a
  // second payment.
  const AdInfo ad = view->ad;
  view_events(kind).revenue_paid.raise(unit, ad);
}

// The view counts as shown at once, but payment is tried a step later; a hide in between prevents
// it.
void MediationSdk::show_view(ViewKind kind, const std::string& unit) {
  View* view = find_view(kind, unit);
  if (!view) return;
  view->state.shown = true;
  after_for_view(1, kind, unit, [this, kind, unit](View&) { pay_view_revenue(kind, unit); });
}

// Leaves the ad and a running load alone, so a later show can use them.
void MediationSdk::hide_view(ViewKind kind, const std::string& unit) {
  if (View* view = find_view(kind, unit)) view->state.shown = false;
}

void MediationSdk::move_view(ViewKind kind, const std::string& unit, AdViewPosition position) {
  if (View* view = find_view(kind, unit)) view->state.position = position;
}

// Tasks still waiting for the view are not cancelled; they find no view, or another generation,
// and drop out. An unknown unit changes nothing.
void MediationSdk::destroy_view(ViewKind kind, const std::string& unit) { views(kind).erase(unit); }

void MediationSdk::click_view(ViewKind kind, const std::string& unit) {
  const View* view = find_view(kind, unit);
  if (!view || !view->state.shown || !view->state.loaded) return;
  // The click is reported before the game loses focus, a step after the tap.
  after_for_view(1, kind, unit, [this, kind, unit](View& now) {
    const AdInfo ad = now.ad;
    view_events(kind).clicked.raise(unit, ad);
    pass_focus(engine_, false);
  });
  // Not tied to the view, so a banner destroyed by its click handler still lets the game regain
  // focus.
  schedule_.after(2, [this] { pass_focus(engine_, true); });
}

void MediationSdk::create_banner(const std::string& unit, AdViewPosition position) {
  calls_.add("create_banner", {unit, text(position)});
  create_view(ViewKind::Banner, unit, position);
}

// Parameters are appended, so setting a key twice keeps both pairs in call order. For a unit
// without a banner the call is logged and has no other effect.
void MediationSdk::set_banner_extra_parameter(const std::string& unit, const std::string& key,
                                              const std::string& value) {
  calls_.add("set_banner_extra_parameter", {unit, key, value});
  if (View* view = find_view(ViewKind::Banner, unit)) view->state.extra_parameters.emplace_back(key, value);
}

void MediationSdk::set_banner_background_color(const std::string& unit, core::Color color) {
  calls_.add("set_banner_background_color", {unit, std::to_string(color.r), std::to_string(color.g),
                                             std::to_string(color.b), std::to_string(color.a)});
  if (View* view = find_view(ViewKind::Banner, unit)) view->state.background_color = color;
}

void MediationSdk::set_banner_width(const std::string& unit, float width) {
  // to_string writes six decimals, so a width of 320 is logged as "320.000000".
  calls_.add("set_banner_width", {unit, std::to_string(width)});
  if (View* view = find_view(ViewKind::Banner, unit)) view->state.width = width;
}

void MediationSdk::show_banner(const std::string& unit) {
  calls_.add("show_banner", {unit});
  show_view(ViewKind::Banner, unit);
}

void MediationSdk::hide_banner(const std::string& unit) {
  calls_.add("hide_banner", {unit});
  hide_view(ViewKind::Banner, unit);
}

void MediationSdk::update_banner_position(const std::string& unit, AdViewPosition position) {
  calls_.add("update_banner_position", {unit, text(position)});
  move_view(ViewKind::Banner, unit, position);
}

void MediationSdk::destroy_banner(const std::string& unit) {
  calls_.add("destroy_banner", {unit});
  destroy_view(ViewKind::Banner, unit);
}

bool MediationSdk::is_banner_visible(const std::string& unit) const {
  const View* view = find_view(ViewKind::Banner, unit);
  return view && view->state.shown && view->state.loaded;
}

// Points into the live view: destroy_banner ends its life, and a second create_banner changes what
// it shows.
const MediationAdView* MediationSdk::banner(const std::string& unit) const {
  const View* view = find_view(ViewKind::Banner, unit);
  return view ? &view->state : nullptr;
}

void MediationSdk::create_mrec(const std::string& unit, AdViewPosition position) {
  calls_.add("create_mrec", {unit, text(position)});
  create_view(ViewKind::MRec, unit, position);
}

void MediationSdk::show_mrec(const std::string& unit) {
  calls_.add("show_mrec", {unit});
  show_view(ViewKind::MRec, unit);
}

void MediationSdk::hide_mrec(const std::string& unit) {
  calls_.add("hide_mrec", {unit});
  hide_view(ViewKind::MRec, unit);
}

void MediationSdk::update_mrec_position(const std::string& unit, AdViewPosition position) {
  calls_.add("update_mrec_position", {unit, text(position)});
  move_view(ViewKind::MRec, unit, position);
}

void MediationSdk::destroy_mrec(const std::string& unit) {
  calls_.add("destroy_mrec", {unit});
  destroy_view(ViewKind::MRec, unit);
}

bool MediationSdk::is_mrec_visible(const std::string& unit) const {
  const View* view = find_view(ViewKind::MRec, unit);
  return view && view->state.shown && view->state.loaded;
}

const MediationAdView* MediationSdk::mrec(const std::string& unit) const {
  const View* view = find_view(ViewKind::MRec, unit);
  return view ? &view->state : nullptr;
}

// Taps are not written to the call log, since they stand for the user's act and not for a call by
// the game.
void MediationSdk::click_banner(const std::string& unit) { click_view(ViewKind::Banner, unit); }
void MediationSdk::click_mrec(const std::string& unit) { click_view(ViewKind::MRec, unit); }

// Views still waiting for an ad count too; full-screen units do not.
int MediationSdk::live_ad_count() const { return static_cast<int>(views_[0].size() + views_[1].size()); }

// ---- full-screen ads ----

MediationAdEvents& MediationSdk::full_screen_events(MediationAdFormat format) {
  switch (format) {
    // Returned as the base type, which lacks reward_received; the reward is therefore raised on
    // rewarded_events directly.
    case MediationAdFormat::Rewarded: return rewarded_events;
    case MediationAdFormat::AppOpen: return app_open_events;
    default: return interstitial_events;
  }
}

void MediationSdk::load_full_screen(MediationAdFormat format, const std::string& unit) {
  // The key pairs format with unit, so one identifier used for two formats has two separate
  // states. The entry is made on first use.
  Unit& state = units_[{format, unit}];
  // One ad per unit: a load in flight, or an ad waiting to be shown, makes a further load a no-op.
  if (state.loading || state.ready) return;
  state.loading = true;
  begin_load(unit, [this, format, unit](LoadOutcome outcome) {
    Unit& now = units_[{format, unit}];
    // Cleared before either event, so a load_failed handler can start the next load at once;
    // otherwise that call would be ignored as still in flight.
    now.loading = false;
    MediationAdEvents& events = full_screen_events(format);
    if (outcome.kind == LoadOutcome::Kind::Fill) {
      now.ready = true;
      now.ad = make_ad_info(unit, format);
      const AdInfo ad = now.ad;
      events.loaded.raise(unit, ad);
    } else {
      events.load_failed.raise(unit, error_for(outcome));
    }
  });
}

bool MediationSdk::is_ready(MediationAdFormat format, const std::string& unit) const {
  // Uses find, so asking about an unknown unit adds no entry.
  auto it = units_.find({format, unit});
  return it != units_.end() && it->second.ready;
}

// Checks run in a fixed order: screen taken, ad not ready, display failure. A refusal for a taken
// screen leaves the unit's ad ready for a later try.
void MediationSdk::show_full_screen(MediationAdFormat format, const std::string& unit,
                                    const std::string& placement) {
  MediationAdEvents& events = full_screen_events(format);
  const auto refuse = [&](MediationErrorCode code) {
    const AdInfo ad{unit, std::string(ad_format_label(format)), network_name_, placement, 0.0};
    const ErrorInfo error{code, std::string(error_code_message(code))};
    // The task outlives this call, so it copies the unit, error and ad; the events are a member of
    // the SDK and can be held by reference.
    schedule_.after(1, [&events, unit, error, ad] { events.display_failed.raise(unit, error, ad); });
  };
  if (on_screen_) return refuse(MediationErrorCode::FullscreenAdAlreadyShowing);
  Unit& state = units_[{format, unit}];
  if (!state.ready) return refuse(MediationErrorCode::FullscreenAdNotReady);

  // The ad is used up from here on, even if display then fails, and the unit needs a new load.
  state.ready = false;
  // Asked for after the checks above, so a show refused by them takes no action from the control.
  const ShowAction action = control_.take_show(unit);
  if (action == ShowAction::FailToDisplay) return refuse(MediationErrorCode::AdDisplayFailed);
  // Claimed at the call and not at the displayed event, so a second show in the same frame step is
  // already refused.
  on_screen_ = OnScreen{format, unit};
  // A copy, because the unit may load its next ad while this one is still up, and that would
  // replace the stored one.
  AdInfo ad = state.ad;
  ad.placement = placement;
  schedule_.after(1, [this, &events, unit, ad, action] {
    events.displayed.raise(unit, ad);
    events.revenue_paid.raise(unit, ad);
    pass_focus(engine_, false);
    if (action == ShowAction::Click) events.clicked.raise(unit, ad);
  });
  // Counted from the call: with show_frames() at 3 the ad is displayed one step later and hidden
  // four steps later. A reward comes before the hidden event, and closing early forfeits it.
  schedule_.after(1 + control_.show_frames(), [this, &events, format, unit, ad, action] {
    if (format == MediationAdFormat::Rewarded && action != ShowAction::CloseEarly)
      rewarded_events.reward_received.raise(unit, reward_, ad);
    // Free before the hidden event: the game asks for its next ad from that handler.
    on_screen_.reset();
    events.hidden.raise(unit, ad);
    // Focus returns after the hidden handlers have run, so a show they ask for has claimed the
    // screen by then.
    pass_focus(engine_, true);
  });
}

void MediationSdk::load_interstitial(const std::string& unit) {
  calls_.add("load_interstitial", {unit});
  load_full_screen(MediationAdFormat::Interstitial, unit);
}

bool MediationSdk::is_interstitial_ready(const std::string& unit) const {
  return is_ready(MediationAdFormat::Interstitial, unit);
}

// The custom data goes into the call log and is not passed on to the events.
void MediationSdk::show_interstitial(const std::string& unit, const std::string& placement,
                                     const std::string& custom_data) {
  calls_.add("show_interstitial", {unit, placement, custom_data});
  show_full_screen(MediationAdFormat::Interstitial, unit, placement);
}

void MediationSdk::load_rewarded_ad(const std::string& unit) {
  calls_.add("load_rewarded_ad", {unit});
  load_full_screen(MediationAdFormat::Rewarded, unit);
}

bool MediationSdk::is_rewarded_ad_ready(const std::string& unit) const {
  return is_ready(MediationAdFormat::Rewarded, unit);
}

void MediationSdk::show_rewarded_ad(const std::string& unit, const std::string& placement,
                                    const std::string& custom_data) {
  calls_.add("show_rewarded_ad", {unit, placement, custom_data});
  show_full_screen(MediationAdFormat::Rewarded, unit, placement);
}

void MediationSdk::load_app_open_ad(const std::string& unit) {
  calls_.add("load_app_open_ad", {unit});
  load_full_screen(MediationAdFormat::AppOpen, unit);
}

bool MediationSdk::is_app_open_ad_ready(const std::string& unit) const {
  return is_ready(MediationAdFormat::AppOpen, unit);
}

void MediationSdk::show_app_open_ad(const std::string& unit, const std::string& placement,
                                    const std::string& custom_data) {
  calls_.add("show_app_open_ad", {unit, placement, custom_data});
  show_full_screen(MediationAdFormat::AppOpen, unit, placement);
}

}  // namespace sitework::sdk
