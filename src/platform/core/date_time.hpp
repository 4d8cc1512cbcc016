#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sitework::core {

// A length of time as a count of 100-ns ticks. Components (days() .. milliseconds()) truncate toward
// zero, so a negative span has all of them negative or zero, as the game's scripts saw them.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
  static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
  static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
  static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // The product of value and the unit's ticks, cut toward zero to whole ticks: from_seconds(0.00000005)
  // is zero, not one tick. NaN and spans beyond the tick range are programming errors.
  static TimeSpan from_days(double value);
  static TimeSpan from_hours(double value);
  static TimeSpan from_minutes(double value);
  static TimeSpan from_seconds(double value);
  static TimeSpan from_milliseconds(double value);

  constexpr std::int64_t ticks() const { return ticks_; }
  constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  // Divided, not multiplied by a reciprocal, so whole units read back whole (36 hours is 1.5 days).
  double total_days() const;
  double total_hours() const;
  double total_minutes() const;
  double total_seconds() const;

  TimeSpan duration() const;  // the absolute value

  // "[-][d.]hh:mm:ss[.fffffff]": the text a span prints with no format.
  std::string to_constant_text() const;

  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time: ticks since 0001-01-01T00:00:00 in the proleptic Gregorian calendar, years
// 1 to 9999, and a kind. A Local value carries the UTC offset it was read or made with; there is no
// time-zone database here, so arithmetic keeps that offset as it is.
//
// Equality and order look at the ticks alone, whatever the kinds: a UTC and a Local value with the same
// wall-clock fields compare equal, and subtracting them gives zero.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks =
      3'652'059 * TimeSpan::kTicksPerDay - 1;  // 9999-12-31T23:59:59.9999999
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  constexpr DateTime() = default;  // 0001-01-01T00:00:00, unspecified

  // Fields must be valid (see from_fields); fraction is in ticks, 0 to 9,999,999.
  DateTime(int year, int month, int day, int hour, int minute, int second, int fraction = 0,
           DateTimeKind kind = DateTimeKind::Unspecified, int offset_minutes = 0);

  // Empty when a field is out of range, the date does not exist (2023-02-29), or an offset is given for
  // a kind other than Local or beyond +/-14:00.
  static std::optional<DateTime> from_fields(int year, int month, int day, int hour, int minute, int second,
                                             int fraction = 0, DateTimeKind kind = DateTimeKind::Unspecified,
                                             int offset_minutes = 0);
  static DateTime from_ticks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified,
                             int offset_minutes = 0);

  // Reads what to_iso8601 writes: "yyyy-MM-ddTHH:mm:ss", then optionally "." and one to seven fraction
  // digits, then "Z" (Utc), "+hh:mm" / "-hh:mm" (Local with that offset) or nothing (Unspecified).
  // Anything else, including spaces, lower-case letters and dates that do not exist, gives nothing.
  static std::optional<DateTime> parse_iso8601(std::string_view text);

  std::int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  int offset_minutes() const { return offset_minutes_; }

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int fraction() const;  // ticks within the second
  DayOfWeek day_of_week() const;
  DateTime date() const;  // midnight of the same day, same kind and offset

  // Local values move by their offset; an Unspecified value has no offset to apply and is taken as
  // universal already. Results before year 1 or after 9999 stop at the ends of the range.
  DateTime to_utc() const;

  // The round-trip form with seven fraction digits: "2026-12-30T05:05:50.1234567+01:00", "...Z" for UTC,
  // no suffix for Unspecified.
  std::string to_iso8601() const;

  friend DateTime operator+(DateTime time, TimeSpan span);
  friend DateTime operator-(DateTime time, TimeSpan span);
  friend TimeSpan operator-(DateTime a, DateTime b);
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offset_minutes_ = 0;
};

}  // namespace sitework::core
