#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/field_types.hpp"
#include "platform/sdk/call_log.hpp"
#include "platform/sdk/frame_schedule.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, Eea, NotEea };
// Content names them "Disabled", "EEA" and "NotEEA".
std::span<const core::EnumName> enum_names(DebugGeography);

struct ConsentDebugSettings {
  DebugGeography debug_geography = DebugGeography::Disabled;
  std::vector<std::string> test_device_hashed_ids;
};

struct ConsentRequestParameters {
  bool tag_for_under_age_of_consent = false;
  ConsentDebugSettings debug_settings;
};

struct FormError {
  int code = 0;
  std::string message;
  // As the game writes the error object to its log.
  std::string to_string() const;
};

enum class ConsentStage { Update, LoadForm, ShowForm };

using ConsentCompletion = std::function<void(std::optional<FormError>)>;

class ConsentLibrary;

// A loaded consent form; showing it keeps it up until the user dismisses it.
class ConsentForm {
 public:
  explicit ConsentForm(ConsentLibrary& library) : library_(library) {}
  void show(ConsentCompletion on_dismissed);

 private:
  ConsentLibrary& library_;
};

// The second network's consent library stand-in. Completions come on the main thread in a later
// frame step. Which status an update or a dismissal leads to is scripted by tests; unscripted, the
// debug geography decides, and without one the host's consent profile (a region that needs consent
// keeps asking until the form is answered). The profile can also take the form away, fail every
// call, or leave every call unanswered.
class ConsentLibrary : public core::Service {
 public:
  explicit ConsentLibrary(core::Engine& engine);
  ConsentLibrary(const ConsentLibrary&) = delete;
  ConsentLibrary& operator=(const ConsentLibrary&) = delete;

  void request_consent_info_update(const ConsentRequestParameters& parameters, ConsentCompletion done);
  ConsentStatus consent_status() const { return status_; }
  bool is_consent_form_available() const;
  void load_form(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done);
  void reset();

  // Control and inspection.
  // Each update and each dismissal takes the next status; when they run out, the rules decide.
  void script_statuses(std::vector<ConsentStatus> statuses);
  // Fails the next call of that stage with this error.
  void inject_error(ConsentStage stage, FormError error);
  void set_form_available(std::optional<bool> available) { form_available_ = available; }
  // Debug settings count only on a listed test device; without an identifier the device is an
  // emulator, on which they always count.
  void set_device_hashed_id(std::string id) { device_id_ = std::move(id); }
  // Where the device is when no debug geography applies; unset, the host's profile says.
  void set_region_requires_consent(std::optional<bool> required) { region_requires_ = required; }
  void set_form_frames(int frames) { form_frames_ = frames < 1 ? 1 : frames; }
  int forms_shown() const { return forms_shown_; }
  bool form_on_screen() const { return form_up_; }
  const ConsentRequestParameters& last_request() const { return last_request_; }
  const CallLog& calls() const { return calls_; }

 private:
  friend class ConsentForm;
  void show_form(ConsentCompletion on_dismissed);
  std::optional<FormError> take_error(ConsentStage stage);
  ConsentStatus status_after_update(const ConsentRequestParameters& parameters) const;
  ConsentProfile profile() const { return settings_.consent_profile(); }

  const SdkSettings& settings_;
  CallLog calls_;
  FrameSchedule schedule_;

  ConsentStatus status_ = ConsentStatus::Unknown;
  bool updated_ = false;
  std::deque<ConsentStatus> script_;
  std::vector<std::pair<ConsentStage, FormError>> errors_;
  std::optional<bool> form_available_;
  std::string device_id_;
  std::optional<bool> region_requires_;
  int form_frames_ = 1;
  int forms_shown_ = 0;
  bool form_up_ = false;
  ConsentRequestParameters last_request_;
};

}  // namespace sitework::sdk
