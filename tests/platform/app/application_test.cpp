/*
 * Checks which addresses the application service opens, where its clocks start and how they
 * advance, and which components hear pause and focus changes. The tests take the Application
 * service from a core::Engine built on the spot, so the settings and the list of opened addresses
 * start fresh. The clock tests write the settings first and read the clocks afterwards, with or
 * without frames in between.
 */
#include <gtest/gtest.h>

#include "platform/app/application.hpp"
#include "platform/core/log.hpp"

namespace sitework::app {
namespace {

struct UrlCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold just
  // letters, digits and underscores.
  const char* name;
  const char* url;
  bool opened;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is reported by its address
// and not as raw bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

class OpenUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrl, OnlyWebAndStoreAddressesAreOpened) {
  core::Engine engine;
  core::LogCapture log;
  Application& app = engine.service<Application>();
  EXPECT_EQ(app.open_url(GetParam().url), GetParam().opened);
  EXPECT_EQ(app.opened_urls().size(), GetParam().opened ? 1u : 0u);
  // A refused address must leave exactly one warning, and an opened one none, so a refusal can't
  // go unnoticed.
  EXPECT_EQ(log.count(core::LogLevel::Warning), GetParam().opened ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrl,
    ::testing::Values(UrlCase{"https_page", "https://example.com/privacy", true},
                      UrlCase{"http_page", "http://example.com", true},
                      UrlCase{"scheme_in_capitals", "HTTPS://example.com", true},
                      UrlCase{"store_page", "market://details?id=com.sitework.construction", true},
                      UrlCase{"file", "file:///etc/passwd", false},
                      UrlCase{"script", "javascript:alert(1)", false}, UrlCase{"intent", "intent://x", false},
                      UrlCase{"no_host", "https:", false}, UrlCase{"space", "https://example.com/a b", false},
                      UrlCase{"empty", "", false}, UrlCase{"no_scheme", "example.com", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Clocks, StartAtTheSetMomentAndMoveWithRealFrameTime) {
  core::Engine engine;
  Application& app = engine.service<Application>();
  app.settings().start_utc = core::DateTime(2026, 12, 30, 23, 59, 0, 0, core::DateTimeKind::Utc);
  app.settings().utc_offset_minutes = 90;
  engine.clock().set_time_scale(0.0f);  // the clocks do not stop with game time
  // 3000 frames of 20,000 µs carry 23:59:00 over midnight to 31 December; the 90 minute offset
  // then makes the local time 01:30.
  engine.run_frames(3000, 20'000);      // 60 s
  EXPECT_EQ(app.utc_now().to_iso8601(), "2026-12-31T00:00:00.0000000Z");
  EXPECT_EQ(app.local_now().to_iso8601(), "2026-12-31T01:30:00.0000000+01:30");
}

// The host's clock start: a local time keeps its offset as the device's, UTC and unspecified times
// run at offset 0; anything else, or a year too near the calendar's ends, is refused.
TEST(Clocks, StartWhereTheHostSays) {
  const struct {
    const char* text;
    const char* local_now;  // null: refused
  } rows[] = {
      {"2026-03-01T09:00:00+01:00", "2026-03-01T09:00:00.0000000+01:00"},
      {"2026-03-01T09:00:00.5-05:30", "2026-03-01T09:00:00.5000000-05:30"},
      {"2026-03-01T08:00:00Z", "2026-03-01T08:00:00.0000000+00:00"},
      {"2026-03-01T08:00:00", "2026-03-01T08:00:00.0000000+00:00"},
      {"2026-02-30T08:00:00Z", nullptr},
      {"tomorrow", nullptr},
      {"9999-12-31T23:00:00Z", nullptr},
      {"", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<core::DateTime> start = parse_clock_start(row.text);
    // Must be an ASSERT: a refused row that parsed after all would otherwise go on to compare a
    // string with a null pointer.
    ASSERT_EQ(start.has_value(), row.local_now != nullptr);
    if (!start) continue;
    core::Engine engine;
    Application& app = engine.service<Application>();
    app.settings().set_clock_start(*start);
    // No frame has run yet, so this reads the start moment itself.
    EXPECT_EQ(app.local_now().to_iso8601(), row.local_now);
  }
}

class FocusProbe : public core::Component {
 public:
  std::vector<std::string> seen;
  void on_application_focus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void on_application_pause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};

TEST(Focus, ReachesEnabledComponentsOfActiveObjectsOnly) {
  core::Engine engine;
  auto& live = core::GameObject::create("Live").add_component<FocusProbe>();
  auto& off = core::GameObject::create("Off").add_component<FocusProbe>();
  off.game_object().set_active(false);
  Application& app = engine.service<Application>();
  app.send_pause(true);
  app.send_focus(true);
  // One shared list for both callbacks also proves the order, pause before focus as sent.
  EXPECT_EQ(live.seen, (std::vector<std::string>{"pause", "focus"}));
  EXPECT_TRUE(off.seen.empty());
}

}  // namespace
}  // namespace sitework::app
