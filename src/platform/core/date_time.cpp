/*
 * Counts time in 64-bit ticks: a TimeSpan is a signed count, and a DateTime is a count from the
 * start of year 1 with a kind and an offset in minutes. A DateTime's ticks hold the clock reading
 * as written, and to_utc subtracts the offset. from_fields checks its input and answers nullopt
 * when it is bad, and parse_iso8601 ends there; from_ticks and the arithmetic assert instead.
 * Calendar fields are worked out from the ticks on each call.
 */
#include "platform/core/date_time.hpp"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace sitework::core {

namespace {

constexpr std::int64_t kMaxSpanTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinSpanTicks = std::numeric_limits<std::int64_t>::min();

// The scripts' runtime multiplied in double and cut the product toward zero; a product of exactly 2^63
// (the nearest double to the largest tick count) still gives the largest span.
TimeSpan interval(double value, double ticks_per_unit) {
  assert(!std::isnan(value));
  const double ticks = value * ticks_per_unit;
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  assert(ticks <= kLimit && ticks >= -kLimit);
  // 2^63 doesn't fit in an int64 and casting it would be undefined, so it is caught first. -2^63
  // does fit and goes through the cast.
  if (ticks >= kLimit) return TimeSpan(kMaxSpanTicks);
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

namespace calendar = std::chrono;

// Tick 0 is midnight at the start of 1 January of year 1, in the proleptic Gregorian calendar.
constexpr calendar::sys_days kFirstDay{calendar::year{1} / calendar::January / 1};

// Needs ticks of zero or more: division cuts toward zero, so a negative count would land one day
// late.
calendar::sys_days day_of(std::int64_t ticks) {
  return kFirstDay + calendar::days(ticks / TimeSpan::kTicksPerDay);
}

struct CivilDate {
  int year;
  int month;
  int day;
};

CivilDate civil_date(std::int64_t ticks) {
  const calendar::year_month_day date{day_of(ticks)};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// Only local times carry an offset; for the other kinds it must be 0, which lets to_utc subtract
// it without looking at the kind.
bool valid_offset(DateTimeKind kind, int offset_minutes) {
  return kind == DateTimeKind::Local ? std::abs(offset_minutes) <= DateTime::kMaxOffsetMinutes
                                     : offset_minutes == 0;
}

// Parsing reads fixed-width digit runs only; a sign, a space or a short field makes the text unreadable.
std::optional<int> read_digits(std::string_view text, std::size_t at, std::size_t count) {
  // Checked before any character is read, so callers may ask for positions past the end of a short
  // text.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Answers false past the end, so the parser can probe for optional parts without checking the
// length.
bool has_char(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

}  // namespace

TimeSpan TimeSpan::from_days(double value) { return interval(value, static_cast<double>(kTicksPerDay)); }
TimeSpan TimeSpan::from_hours(double value) { return interval(value, static_cast<double>(kTicksPerHour)); }
TimeSpan TimeSpan::from_minutes(double value) {
  return interval(value, static_cast<double>(kTicksPerMinute));
}
TimeSpan TimeSpan::from_seconds(double value) {
  return interval(value, static_cast<double>(kTicksPerSecond));
}
TimeSpan TimeSpan::from_milliseconds(double value) {
  return interval(value, static_cast<double>(kTicksPerMillisecond));
}

double TimeSpan::total_days() const { return static_cast<double>(ticks_) / kTicksPerDay; }
double TimeSpan::total_hours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
double TimeSpan::total_minutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
double TimeSpan::total_seconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

TimeSpan TimeSpan::duration() const {
  // The most negative count has no positive counterpart in 64 bits.
  assert(ticks_ != kMinSpanTicks);
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

std::string TimeSpan::to_constant_text() const {
  // Days and the time of day are split before the sign is dropped, so the most negative span prints
  // without overflowing.
  std::int64_t days = ticks_ / kTicksPerDay;
  // The remainder takes the sign of ticks_, so both parts are negated together. Minus one and a
  // half days splits into -1 and minus twelve hours, and prints as "-1.12:00:00".
  std::int64_t time = ticks_ % kTicksPerDay;
  const bool negative = ticks_ < 0;
  if (negative) {
    days = -days;
    time = -time;
  }
  std::string text = negative ? "-" : "";
  // Whole days are left out when zero: ninety minutes print as "01:30:00".
  if (days != 0) text += fmt::format("{}.", days);
  text += fmt::format("{:02}:{:02}:{:02}", time / kTicksPerHour, time / kTicksPerMinute % 60,
                      time / kTicksPerSecond % 60);
  // Padded with zeros on the left, so a single tick prints as ".0000001"; whole seconds get no
  // fraction at all.
  if (const std::int64_t fraction = time % kTicksPerSecond; fraction != 0)
    text += fmt::format(".{:07}", fraction);
  return text;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  std::int64_t sum = 0;
  // The builtin stores the wrapped sum instead of running into undefined signed overflow. The flag
  // is read only by the assert, hence maybe_unused.
  [[maybe_unused]] const bool overflow = __builtin_add_overflow(a.ticks_, b.ticks_, &sum);
  assert(!overflow);
  return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  std::int64_t difference = 0;
  [[maybe_unused]] const bool overflow = __builtin_sub_overflow(a.ticks_, b.ticks_, &difference);
  assert(!overflow);
  return TimeSpan(difference);
}

TimeSpan operator-(TimeSpan a) {
  assert(a.ticks_ != kMinSpanTicks);
  return TimeSpan(-a.ticks_);
}

// For fields known to be valid: a bad set stops at the assert, or skips the assignment where
// asserts are compiled out. Input that may be wrong belongs in from_fields.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int fraction,
                   DateTimeKind kind, int offset_minutes) {
  const auto time = from_fields(year, month, day, hour, minute, second, fraction, kind, offset_minutes);
  assert(time.has_value());
  if (time) *this = *time;
}

std::optional<DateTime> DateTime::from_fields(int year, int month, int day, int hour, int minute, int second,
                                              int fraction, DateTimeKind kind, int offset_minutes) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const calendar::year_month_day date{calendar::year{year}, calendar::month{static_cast<unsigned>(month)},
                                      calendar::day{static_cast<unsigned>(day)}};
  // The range check above lets day 31 through for every month; this rejects 31 April, and 29
  // February outside leap years.
  if (!date.ok()) return std::nullopt;
  // Second 60 is refused, so a leap second can't be expressed.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fraction < 0 || fraction >= TimeSpan::kTicksPerSecond) return std::nullopt;
  if (!valid_offset(kind, offset_minutes)) return std::nullopt;
  // Counted from tick 0's day, so 2 January of year 1 gives 1.
  const std::int64_t days = (calendar::sys_days(date) - kFirstDay).count();
  DateTime time;
  time.ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond + fraction;
  time.kind_ = kind;
  time.offset_minutes_ = offset_minutes;
  return time;
}

// Ticks out of range, or an offset that doesn't suit the kind, are the caller's error and are
// checked by assert alone.
DateTime DateTime::from_ticks(std::int64_t ticks, DateTimeKind kind, int offset_minutes) {
  assert(ticks >= 0 && ticks <= kMaxTicks);
  assert(valid_offset(kind, offset_minutes));
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  time.offset_minutes_ = offset_minutes;
  return time;
}

std::optional<DateTime> DateTime::parse_iso8601(std::string_view text) {
  // The date and time sit at fixed positions, as in "2024-03-05T07:08:09"; only the fraction and
  // the zone after them may vary or be absent.
  const auto year = read_digits(text, 0, 4);
  const auto month = read_digits(text, 5, 2);
  const auto day = read_digits(text, 8, 2);
  const auto hour = read_digits(text, 11, 2);
  const auto minute = read_digits(text, 14, 2);
  const auto second = read_digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (!has_char(text, 4, '-') || !has_char(text, 7, '-') || !has_char(text, 10, 'T') ||
      !has_char(text, 13, ':') || !has_char(text, 16, ':')) {
    return std::nullopt;
  }
  std::size_t at = 19;

  int fraction = 0;
  if (has_char(text, at, '.')) {
    ++at;
    int digits = 0;
    // Stops after seven digits. An eighth is left unread, matches no zone, and makes the length
    // check at the end fail.
    for (; digits < 7 && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++digits, ++at) {
      fraction = fraction * 10 + (text[at] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction up to seven digits: ".25" is read as 25 and multiplied by ten five
    // times, giving 2500000.
    for (; digits < 7; ++digits) fraction *= 10;
  }

  // Stays like this when the text ends without a zone.
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset_minutes = 0;
  if (has_char(text, at, 'Z')) {
    kind = DateTimeKind::Utc;
    ++at;
  } else if (has_char(text, at, '+') || has_char(text, at, '-')) {
    const int sign = text[at] == '-' ? -1 : 1;
    const auto offset_hours = read_digits(text, at + 1, 2);
    const auto offset_rest = read_digits(text, at + 4, 2);
    if (!offset_hours || !has_char(text, at + 3, ':') || !offset_rest || *offset_rest > 59)
      return std::nullopt;
    kind = DateTimeKind::Local;
    // The sign covers the minutes too: "-05:30" gives -(5 * 60 + 30) = -330. from_fields checks
    // the limit on the whole offset.
    offset_minutes = sign * (*offset_hours * 60 + *offset_rest);
    at += 6;
  }
  // Anything left over makes the whole text unreadable rather than being ignored.
  if (at != text.size()) return std::nullopt;
  return from_fields(*year, *month, *day, *hour, *minute, *second, fraction, kind, offset_minutes);
}

int DateTime::year() const { return civil_date(ticks_).year; }
int DateTime::month() const { return civil_date(ticks_).month; }
int DateTime::day() const { return civil_date(ticks_).day; }
// Tick 0 is a midnight, so the remainder of the total hours is the hour of the day; the fields
// below work the same way.
int DateTime::hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
int DateTime::fraction() const { return static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond); }

DayOfWeek DateTime::day_of_week() const {
  // c_encoding counts from Sunday as 0 to Saturday as 6, so the cast relies on DayOfWeek using the
  // same numbers.
  return static_cast<DayOfWeek>(calendar::weekday(day_of(ticks_)).c_encoding());
}

DateTime DateTime::date() const {
  // Midnight by the same clock: the kind and offset are kept, so a local date stays local.
  return from_ticks(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_, offset_minutes_);
}

DateTime DateTime::to_utc() const {
  // 12:00 at +02:00 becomes 10:00. Near either end of the range the shift can leave it, so 00:30
  // on the first day at +01:00 is held at tick 0. An unspecified time has offset 0 and only
  // changes its kind.
  const std::int64_t utc = ticks_ - offset_minutes_ * TimeSpan::kTicksPerMinute;
  return from_ticks(std::clamp<std::int64_t>(utc, 0, kMaxTicks), DateTimeKind::Utc, 0);
}

std::string DateTime::to_iso8601() const {
  const CivilDate date = civil_date(ticks_);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", date.year, date.month, date.day,
                                 hour(), minute(), second(), fraction());
  switch (kind_) {
    case DateTimeKind::Unspecified: break;
    case DateTimeKind::Utc: text += 'Z'; break;
    case DateTimeKind::Local: {
      // The sign is written from the whole offset and the digits from its size, so -30 gives
      // "-00:30", where the hours alone would lose the minus.
      const int offset = std::abs(offset_minutes_);
      text += fmt::format("{}{:02}:{:02}", offset_minutes_ < 0 ? '-' : '+', offset / 60, offset % 60);
      break;
    }
  }
  return text;
}

// The result keeps the time's kind and offset, and from_ticks asserts that it is still in range.
DateTime operator+(DateTime time, TimeSpan span) {
  return DateTime::from_ticks(time.ticks_ + span.ticks(), time.kind_, time.offset_minutes_);
}

DateTime operator-(DateTime time, TimeSpan span) {
  return DateTime::from_ticks(time.ticks_ - span.ticks(), time.kind_, time.offset_minutes_);
}

// Compares clock readings and ignores offsets: 12:00 at +02:00 minus 10:00 UTC gives two hours,
// though both are the same instant. Convert both with to_utc first when elapsed time is wanted.
TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }

}  // namespace sitework::core
