/*
 * Checks the calendar and time span types: splitting tick counts into fields, refusing bad fields,
 * reading and writing ISO 8601 text, and arithmetic across calendar boundaries. Both types rest on
 * a signed count of 100 ns ticks, and a DateTime also carries a kind and an offset in minutes.
 * Most tests walk a table of rows and put the row's text or index in the failure message.
 * Comparison and subtraction use ticks alone, so kind and offset need checks of their own.
 */
#include "platform/core/date_time.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/format.hpp"

namespace sitework::core {
namespace {

struct FieldsRow {
  // The fraction is in ticks of 100 ns, so it runs from 0 to 9'999'999 within a second.
  int year, month, day, hour, minute, second, fraction;
  DayOfWeek day_of_week;
};

TEST(DateTimeFields, ReadBackWhatTheyWereMadeFrom) {
  // The ends of the range, leap days, and the last days of four- and four-hundred-year cycles, where a
  // day count splits into years most easily goes wrong.
  const std::vector<FieldsRow> rows = {
      {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday},
      {9999, 12, 31, 23, 59, 59, 9'999'999, DayOfWeek::Friday},
      {2024, 2, 29, 12, 0, 0, 0, DayOfWeek::Thursday},
      {2000, 2, 29, 0, 0, 1, 1, DayOfWeek::Tuesday},
      {1900, 3, 1, 6, 30, 0, 0, DayOfWeek::Thursday},
      {1996, 12, 31, 23, 0, 0, 0, DayOfWeek::Tuesday},
      {2000, 12, 31, 1, 2, 3, 4, DayOfWeek::Sunday},
      {2026, 12, 30, 5, 5, 50, 1'234'567, DayOfWeek::Wednesday},
  };
  for (const FieldsRow& row : rows) {
    const DateTime time(row.year, row.month, row.day, row.hour, row.minute, row.second, row.fraction);
    const std::string where =
        std::to_string(row.year) + "-" + std::to_string(row.month) + "-" + std::to_string(row.day);
    EXPECT_EQ(time.year(), row.year) << where;
    EXPECT_EQ(time.month(), row.month) << where;
    EXPECT_EQ(time.day(), row.day) << where;
    EXPECT_EQ(time.hour(), row.hour) << where;
    EXPECT_EQ(time.minute(), row.minute) << where;
    EXPECT_EQ(time.second(), row.second) << where;
    EXPECT_EQ(time.fraction(), row.fraction) << where;
    // Milliseconds are cut, not rounded: a fraction of 1'234'567 reads as 123 and 9'999'999 as
    // 999.
    EXPECT_EQ(time.millisecond(), row.fraction / 10'000) << where;
    EXPECT_EQ(time.day_of_week(), row.day_of_week) << where;
    const DateTime midnight = time.date();
    // Leaving out the time of day must land on the same tick as building the day at 00:00:00.
    EXPECT_EQ(midnight.ticks(), DateTime(row.year, row.month, row.day, 0, 0, 0).ticks()) << where;
  }
  // The last representable tick is the end of year 9999, and a default DateTime is tick 0, the
  // start of 0001-01-01.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 9'999'999).ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime().ticks(), 0);
}

struct BadFieldsRow {
  int year, month, day, hour, minute, second, fraction;
  DateTimeKind kind;
  int offset_minutes;
};

TEST(DateTimeFields, RejectsFieldsOutOfRange) {
  // Each row breaks a single rule. 1900 is no leap year, as it divides by 100 but not by 400; the
  // offset must be 0 unless the kind is Local, and may be at most 14 hours.
  const std::vector<BadFieldsRow> rows = {
      {2023, 2, 29, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {1900, 2, 29, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 4, 31, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 13, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 0, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 1, 0, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {0, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {10000, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 24, 0, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 0, 60, 0, 0, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 0, 0, 60, 0, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 0, 0, 0, 10'000'000, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 0, 0, 0, -1, DateTimeKind::Unspecified, 0},
      {2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, 60},
      {2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, 60},
      {2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, 14 * 60 + 1},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const BadFieldsRow& r = rows[i];
    // Bad fields give an empty result, so callers can test for it.
    EXPECT_FALSE(DateTime::from_fields(r.year, r.month, r.day, r.hour, r.minute, r.second, r.fraction, r.kind,
                                       r.offset_minutes))
        << "row " << i;
  }
  // The offset limit is inclusive on the negative side too: -840 minutes pass, while 841 fail in
  // the table above.
  EXPECT_TRUE(DateTime::from_fields(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, -14 * 60));
}

struct IsoRow {
  DateTime time;
  std::string_view text;
};

TEST(Iso8601, RoundTripsKindOffsetAndSevenFractionDigits) {
  // The writer puts out all seven fraction digits even when they are zero. The ending depends on
  // the kind: "Z" for Utc, a signed offset for Local, even at 0, and nothing for Unspecified.
  const std::vector<IsoRow> rows = {
      {DateTime(2026, 12, 30, 5, 5, 50, 1'234'567, DateTimeKind::Local, 60),
       "2026-12-30T05:05:50.1234567+01:00"},
      {DateTime(2026, 12, 30, 5, 5, 50, 1'234'567, DateTimeKind::Local, -330),
       "2026-12-30T05:05:50.1234567-05:30"},
      {DateTime(2026, 12, 30, 5, 5, 50, 0, DateTimeKind::Local, 0), "2026-12-30T05:05:50.0000000+00:00"},
      {DateTime(2026, 12, 30, 5, 5, 50, 1, DateTimeKind::Utc), "2026-12-30T05:05:50.0000001Z"},
      {DateTime(2026, 12, 30, 5, 5, 50, 9'000'000), "2026-12-30T05:05:50.9000000"},
      {DateTime(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, 14 * 60), "0001-01-01T00:00:00.0000000+14:00"},
  };
  for (const IsoRow& row : rows) {
    EXPECT_EQ(row.time.to_iso8601(), row.text);
    EXPECT_EQ(format("{0:o}", row.time), row.text);
    const auto parsed = DateTime::parse_iso8601(row.text);
    // Stops the test on a failed parse, because the lines below dereference the result.
    ASSERT_TRUE(parsed) << row.text;
    // Ticks, kind and offset are compared one by one, since == on two DateTimes would miss a lost
    // kind or offset.
    EXPECT_EQ(parsed->ticks(), row.time.ticks()) << row.text;
    EXPECT_EQ(parsed->kind(), row.time.kind()) << row.text;
    EXPECT_EQ(parsed->offset_minutes(), row.time.offset_minutes()) << row.text;
    EXPECT_EQ(parsed->to_iso8601(), row.text);
  }
}

TEST(Iso8601, ReadsFewerFractionDigits) {
  EXPECT_EQ(DateTime::parse_iso8601("2026-12-30T05:05:50Z")->fraction(), 0);
  // Missing digits count as zeros on the right: ".5" is 5'000'000 ticks, and ".000001" is one
  // microsecond, or 10 ticks.
  EXPECT_EQ(DateTime::parse_iso8601("2026-12-30T05:05:50.5Z")->fraction(), 5'000'000);
  EXPECT_EQ(DateTime::parse_iso8601("2026-12-30T05:05:50.000001+02:00")->fraction(), 10);
  EXPECT_EQ(DateTime::parse_iso8601("2026-12-30T05:05:50.12")->kind(), DateTimeKind::Unspecified);
}

TEST(Iso8601, RejectsEveryOtherForm) {
  // The parser accepts one exact layout: no spaces around it, capital "T" and "Z", fixed digit
  // counts, and one to seven digits after a dot. Well-formed text also fails when its values don't
  // exist, such as 29 February 2026 or an offset of +14:01.
  const std::vector<std::string_view> rows = {
      "",
      "2026-12-30",
      "2026-12-30T05:05",
      "2026-12-30 05:05:50",
      "2026-12-30t05:05:50",
      "2026-12-30T05:05:50z",
      " 2026-12-30T05:05:50",
      "2026-12-30T05:05:50Z ",
      "2026-1-30T05:05:50",
      "+2026-12-30T05:05:50",
      "0000-12-30T05:05:50",
      "2026-13-30T05:05:50",
      "2026-02-29T05:05:50",
      "2026-12-30T24:00:00",
      "2026-12-30T05:60:50",
      "2026-12-30T05:05:60",
      "2026-12-30T05:05:50.",
      "2026-12-30T05:05:50.12345678",
      "2026-12-30T05:05:50.1234567ZZ",
      "2026-12-30T05:05:50+01",
      "2026-12-30T05:05:50+0100",
      "2026-12-30T05:05:50+1:00",
      "2026-12-30T05:05:50+01:60",
      "2026-12-30T05:05:50+14:01",
      "2026-12-30T05:05:50Z+01:00",
  };
  for (const std::string_view text : rows) EXPECT_FALSE(DateTime::parse_iso8601(text)) << '"' << text << '"';
}

struct SpanRow {
  std::int64_t ticks;
  // The parts left over after the larger units are taken out, not totals: a span of 26 hours has 1
  // day and 2 hours.
  int days, hours, minutes, seconds, milliseconds;
  std::string_view text;
  std::string_view clock;  // "{0:D2}:{1:D2}:{2:D2}" of hours, minutes and seconds
};

TEST(TimeSpanParts, ComponentsAndDefaultText) {
  constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;
  constexpr std::int64_t kHour = TimeSpan::kTicksPerHour;
  constexpr std::int64_t kMinute = TimeSpan::kTicksPerMinute;
  constexpr std::int64_t kSecond = TimeSpan::kTicksPerSecond;
  // In a negative span every non-zero part carries the sign, while the default text has one sign
  // in front: minus 90 minutes has hours -1 and minutes -30 but reads "-01:30:00". The text shows
  // days and fraction only when they are not zero. The smallest 64-bit value is included because
  // its magnitude doesn't fit in the same type, so simply negating it would overflow.
  const std::vector<SpanRow> rows = {
      {0, 0, 0, 0, 0, 0, "00:00:00", "00:00:00"},
      {kDay, 1, 0, 0, 0, 0, "1.00:00:00", "00:00:00"},
      {kDay - kSecond, 0, 23, 59, 59, 0, "23:59:59", "23:59:59"},
      {kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + kSecond / 2, 1, 2, 3, 4, 500, "1.02:03:04.5000000",
       "02:03:04"},
      {15'000, 0, 0, 0, 0, 1, "00:00:00.0015000", "00:00:00"},
      {-(kHour + 30 * kMinute), 0, -1, -30, 0, 0, "-01:30:00", "-01:-30:00"},
      {-(kDay + 1), -1, 0, 0, 0, 0, "-1.00:00:00.0000001", "00:00:00"},
      {std::numeric_limits<std::int64_t>::min(), -10'675'199, -2, -48, -5, -477, "-10675199.02:48:05.4775808",
       "-02:-48:-05"},
  };
  for (const SpanRow& row : rows) {
    const TimeSpan span(row.ticks);
    EXPECT_EQ(span.days(), row.days) << row.text;
    EXPECT_EQ(span.hours(), row.hours) << row.text;
    EXPECT_EQ(span.minutes(), row.minutes) << row.text;
    EXPECT_EQ(span.seconds(), row.seconds) << row.text;
    EXPECT_EQ(span.milliseconds(), row.milliseconds) << row.text;
    EXPECT_EQ(span.to_constant_text(), row.text);
    EXPECT_EQ(format("{0}", span), row.text);
    // Formatting the parts by hand drops the days and repeats the sign, so a full day shows as
    // "00:00:00" and minus 90 minutes as "-01:-30:00".
    EXPECT_EQ(format("{0:D2}:{1:D2}:{2:D2}", span.hours(), span.minutes(), span.seconds()), row.clock)
        << row.text;
  }
}

TEST(TimeSpanParts, UnitsCutToWholeTicksAndTotalsReadBack) {
  EXPECT_EQ(TimeSpan::from_seconds(1.5).ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::from_milliseconds(0.00009).ticks(), 0);  // 0.9 of a tick
  // The cut goes towards zero for both signs; rounding down would give -1 here.
  EXPECT_EQ(TimeSpan::from_milliseconds(-0.00009).ticks(), 0);
  EXPECT_EQ(TimeSpan::from_hours(24), TimeSpan::from_days(1));
  EXPECT_EQ(TimeSpan::from_minutes(-90).ticks(), -90 * TimeSpan::kTicksPerMinute);
  // Exact comparison of doubles works here because 1.5 has an exact binary form.
  EXPECT_EQ(TimeSpan::from_hours(36).total_days(), 1.5);
  EXPECT_EQ(TimeSpan::from_minutes(90).total_hours(), 1.5);
  EXPECT_EQ(TimeSpan::from_seconds(90).total_minutes(), 1.5);
  EXPECT_EQ(TimeSpan::from_milliseconds(1500).total_seconds(), 1.5);
  EXPECT_EQ(TimeSpan::from_hours(-5).duration(), TimeSpan::from_hours(5));
  EXPECT_EQ(-TimeSpan::from_hours(5), TimeSpan::from_hours(-5));
  EXPECT_EQ(TimeSpan::from_hours(1) + TimeSpan::from_minutes(30) - TimeSpan::from_minutes(90), TimeSpan());
  EXPECT_LT(TimeSpan::from_hours(-1), TimeSpan());
}

struct DifferenceRow {
  DateTime from;
  DateTime to;
  double hours;
};

TEST(DateTimeDifference, CountsTicksAcrossCalendarBoundaries) {
  // Equal-looking date pairs differ by leap year: 28 February to 1 March is 48 hours in 2024 and
  // 2000, but 24 in 2023 and 1900.
  const std::vector<DifferenceRow> rows = {
      {DateTime(2026, 6, 10, 22, 0, 0), DateTime(2026, 6, 11, 1, 30, 0), 3.5},
      {DateTime(2026, 4, 30, 23, 0, 0), DateTime(2026, 5, 1, 1, 0, 0), 2},
      {DateTime(2025, 12, 31, 23, 30, 0), DateTime(2026, 1, 1, 0, 30, 0), 1},
      {DateTime(2024, 2, 28, 12, 0, 0), DateTime(2024, 3, 1, 12, 0, 0), 48},
      {DateTime(2023, 2, 28, 12, 0, 0), DateTime(2023, 3, 1, 12, 0, 0), 24},
      {DateTime(1900, 2, 28, 0, 0, 0), DateTime(1900, 3, 1, 0, 0, 0), 24},
      {DateTime(2000, 2, 28, 0, 0, 0), DateTime(2000, 3, 1, 0, 0, 0), 48},
      {DateTime(2024, 1, 1, 0, 0, 0), DateTime(2025, 1, 1, 0, 0, 0), 366 * 24},
  };
  for (const DifferenceRow& row : rows) {
    EXPECT_EQ((row.to - row.from).total_hours(), row.hours) << row.from.to_iso8601();
    EXPECT_EQ((row.from - row.to).total_hours(), -row.hours) << row.from.to_iso8601();
    // Adding the difference back must reproduce the end exactly, so no tick may be lost on the
    // way.
    EXPECT_EQ((row.from + (row.to - row.from)).to_iso8601(), row.to.to_iso8601());
    EXPECT_LT(row.from, row.to);
  }
  // The difference is of the tick counts alone, as in the scripts' runtime: kinds and offsets are not
  // applied.
  const DateTime utc(2026, 12, 30, 5, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(2026, 12, 30, 5, 0, 0, 0, DateTimeKind::Local, 60);
  // As instants these two are an hour apart, since 05:00 at +01:00 is 04:00 UTC, yet they subtract
  // to zero and compare equal. Convert with to_utc() first when the real distance matters.
  EXPECT_EQ(utc - local, TimeSpan());
  EXPECT_EQ(utc, local);
}

TEST(DateTimeKinds, ArithmeticKeepsTheOffsetAndToUtcAppliesIt) {
  const DateTime local(2026, 12, 30, 5, 5, 50, 0, DateTimeKind::Local, 60);
  const DateTime later = local + TimeSpan::from_hours(20);
  // 05:05:50 plus 20 hours passes midnight to 01:05:50 on the 31st, still at +01:00.
  EXPECT_EQ(later.to_iso8601(), "2026-12-31T01:05:50.0000000+01:00");
  EXPECT_EQ((later - TimeSpan::from_days(1)).to_iso8601(), "2026-12-30T01:05:50.0000000+01:00");
  EXPECT_EQ(local.to_utc().to_iso8601(), "2026-12-30T04:05:50.0000000Z");
  // Conversion subtracts the offset, so -330 minutes adds 5 h 30 min and 23:00 becomes 04:30 on
  // the next day.
  EXPECT_EQ(DateTime(2026, 12, 30, 23, 0, 0, 0, DateTimeKind::Local, -330).to_utc().to_iso8601(),
            "2026-12-31T04:30:00.0000000Z");
  // An Unspecified time has offset 0, so its clock reading stays and only the kind changes to Utc.
  EXPECT_EQ(DateTime(2026, 12, 30, 5, 0, 0).to_utc().to_iso8601(), "2026-12-30T05:00:00.0000000Z");
  // 00:30 less one hour would fall before tick 0, so the result is held at the first representable
  // moment.
  EXPECT_EQ(DateTime(1, 1, 1, 0, 30, 0, 0, DateTimeKind::Local, 60).to_utc().to_iso8601(),
            "0001-01-01T00:00:00.0000000Z");
}

}  // namespace
}  // namespace sitework::core
