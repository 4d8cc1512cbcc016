#include "platform/core/format.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"

namespace sitework::core {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct NumberRow {
  FormatArg value;
  std::string_view specifier;
  std::string_view expected;
};

TEST(NumberText, PrintsAsTheGameRuntimeDid) {
  const std::vector<NumberRow> rows = {
      // Booleans, characters and texts ignore the specifier.
      {true, "", "True"},
      {false, "F2", "False"},
      {"abc", "D2", "abc"},
      {'x', "", "x"},
      // The shortest text that reads back as the same value of its own type.
      {0.9f, "", "0.9"},
      {1.0f, "", "1"},
      {1.0f / 3.0f, "", "0.33333334"},
      {100.0, "", "100"},
      {-0.5, "", "-0.5"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {-0.0, "", "-0"},
      {0.9f, "R", "0.9"},
      {2.5, "G", "2.5"},
      // An exponent once the point sits past 17 digits (9 for float) or more than three zeros in.
      {1e16, "", "10000000000000000"},
      {1e17, "", "1E+17"},
      {1.5e300, "", "1.5E+300"},
      {1e17, "g", "1e+17"},
      {0.0001, "", "0.0001"},
      {0.00001, "", "1E-05"},
      {5e-324, "", "5E-324"},
      {1e8f, "", "100000000"},
      {1e9f, "", "1E+09"},
      // NaN and infinities whatever the specifier.
      {kNaN, "", "NaN"},
      {kInfinity, "", "Infinity"},
      {-kInfinity, "F2", "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "0.0", "NaN"},
      // "F": halves away from zero, on the exact binary value.
      {12.5, "F0", "13"},
      {-12.5, "F0", "-13"},
      {0.5, "F0", "1"},
      {0.25, "F1", "0.3"},
      {0.125, "F2", "0.13"},
      {1.45, "F1", "1.4"},    // 1.4499999999999999555...
      {2.675, "F2", "2.67"},  // 2.6749999999999998223...
      {1.005, "F2", "1.00"},
      {3.14159, "F", "3.14"},
      {0.95f, "F1", "0.9"},  // the float is 0.949999988...
      {35.0f, "F0", "35"},
      {1e20, "F0", "100000000000000000000"},
      {5, "F2", "5.00"},
      {-0.4, "F0", "-0"},
      {-0.0, "F2", "-0.00"},
      // "D": at least n digits, the sign in front.
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "D2", "123"},
      {0, "D", "0"},
      {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
      {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
      {std::int8_t{-100}, "", "-100"},
      {std::uint8_t{200}, "", "200"},
      // "N": grouped.
      {1234567.5, "N0", "1,234,568"},
      {1234.5, "N", "1,234.50"},
      {-1234.567, "N2", "-1,234.57"},
      {1234567, "N0", "1,234,567"},
      {-0.001, "N2", "-0.00"},
      // Custom patterns: floats are cut to 15 (float: 7) significant digits first, then rounded half
      // away from zero, so they differ from "F" where the exact value sits just below a half.
      {0.5, "0.0", "0.5"},
      {2.675, "0.00", "2.68"},
      {1.005, "0.00", "1.01"},
      {0.95f, "0.0", "1.0"},
      {65747.125, "#,###.00", "65,747.13"},
      {65747.125f, "#,###.00", "65,747.12"},  // the cut to 7 digits meets an exact half: to even
      {16777216.0f, "0", "16777220"},
      {5, "00", "05"},
      {123, "00", "123"},
      {1234567, "#,##0", "1,234,567"},
      {0, "#,##0", "0"},
      {-1234.5, "#,##0", "-1,235"},
      {1234567, "0,,", "1"},
      {0.35, "0%", "35%"},
      {0.005, "#.###", ".005"},
      {0, "#", ""},
      {-0.04, "0.0", "-0.0"},
      {-0.1, "0", "-0"},
      {-4.0, "0,", "-0"},
      {-4, "0,", "0"},  // an integer has no negative zero
      {12, "'n='0", "n=12"},
      {-5, "0;(0)", "(5)"},
      {0.0, "0;-0;'zero'", "zero"},
  };
  const LogCapture log;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(to_text(rows[i].value, rows[i].specifier), rows[i].expected)
        << "row " << i << ", specifier \"" << rows[i].specifier << "\"";
  }
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

TEST(NumberText, SpecThatDoesNotFitLogsAndPrintsThePlainValue) {
  const LogCapture log;
  EXPECT_EQ(to_text(2.5, "D2"), "2.5");
  EXPECT_EQ(to_text(7, "E2"), "7");
  EXPECT_EQ(to_text(DateTime(2026, 1, 2, 3, 4, 5), "yyyy"), "2026-01-02T03:04:05.0000000");
  EXPECT_EQ(log.texts(), (std::vector<std::string>{
                             "Format error: \"D2\" is not a format for a double",
                             "Format error: \"E2\" is not a format for an integer",
                             "Format error: \"yyyy\" is not a format for a DateTime",
                         }));
}

struct CompositeRow {
  std::string_view pattern;
  std::vector<FormatArg> args;
  std::string_view expected;
  std::string_view error;  // the one error line, or empty
};

TEST(CompositeFormat, FillsPlaceholdersAndReportsBadPatterns) {
  const std::string owned = "owned text";
  const std::vector<CompositeRow> rows = {
      {"{0:D2}:{1:D2}:{2:D2}", {0, 5, 9}, "00:05:09", ""},
      {"(Frontier:{0}, CorrectContent:{1})", {false, true}, "(Frontier:False, CorrectContent:True)", ""},
      {"<size=160>{0:F0}%</size>", {87.5f}, "<size=160>88%</size>", ""},
      {"{0} (currency: {1}, value: {2}",
       {"Banner ad received a paid event.", std::string_view("USD"), 1250},
       "Banner ad received a paid event. (currency: USD, value: 1250",
       ""},
      {"{1} before {0}, {0} again", {"a", owned}, "owned text before a, a again", ""},
      {"[{0,5}]", {42}, "[   42]", ""},
      {"[{0,-5}]", {42}, "[42   ]", ""},
      {"[{0, 6 :F1}]", {2.25}, "[   2.3]", ""},
      {"[{0,3}]", {"toolong"}, "[toolong]", ""},
      {"[{0,3}]", {"\xC3\xA9"}, "[  \xC3\xA9]", ""},  // one character, two bytes
      {"{{0}} is {0}", {1}, "{0} is 1", ""},
      {"}}{{", {}, "}{", ""},
      {"{0:o} / {0}",
       {DateTime(2026, 12, 30, 5, 5, 50, 1234567, DateTimeKind::Utc)},
       "2026-12-30T05:05:50.1234567Z / 2026-12-30T05:05:50.1234567Z",
       ""},
      {"{0}", {TimeSpan(TimeSpan::kTicksPerDay + 3 * TimeSpan::kTicksPerMinute)}, "1.00:03:00", ""},
      // Faults: the placeholder stays as written, and one line names the pattern.
      {"{0} and {2}",
       {1, 2},
       "1 and {2}",
       "Format error in \"{0} and {2}\": {2} names argument 2 but there are 2"},
      {"Score {0", {5}, "Score {0", "Format error in \"Score {0\": unclosed \"{\" at 6"},
      {"a } b {0}", {1}, "a } b 1", "Format error in \"a } b {0}\": unmatched \"}\" at 2"},
      {"{x} {0}", {1}, "{x} 1", "Format error in \"{x} {0}\": bad placeholder \"{x}\""},
      {"{0:D2}!",
       {2.5},
       "{0:D2}!",
       "Format error in \"{0:D2}!\": \"D2\" is not a format for a double in {0:D2}"},
      {"{0} {1}", {}, "{0} {1}", "Format error in \"{0} {1}\": {0} names argument 0 but there are 0"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CompositeRow& row = rows[i];
    const LogCapture log;
    EXPECT_EQ(format_list(row.pattern, row.args), row.expected) << "row " << i;
    const std::vector<std::string> expected_log =
        row.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.error)};
    EXPECT_EQ(log.texts(), expected_log) << "row " << i;
  }
}

TEST(CompositeFormat, TakesArgumentsOfEveryKindDirectly) {
  const std::string name = "Dozer";
  EXPECT_EQ(format("{0} {1} {2} {3} {4:F1} {5}", name, std::string_view("x"), 'c', 3u, 2.25f, true),
            "Dozer x c 3 2.3 True");
  EXPECT_EQ(format("no placeholders"), "no placeholders");
}

}  // namespace
}  // namespace sitework::core

namespace sitework::core {
namespace {

// "F" against a slow reference that prints every binary digit (a float's fraction ends well
// within 60 places) and rounds that text half away from zero.
std::string fixed_reference(float value, int decimals) {
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.60f", static_cast<double>(std::fabs(value)));
  std::string digits(exact);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(decimals));
  const bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  if (up) {
    int i = static_cast<int>(whole.size()) - 1;
    while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9') whole[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      whole.insert(whole.begin(), '1');
    } else {
      ++whole[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t int_digits = whole.size() - static_cast<std::size_t>(decimals);
  std::string out = (std::signbit(value) ? "-" : "") + whole.substr(0, int_digits);
  if (decimals > 0) out += "." + whole.substr(int_digits);
  return out;
}

TEST(NumberText, FixedPointMatchesEveryDigitRoundedByHand) {
  std::uint32_t state = 12345;
  const auto next = [&] { return state = state * 1664525u + 1013904223u; };
  for (int i = 0; i < 20000; ++i) {
    // Quarters, eighths and sixteenths hit the exact halves; the rest are anything.
    const float value = i % 2 == 0
                            ? static_cast<float>(static_cast<int>(next() % 40000) - 20000) / 16.0f
                            : static_cast<float>(static_cast<int>(next() % 2000000) - 1000000) / 997.0f;
    const int decimals = static_cast<int>(next() % 4);
    const std::string specifier = "F" + std::to_string(decimals);
    ASSERT_EQ(to_text(value, specifier), fixed_reference(value, decimals)) << value << " " << specifier;
  }
}

}  // namespace
}  // namespace sitework::core
