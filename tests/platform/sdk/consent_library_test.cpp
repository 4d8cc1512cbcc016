/*
 * Plays a consent sequence against ConsentLibrary and compares the steps taken with an expected
 * list. ConsentFlow chains asynchronous calls: the update callback may start a load, the load
 * callback may show the form, and a dismissal loads again, with words added to trace on the way.
 * The table test scripts statuses or injects an error before starting the flow, then runs frames
 * so that the callbacks can fire.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/sdk/consent/consent_library.hpp"
#include "platform/sdk/sdk_test_support.hpp"

namespace sitework::sdk {
namespace {

// The flow the game runs: update, load the form if there is one, show it while consent is
// required, load again after each dismissal; stop at the first error.
class ConsentFlow {
 public:
  explicit ConsentFlow(ConsentLibrary& library) : library_(library) {}

  void start(DebugGeography geography) {
    ConsentRequestParameters request;
    request.debug_settings.debug_geography = geography;
    request.debug_settings.test_device_hashed_ids = {"0123456789ABCDEF0123456789ABCDEF"};
    // The callbacks capture this, so the flow must stay alive and in place until the last of them
    // has run. push_back returns void, which lets one return statement record the error and leave.
    library_.request_consent_info_update(request, [this](std::optional<FormError> error) {
      if (error) return trace.push_back("error " + error->message);
      trace.push_back("updated");
      if (library_.is_consent_form_available()) load();
    });
  }
  std::vector<std::string> trace;

 private:
  void load() {
    library_.load_form([this](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
      if (error) return trace.push_back("error " + error->message);
      // Checked after each load, so the form loaded after the final dismissal is left unshown and
      // the chain ends with "done".
      if (library_.consent_status() != ConsentStatus::Required) return trace.push_back("done");
      trace.push_back("shown");
      form->show([this](std::optional<FormError> dismissed) {
        if (dismissed) return trace.push_back("error " + dismissed->message);
        load();
      });
    });
  }
  ConsentLibrary& library_;
};

TEST(ConsentLibraryFlows, Table) {
  struct Row {
    const char* name;
    DebugGeography geography;
    std::vector<ConsentStatus> statuses;
    std::optional<ConsentStage> failing;
    std::vector<std::string> trace;
  };
  using S = ConsentStatus;
  // In the third row the loads see Required, Required and Obtained in turn, giving two "shown" and
  // then "done". An empty failing stage injects nothing.
  const std::vector<Row> rows = {
      {"outside a consent region the form never shows", DebugGeography::NotEea, {}, {}, {"updated"}},
      {"in the region the form shows until answered",
       DebugGeography::Eea,
       {},
       {},
       {"updated", "shown", "done"}},
      {"a dismissal while still required shows it again",
       DebugGeography::Disabled,
       {S::Required, S::Required, S::Obtained},
       {},
       {"updated", "shown", "shown", "done"}},
      {"an update error stops the flow before any form",
       DebugGeography::Eea,
       {},
       ConsentStage::Update,
       {"error injected"}},
      {"a load error stops it",
       DebugGeography::Eea,
       {},
       ConsentStage::LoadForm,
       {"updated", "error injected"}},
      {"a show error stops it",
       DebugGeography::Eea,
       {},
       ConsentStage::ShowForm,
       {"updated", "shown", "error injected"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    core::Engine engine;
    auto& library = engine.service<ConsentLibrary>();
    library.script_statuses(row.statuses);
    if (row.failing) library.inject_error(*row.failing, {7, "injected"});
    ConsentFlow flow(library);
    flow.start(row.geography);
    // Leaves room for the longest row, which chains six calls: one update, three loads and two
    // shows.
    engine.run_frames(12, kFrameUs);
    EXPECT_EQ(flow.trace, row.trace);
  }
}

}  // namespace
}  // namespace sitework::sdk
