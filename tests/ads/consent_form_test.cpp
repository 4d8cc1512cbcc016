// The second network's consent form, over the consent library as the host sets it to answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/gdprs.hpp"
#include "game/registration.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/sdk/consent/consent_library.hpp"
#include "platform/sdk/sdk_settings.hpp"

namespace sitework::game {
namespace {

// 20 ms in microseconds, which makes 50 frames a second. run_seconds has that 50 written in, so
// the two must change together.
constexpr std::int64_t kFrameUs = 20'000;
// The form of id that is accepted; the same digits in lower case are refused in the debug settings
// test.
constexpr const char* kDeviceId = "0123456789ABCDEF0123456789ABCDEF";

class ConsentFormFlow : public ::testing::Test {
 protected:
  ConsentFormFlow() { register_all_classes(); }

  // The setup goes into add_component instead of being run on the returned reference, so the
  // scene's settings are part of adding the component. The reference lets a test destroy the
  // object later.
  GDPRS& start(const std::function<void(GDPRS&)>& setup = [](GDPRS&) {}) {
    return core::GameObject::create("Consent_Form").add_component<GDPRS>(setup);
  }
  // Adding 0.5 rounds to the nearest frame instead of cutting off: 10 s gives 500 frames.
  void run_seconds(double seconds) { engine_.run_frames(static_cast<int>(seconds * 50.0 + 0.5), kFrameUs); }

  sdk::ConsentLibrary& library() { return engine_.service<sdk::ConsentLibrary>(); }
  sdk::SdkSettings& settings() { return engine_.service<sdk::SdkSettings>(); }

  // Declared before the engine, so it is built first and destroyed last and can capture what the
  // engine logs at both ends of its life.
  core::LogCapture log_;
  core::Engine engine_;
};

struct FlowCase {
  const char* name;
  sdk::ConsentProfile profile;
  // When empty, the profile alone decides the status.
  std::vector<sdk::ConsentStatus> statuses;  // scripted: after the update, then after each dismissal
  // The form is loaded again after a dismissal, so a flow that shows it has one load more than it
  // has showings.
  int loads;
  int forms_shown;
  std::vector<std::string> problems;  // warnings and errors, in order
};

class ConsentFlows : public ConsentFormFlow, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlows, ShowTheFormWhileConsentIsRequired) {
  const FlowCase& row = GetParam();
  settings().set_consent_profile(row.profile);
  library().script_statuses(row.statuses);
  start();
  // Well past the 3 s after which an unanswered request is reported, so that row gets its warning
  // too.
  run_seconds(10);
  // One request in every row, so neither an error nor a missing answer leads to a second one.
  EXPECT_EQ(library().calls().count("request_consent_info_update"), 1);
  EXPECT_EQ(library().calls().count("load_form"), row.loads);
  EXPECT_EQ(library().forms_shown(), row.forms_shown);
  std::vector<std::string> problems;
  for (const core::LogLine& line : log_.lines())
    if (line.level != core::LogLevel::Info) problems.push_back(line.text);
  EXPECT_EQ(problems, row.problems);
}

using S = sdk::ConsentStatus;
using P = sdk::ConsentProfile;

// In the third row the script overrides the profile. The update gives Required: load 1, shown. The
// first dismissal gives Required: load 2, shown again. The second gives Obtained: load 3, not
// shown. That makes 3 loads and 2 forms.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConsentFlows,
    ::testing::Values(
        FlowCase{"outside_a_consent_region", P::NotRequired, {}, 0, 0, {}},
        FlowCase{"required_until_answered", P::Required, {}, 2, 1, {}},
        FlowCase{"a_dismissal_still_required_shows_it_again",
                 P::NotRequired,
                 {S::Required, S::Required, S::Obtained},
                 3,
                 2,
                 {}},
        FlowCase{"required_without_a_form", P::NoForm, {}, 0, 0, {}},
        FlowCase{"an_update_error_stops_the_flow",
                 P::Error,
                 {},
                 0,
                 0,
                 {"FormError 3: The consent service could not be reached."}},
        FlowCase{"a_library_that_never_answers",
                 P::NoAnswer,
                 {},
                 0,
                 0,
                 {"GDPRS: the consent library has not answered in 3 s; the game goes on without its form."}}),
    [](const auto& row_info) { return std::string(row_info.param.name); });

// The debug geography and the test device are the scene's settings, off unless it sets them.
TEST_F(ConsentFormFlow, AsksWithTheDebugSettingsOnlyWhereTheSceneGivesThem) {
  // In the last row the id is left out of the request and reported as one error, while the
  // geography still goes through.
  const struct {
    sdk::DebugGeography geography;
    std::string device;
    std::vector<std::string> listed;
    int reports;
  } rows[] = {
      {sdk::DebugGeography::Disabled, "", {}, 0},
      {sdk::DebugGeography::Eea, kDeviceId, {kDeviceId}, 0},
      {sdk::DebugGeography::Eea, "0123456789abcdef0123456789abcdef", {}, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.device);
    // The rows share one log and one engine, so the lines of the row before are cleared to count
    // this row's errors alone.
    log_.clear();
    start([&](GDPRS& form) {
      form.debug_geography = row.geography;
      form.test_device_hashed_id = row.device;
    });
    engine_.step(kFrameUs);
    const sdk::ConsentRequestParameters& asked = library().last_request();
    EXPECT_FALSE(asked.tag_for_under_age_of_consent);
    EXPECT_EQ(asked.debug_settings.debug_geography, row.geography);
    EXPECT_EQ(asked.debug_settings.test_device_hashed_ids, row.listed);
    EXPECT_EQ(log_.count(core::LogLevel::Error), row.reports);
  }
}

// An answer that comes after the flow's scene has gone is dropped.
TEST_F(ConsentFormFlow, AnAnswerForAFormThatIsGoneIsDropped) {
  // With consent required, an answer that got through would load the form, so a count of zero at
  // the end means something.
  settings().set_consent_profile(P::Required);
  GDPRS& form = start();
  engine_.step(kFrameUs);
  // Makes sure the request is already out, otherwise there would be no late answer to drop.
  ASSERT_EQ(library().calls().count("request_consent_info_update"), 1);
  // The component goes with its object, so the form reference must not be used from here on.
  engine_.destroy_immediate(form.game_object());
  run_seconds(1);
  EXPECT_EQ(library().calls().count("load_form"), 0);
}

}  // namespace
}  // namespace sitework::game
