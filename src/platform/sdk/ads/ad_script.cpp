/*
 * Decides how simulated ad loads and shows turn out. A load is first checked for initialisation
 * and internet, then takes the next scripted outcome of its unit, or one from the host's profile
 * once the script is used up. The answer reaches the caller through the frame schedule, unless the
 * outcome is pending: then the callback is parked per unit until a release supplies the real
 * outcome. Shows and revenues draw on scripts of their own in the same way.
 */
#include "platform/sdk/ads/ad_script.hpp"

namespace sitework::sdk {

namespace {
// The flaky profile: how often a load fills, fails for want of inventory, fails on the network;
// how often a video is watched, closed early, clicked.
constexpr double kFlakyFill = 0.6;
// What fill and no-fill leave over, 1 - 0.6 - 0.3 = 0.1, is the share of network errors.
constexpr double kFlakyNoFill = 0.3;
constexpr double kFlakyWatch = 0.7;
// The remaining 0.1 of the shows are clicks.
constexpr double kFlakyCloseEarly = 0.2;

// Takes the oldest entry of a unit's queue. An unknown unit and a used-up queue both give nullopt,
// which callers read as "no script"; looking up with find keeps a query from creating an empty
// queue.
template <class T>
std::optional<T> pop(std::map<std::string, std::deque<T>>& scripts, const std::string& unit) {
  auto it = scripts.find(unit);
  if (it == scripts.end() || it->second.empty()) return std::nullopt;
  T value = std::move(it->second.front());
  it->second.pop_front();
  return value;
}
}  // namespace

AdControl::AdControl(const SdkSettings& settings, ProfileCodes codes, std::uint64_t salt)
    : settings_(settings), codes_(codes), salt_(salt) {}

void AdControl::script_loads(const std::string& unit, std::vector<LoadOutcome> outcomes) {
  auto& script = loads_[unit];
  script.insert(script.end(), outcomes.begin(), outcomes.end());
}

void AdControl::script_shows(const std::string& unit, std::vector<ShowAction> actions) {
  auto& script = shows_[unit];
  script.insert(script.end(), actions.begin(), actions.end());
}

void AdControl::script_revenue(const std::string& unit, std::vector<double> revenues) {
  auto& script = revenues_[unit];
  script.insert(script.end(), revenues.begin(), revenues.end());
}

std::size_t AdControl::pending_loads(const std::string& unit) const {
  auto it = parked_.find(unit);
  return it == parked_.end() ? 0 : it->second.size();
}

bool AdControl::release(const std::string& unit, LoadOutcome outcome) {
  auto resume = pop(parked_, unit);
  if (!resume) return false;
  // The parked callback passes on whatever it gets without parking again, so a pending outcome
  // would reach `finish` as if it were an answer; it becomes a fill instead.
  if (outcome.kind == LoadOutcome::Kind::Pending) outcome = LoadOutcome::fill();
  (*resume)(outcome);
  return true;
}

void AdControl::clear() {
  // Parked callbacks are dropped without being called, so those loads get no answer. The random
  // stream, the default revenue and the frame counts stay as they are.
  loads_.clear();
  shows_.clear();
  revenues_.clear();
  parked_.clear();
}

double AdControl::draw() {
  // Seeded on first use so that the host's seed, set after the SDK was made, still counts; each
  // SDK draws from its own stream, so one SDK's traffic never changes what the other answers.
  if (!random_ || seeded_with_ != settings_.ad_seed()) {
    seeded_with_ = settings_.ad_seed();
    // A changed seed restarts the stream from its beginning; an unchanged one continues it.
    random_.emplace(seeded_with_ ^ salt_);
  }
  return random_->next_double();
}

// A script entry goes before the profile and uses no random number, so scripted loads don't shift
// the later flaky rolls. With the flaky profile a roll of 0.5 fills, 0.75 is a no-fill and 0.95 a
// network error.
LoadOutcome AdControl::take_load(const std::string& unit) {
  if (auto scripted = pop(loads_, unit)) return *scripted;
  switch (settings_.ad_profile()) {
    case AdProfile::Fill: return LoadOutcome::fill();
    case AdProfile::NoFill: return LoadOutcome::fail(codes_.no_fill);
    case AdProfile::Flaky: {
      const double roll = draw();
      if (roll < kFlakyFill) return LoadOutcome::fill();
      if (roll < kFlakyFill + kFlakyNoFill) return LoadOutcome::fail(codes_.no_fill);
      return LoadOutcome::fail(codes_.network_error);
    }
  }
  return LoadOutcome::fill();
}

ShowAction AdControl::take_show(const std::string& unit) {
  if (auto scripted = pop(shows_, unit)) return *scripted;
  // FailToDisplay never comes from a profile, only from a script. Flaky shows share the random
  // stream with flaky loads, so the order of the calls decides who gets which roll.
  if (settings_.ad_profile() != AdProfile::Flaky) return ShowAction::Watch;
  const double roll = draw();
  if (roll < kFlakyWatch) return ShowAction::Watch;
  if (roll < kFlakyWatch + kFlakyCloseEarly) return ShowAction::CloseEarly;
  return ShowAction::Click;
}

double AdControl::take_revenue(const std::string& unit) {
  if (auto scripted = pop(revenues_, unit)) return *scripted;
  return default_revenue_;
}

void AdControl::park(const std::string& unit, std::function<void(LoadOutcome)> resume) {
  parked_[unit].push_back(std::move(resume));
}

void AdControl::begin_load(const std::string& unit, bool initialized, FrameSchedule& schedule,
                           std::function<void(LoadOutcome)> finish) {
  LoadOutcome outcome;
  // Checked ahead of the network, so an uninitialised SDK reports that even when offline.
  if (!initialized) {
    outcome = LoadOutcome::fail(codes_.not_initialized);
  } else if (!settings_.internet_reachable()) {
    outcome = LoadOutcome::fail(codes_.no_network);
  } else {
    outcome = take_load(unit);
  }
  answer_load(unit, outcome, schedule, std::move(finish));
}

void AdControl::answer_load(const std::string& unit, LoadOutcome outcome, FrameSchedule& schedule,
                            std::function<void(LoadOutcome)> finish) {
  if (outcome.kind == LoadOutcome::Kind::Pending) {
    // The callback keeps `this` and a reference to the schedule, so both must outlive the parked
    // load. load_frames() is read at the release: with 3 frames the answer comes 3 steps after the
    // release, however long the load was parked.
    park(unit, [this, &schedule, finish = std::move(finish)](LoadOutcome released) {
      schedule.after(load_frames(), [finish, released] { finish(released); });
    });
    return;
  }
  schedule.after(load_frames(), [finish = std::move(finish), outcome] { finish(outcome); });
}

}  // namespace sitework::sdk
