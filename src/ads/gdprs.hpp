#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/class_registry.hpp"
#include "platform/core/component.hpp"
#include "platform/sdk/consent/consent_library.hpp"

namespace sitework::game {

// The second network's consent flow: asks the consent library for the player's consent
// information when its scene starts and, where the library says consent is required, loads and
// shows the library's form, and shows it again after every dismissal for as long as consent is
// still required. Nothing waits for it and nothing reads its outcome.
class GDPRS : public core::Component {
 public:
  // The form the library loaded last; it is the one shown.
  std::shared_ptr<sdk::ConsentForm> _consentForm;

  // Developer settings for trying the form out: a debug geography for the library to pretend, and
  // the hashed identifier of a test device (32 upper-case hexadecimal characters) on which it does.
  // Both off unless the scene sets them, so a published game asks as the player's device is.
  sdk::DebugGeography debug_geography = sdk::DebugGeography::Disabled;
  std::string test_device_hashed_id;

  static void bind(core::ClassBuilder<GDPRS>& c);

  void on_start() override;

  void OnConsentInfoUpdated(std::optional<sdk::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error);
  void OnShowForm(std::optional<sdk::FormError> error);

 private:
  sdk::ConsentRequestParameters request() const;
  // The library's answers reach the flow only while the component lives.
  template <class... Args>
  auto answer_to(void (GDPRS::*handler)(Args...));
  // A library that never answers is reported once; the game goes on without it.
  void asked();
  core::Routine report_silence(int ask);
  bool answered(const std::optional<sdk::FormError>& error);

  int asks_ = 0;
  bool waiting_ = false;
  bool silence_reported_ = false;
};

}  // namespace sitework::game
