/*
 * Runs the consent flow as a chain of library callbacks: update the information, load a form if
 * one is available, show it if consent is required, and load again after it is dismissed. The
 * chain ends at an error, when no form is available, or when a load finds consent not required.
 * Before the update and each load, asked() starts a timed wait, and the handlers pass through
 * answered(), which ends it.
 */
#include "ads/gdprs.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/routine.hpp"
#include "platform/scene/content_checks.hpp"

namespace sitework::game {

namespace {

// Unscaled seconds the library is given to answer before the flow says it has not.
constexpr float kAnswerWait = 3.0f;
constexpr std::size_t kDeviceIdLength = 32;

sdk::ConsentLibrary& library() { return core::Engine::current().service<sdk::ConsentLibrary>(); }

bool is_hashed_device_id(const std::string& id) {
  return id.size() == kDeviceIdLength && std::all_of(id.begin(), id.end(), [](char c) {
           // The cast matters because isdigit is undefined for negative char values. Lower-case
           // digits are refused.
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
         });
}

}  // namespace

void GDPRS::bind(core::ClassBuilder<GDPRS>& c) {
  c.field("debug_geography", &GDPRS::debug_geography)
      .field("test_device_hashed_id", &GDPRS::test_device_hashed_id)
      .method("LoadConsentForm", &GDPRS::LoadConsentForm);
}

template <class... Args>
auto GDPRS::answer_to(void (GDPRS::*handler)(Args...)) {
  return [self = core::Ref<GDPRS>(this), handler](Args... args) {
    if (GDPRS* live = self.get()) (live->*handler)(std::move(args)...);
  };
}

sdk::ConsentRequestParameters GDPRS::request() const {
  sdk::ConsentRequestParameters parameters;
  parameters.tag_for_under_age_of_consent = false;
  parameters.debug_settings.debug_geography = debug_geography;
  if (is_hashed_device_id(test_device_hashed_id))
    parameters.debug_settings.test_device_hashed_ids.push_back(test_device_hashed_id);
  return parameters;
}

void GDPRS::on_start() {
  if (!test_device_hashed_id.empty() && !is_hashed_device_id(test_device_hashed_id))
    scene::report_field(*this, "test_device_hashed_id",
                        "is not 32 upper-case hexadecimal characters; no test device is listed");
  // Marked as waiting before the request goes out: if the library answered within the call, the
  // opposite order would leave waiting_ set after the answer and report a silence that never was.
  asked();
  library().request_consent_info_update(request(), answer_to(&GDPRS::OnConsentInfoUpdated));
}

void GDPRS::asked() {
  waiting_ = true;
  // The number keeps an old timer from speaking for a newer request. If the update goes out at 0 s
  // as 1 and is answered at 1 s, the load may follow at once as 2; the first timer wakes at 3 s,
  // finds 1 against 2 and stays silent, and the one due at 4 s can report.
  start_routine(report_silence(++asks_));
}

core::Routine GDPRS::report_silence(int ask) {
  co_await core::wait_unscaled(kAnswerWait);
  if (!waiting_ || ask != asks_ || silence_reported_) co_return;
  silence_reported_ = true;
  // The text spells out the 3 s of kAnswerWait, so the two change together.
  core::log_warning("GDPRS: the consent library has not answered in 3 s; the game goes on without its form.");
}

// Every error of the library ends the flow: it is logged as it came, and nothing is tried again.
bool GDPRS::answered(const std::optional<sdk::FormError>& error) {
  waiting_ = false;
  if (!error) return true;
  core::log_error(error->to_string());
  return false;
}

void GDPRS::OnConsentInfoUpdated(std::optional<sdk::FormError> error) {
  if (!answered(error)) return;
  if (library().is_consent_form_available()) LoadConsentForm();
}

void GDPRS::LoadConsentForm() {
  asked();
  library().load_form(answer_to(&GDPRS::OnLoadConsentForm));
}

void GDPRS::OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
  if (!answered(error)) return;
  _consentForm = std::move(form);
  if (library().consent_status() != sdk::ConsentStatus::Required || !_consentForm) return;
  // The form is up until the player dismisses it; that is not a wait for the library.
  _consentForm->show(answer_to(&GDPRS::OnShowForm));
}

void GDPRS::OnShowForm(std::optional<sdk::FormError> error) {
  if (!answered(error)) return;
  LoadConsentForm();
}

}  // namespace sitework::game
