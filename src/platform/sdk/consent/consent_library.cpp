/*
 * Simulates a consent library whose update, form load and form display answer through callbacks on
 * later frame steps. An update settles the status, the status decides whether a form is available,
 * and dismissing a form settles the status again. At both points a scripted status goes first,
 * from one shared queue. Injected errors and the host's profile can make each stage fail, and the
 * NoAnswer profile leaves callbacks uncalled.
 */
#include "platform/sdk/consent/consent_library.hpp"

#include <algorithm>

namespace sitework::sdk {

namespace {
// Codes of the library's own errors.
constexpr int kNoFormCode = 1;
constexpr int kFormShowingCode = 2;
constexpr int kUnreachableCode = 3;

constexpr core::EnumName kGeographies[] = {{"Disabled", 0}, {"EEA", 1}, {"NotEEA", 2}};

FormError profile_error() { return FormError{kUnreachableCode, "The consent service could not be reached."}; }
}  // namespace

std::span<const core::EnumName> enum_names(DebugGeography) { return kGeographies; }

std::string FormError::to_string() const { return "FormError " + std::to_string(code) + ": " + message; }

void ConsentForm::show(ConsentCompletion on_dismissed) { library_.show_form(std::move(on_dismissed)); }

ConsentLibrary::ConsentLibrary(core::Engine& engine)
    : settings_(engine.service<SdkSettings>()), calls_(engine.clock()), schedule_(engine) {}

// The oldest injected error for the stage is used up by one call, and errors for other stages stay
// queued. With none injected, the Error profile fails each request for as long as it is set.
std::optional<FormError> ConsentLibrary::take_error(ConsentStage stage) {
  auto it = std::find_if(errors_.begin(), errors_.end(), [stage](const auto& e) { return e.first == stage; });
  if (it == errors_.end())
    return profile() == ConsentProfile::Error ? std::optional(profile_error()) : std::nullopt;
  FormError error = it->second;
  errors_.erase(it);
  return error;
}

void ConsentLibrary::script_statuses(std::vector<ConsentStatus> statuses) {
  script_.insert(script_.end(), statuses.begin(), statuses.end());
}

void ConsentLibrary::inject_error(ConsentStage stage, FormError error) {
  errors_.emplace_back(stage, std::move(error));
}

// Settles whether consent is required in rising priority: the profile, then region_requires_, then
// the debug geography if it applies to this device. With region_requires_ false and geography EEA
// the result is still required.
ConsentStatus ConsentLibrary::status_after_update(const ConsentRequestParameters& parameters) const {
  const auto& debug = parameters.debug_settings;
  const auto& ids = debug.test_device_hashed_ids;
  const bool debug_applies = device_id_.empty() || std::find(ids.begin(), ids.end(), device_id_) != ids.end();
  bool required =
      region_requires_.value_or(profile() == ConsentProfile::Required || profile() == ConsentProfile::NoForm);
  if (debug_applies && debug.debug_geography != DebugGeography::Disabled)
    required = debug.debug_geography == DebugGeography::Eea;
  // Comes before the kept answer, so a device that already obtained consent gets NotRequired where
  // none is needed.
  if (!required) return ConsentStatus::NotRequired;
  // An answer once given is kept on the device.
  return status_ == ConsentStatus::Obtained ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentLibrary::request_consent_info_update(const ConsentRequestParameters& parameters,
                                                 ConsentCompletion done) {
  calls_.add("request_consent_info_update",
             {parameters.tag_for_under_age_of_consent ? "under_age" : "of_age",
              std::to_string(static_cast<int>(parameters.debug_settings.debug_geography))});
  last_request_ = parameters;
  // Returns before take_error, so an injected error stays queued for a later request.
  if (profile() == ConsentProfile::NoAnswer) return;
  // The error is fixed at the request, while the status is worked out when the answer arrives, so
  // a setting changed in between affects only the status.
  auto error = take_error(ConsentStage::Update);
  schedule_.after(1, [this, parameters, error, done = std::move(done)] {
    // A failed update leaves the status, the script and updated_ untouched.
    if (!error) {
      updated_ = true;
      if (!script_.empty()) {
        status_ = script_.front();
        script_.pop_front();
      } else {
        status_ = status_after_update(parameters);
      }
    }
    if (done) done(error);
  });
}

bool ConsentLibrary::is_consent_form_available() const {
  // A value set explicitly overrides both the profile and the status.
  if (form_available_) return *form_available_;
  if (profile() == ConsentProfile::NoForm) return false;
  return updated_ && (status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained);
}

void ConsentLibrary::load_form(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  calls_.add("load_form");
  if (profile() == ConsentProfile::NoAnswer) return;
  auto error = take_error(ConsentStage::LoadForm);
  // Availability is judged at the request, so an update must have answered before this call; one
  // still in flight doesn't count. An error from take_error is kept in preference to this one.
  if (!error && !is_consent_form_available()) error = FormError{kNoFormCode, "No consent form is available."};
  schedule_.after(1, [this, error, done = std::move(done)] {
    if (!done) return;
    if (error) return done(nullptr, error);
    done(std::make_shared<ConsentForm>(*this), std::nullopt);
  });
}

void ConsentLibrary::show_form(ConsentCompletion on_dismissed) {
  calls_.add("show_form");
  if (profile() == ConsentProfile::NoAnswer) return;
  auto error = take_error(ConsentStage::ShowForm);
  // A second show fails without disturbing the form already up or its callback.
  if (!error && form_up_) error = FormError{kFormShowingCode, "A consent form is already on screen."};
  if (error) {
    schedule_.after(1, [error, on_dismissed = std::move(on_dismissed)] {
      if (on_dismissed) on_dismissed(error);
    });
    return;
  }
  form_up_ = true;
  ++forms_shown_;
  schedule_.after(form_frames_, [this, on_dismissed = std::move(on_dismissed)] {
    // Cleared, and the status settled, before the callback runs, so the callback reads the new
    // status and may show another form at once.
    form_up_ = false;
    if (!script_.empty()) {
      // Updates and dismissals share the queue: with Required and Obtained scripted, an update
      // takes the first and the dismissal after it the second.
      status_ = script_.front();
      script_.pop_front();
    } else {
      status_ = ConsentStatus::Obtained;
    }
    if (on_dismissed) on_dismissed(std::nullopt);
  });
}

void ConsentLibrary::reset() {
  calls_.add("reset");
  status_ = ConsentStatus::Unknown;
  // Makes the form unavailable until another update succeeds, unless form_available_ says
  // otherwise. Scripted statuses and injected errors are kept.
  updated_ = false;
}

}  // namespace sitework::sdk
