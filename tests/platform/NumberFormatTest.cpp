// Model-file number format and the parsers, against values worked out by hand.
#include "platform/NumberFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace causim {
namespace {

// Compares number formatting and parsing with tables of expected results, then checks that the two
// directions agree with each other on generated values. The table tests share a pattern: a loop
// puts the current text into the failure trace, calls the function and compares, so one failing
// row can be found by its text. The list of unreadable texts serves both the long double and the
// double parser, which keeps their grammars equal. The final test switches the process-wide
// numeric locale and has to put it back, because later tests in the same process would inherit it.
struct FormatCase {
  long double value;
  const char *expected; // under comma settings
};

// At most 15 significant digits are kept and trailing zeros are dropped. Rounding comes before the
// choice of layout: 999999999999999.9 rounds to 1000000000000000, which has 16 integer digits and
// so becomes 1E15. DBL_MAX rounded to 15 digits would be 1.79769313486232E308, a value above
// DBL_MAX that ParseReal refuses, hence the expected ending in 231.
TEST(NumberFormat, FormatRealGeneralFormat) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const FormatCase cases[] = {
      {0.0L, "0"},
      {-0.0L, "0"},
      {1.0L, "1"},
      {2.0L, "2"},
      {100.0L, "100"},
      {0.5L, "0,5"},
      {-2.5L, "-2,5"},
      {1234.5L, "1234,5"},
      {0.05L, "0,05"},
      {static_cast<long double>(0.05), "0,05"},              // a double widened
      {static_cast<long double>(0.1f), "0,100000001490116"}, // 0.100000001490116119...
      {2.0L / 3.0L, "0,666666666666667"},
      {-2.0L / 3.0L, "-0,666666666666667"},
      {0.000123456789012345678L, "0,000123456789012346"},
      // The 0.0001 boundary, judged after rounding.
      {0.0001L, "0,0001"},
      {static_cast<long double>(0.0001), "0,0001"},
      {0.000099999L, "9,9999E-5"},
      {0.00009999999999999999L, "0,0001"},
      {0.00001L, "1E-5"},
      {0.000015L, "1,5E-5"},
      {-0.00001L, "-1E-5"},
      // 15 integer digits are fixed, 16 are scientific, judged after rounding.
      {123456789012345.0L, "123456789012345"},
      {12345678901234.5L, "12345678901234,5"},
      {1234567890123456.0L, "1,23456789012346E15"},
      {-1234567890123456.0L, "-1,23456789012346E15"},
      {999999999999999.0L, "999999999999999"},
      {999999999999999.9L, "1E15"},
      {1e15L, "1E15"},
      {123456789012345678901.0L, "1,23456789012346E20"},
      {1e100L, "1E100"},
      {1.5e-300L, "1,5E-300"},
      // Rounding that carries into a new digit.
      {9.999999999999999L, "10"},
      {0.99999999999999999L, "1"},
      {-99.9999999999999999L, "-100"},
      // An exact tie at the 16th digit goes to the even neighbour.
      {1234567890123465.0L, "1,23456789012346E15"},
      {1234567890123475.0L, "1,23456789012348E15"},
      // Beyond the double range the text is saturated so that it still reads back.
      {static_cast<long double>(DBL_MAX), "1,79769313486231E308"},
      {1e400L, "1,79769313486231E308"},
      {inf, "1,79769313486231E308"},
      {-inf, "-1,79769313486231E308"},
      {1.79769313486231e308L, "1,79769313486231E308"},
      {std::numeric_limits<long double>::quiet_NaN(), "0"},
  };
  for (const FormatCase &c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatReal(c.value, ','), c.expected);
  }
}

// The separator changes nothing but the one character: the exponent form and the 0.0001 boundary
// are the same as with a comma.
TEST(NumberFormat, FormatRealUsesTheGivenSeparator) {
  EXPECT_EQ(FormatReal(0.5L, '.'), "0.5");
  EXPECT_EQ(FormatReal(1.5e-5L, '.'), "1.5E-5");
  EXPECT_EQ(FormatReal(-0.0001L, '.'), "-0.0001");
}

TEST(NumberFormat, FormatInt) {
  EXPECT_EQ(FormatInt(0), "0");
  EXPECT_EQ(FormatInt(120), "120");
  EXPECT_EQ(FormatInt(-5), "-5");
  // The minimum has no positive counterpart in long long, so code that negates first and then
  // prints digits would overflow here.
  EXPECT_EQ(FormatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// Used in both directions: the parsing test reads the text and expects the value, while the
// read-back test formats the value and compares it with the parsed text.
struct ParseCase {
  const char *text;
  long double expected;
};

// Spaces on both sides, a leading sign, leading zeros and a missing digit group on one side of the
// separator are all accepted.
TEST(NumberFormat, ParseRealAcceptsEitherSeparator) {
  const ParseCase cases[] = {
      {"0,5", 0.5L},
      {"0.5", 0.5L},
      {"0", 0.0L},
      {"-2", -2.0L},
      {"+3,25", 3.25L},
      {"  1,5  ", 1.5L},
      {"5,", 5.0L},
      {",5", 0.5L},
      {"0,05", 0.05L},
      {"0,666666666666667", 0.666666666666667L},
      {"1E15", 1e15L},
      {"1,5E-5", 1.5e-5L},
      {"1.5e-5", 1.5e-5L},
      {"2e+3", 2000.0L},
      {"-1,23456789012346E20", -1.23456789012346e20L},
      {"000012", 12.0L},
      {"1E-400", 1e-400L}, // below the double range: fine, it only underflows there
      {"1.7976931348623157E308", 1.7976931348623157e308L}, // just under DBL_MAX
  };
  for (const ParseCase &c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long double> v = ParseReal(c.text);
    // Stops the test before an empty optional would be dereferenced.
    ASSERT_TRUE(v.has_value());
    // Equality is exact, so the parser has to round to the same long double as the compiler does
    // for the literal; parsing through double would fail for 0.05.
    EXPECT_EQ(*v, c.expected);
  }
}

// Includes forms that strtod would take, such as 0x10, inf, nan and a leading tab, and grouped
// digits. The last entries exceed DBL_MAX, which is about 1.79769313486231571E308; 1E309 is
// refused even where long double could hold it.
const char *const kNotReals[] = {
    "",
    " ",
    "abc",
    "1,2,3",
    "1.5x",
    "1,5.2",
    "1 000",
    "1.000,5",
    "1E",
    "E5",
    "-",
    ",",
    ".",
    "+-1",
    "--1",
    "1e+",
    "1E5.5",
    "0x10",
    "inf",
    "nan",
    "1,5 E5",
    "\t1",
    "1E99999",
    "-1E99999",
    "1E999",
    "1E309",
    "1,79769313486232E308",
    "-1,79769313486232E308",
};

TEST(NumberFormat, ParseRealRejects) {
  for (const char *text : kNotReals) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseReal(text).has_value());
  }
}

TEST(NumberFormat, ParseDoubleAcceptsTheSameTexts) {
  for (const char *text : kNotReals) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseDouble(text).has_value());
  }
  // The expected values are double literals, so the result must be the nearest double and not
  // merely a close one.
  EXPECT_EQ(ParseDouble("0,1"), 0.1);
  EXPECT_EQ(ParseDouble("-0.5"), -0.5);
  EXPECT_EQ(ParseDouble("2"), 2.0);
  EXPECT_EQ(ParseDouble("1.7976931348623157E308"), DBL_MAX);
  // Underflow is not an error: the value is far below the smallest subnormal double and becomes
  // zero, while overflow gives no value.
  EXPECT_EQ(ParseDouble("1E-400"), 0.0);
  // Just above 1 + 2^-53 (by about 2^-66): as a double it rounds up to 1 + 2^-52; rounding
  // to the 64-bit mantissa first would give the tie 1 + 2^-53, which then goes down to 1.
  EXPECT_EQ(ParseDouble("1.000000000000000111035855"), 1.0 + DBL_EPSILON);
}

TEST(NumberFormat, ParseWithOneSeparatorRefusesTheOther) {
  EXPECT_EQ(ParseReal("0,5", ','), 0.5L);
  EXPECT_FALSE(ParseReal("0.5", ',').has_value());
  EXPECT_EQ(ParseReal("0.5", '.'), 0.5L);
  EXPECT_FALSE(ParseReal("0,5", '.').has_value());
  EXPECT_EQ(ParseReal("7", ','), 7.0L); // no separator at all is fine under either
  EXPECT_EQ(ParseDouble("0,25", ','), 0.25);
  EXPECT_FALSE(ParseDouble("0.25", ',').has_value());
}

// The original is not the reference, since 15 digits cannot hold it: 9.999999999999999 is written
// as 10 and must read back as exactly 10.
TEST(NumberFormat, FormattedRealsReadBackRoundedTo15Digits) {
  const ParseCase cases[] = {
      {"0,666666666666667", 2.0L / 3.0L},
      {"0,100000001490116", static_cast<long double>(0.1f)},
      {"1,23456789012346E15", 1234567890123456.0L},
      {"10", 9.999999999999999L},
      {"0,05", static_cast<long double>(0.05)},
  };
  for (const ParseCase &c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<long double> back = ParseReal(FormatReal(c.expected, ','));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, *ParseReal(c.text));
  }
}

TEST(NumberFormat, RoundTripStaysWithinHalfAUnitOfThe15thDigit) {
  // Full 64-bit mantissas from a linear congruential sequence, binary exponents across the
  // double range, both signs, both separators.
  unsigned long long state = 12345;
  // The odd step makes the exponent alternate between even and odd, which alternates the sign
  // below. The largest magnitude stays under DBL_MAX, so saturation never disturbs the error
  // bound.
  for (int exponent = -1020; exponent <= 1020; exponent += 3) {
    // Unsigned overflow wraps modulo 2^64, which the sequence relies on.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Scaling the state by 2^-64 gives a fraction between 0 and 1; adding 1 makes it a normalized
    // mantissa.
    const long double mantissa = 1.0L + std::ldexp(static_cast<long double>(state), -64);
    const long double x = std::ldexp(exponent % 2 == 0 ? mantissa : -mantissa, exponent);
    for (char separator : {',', '.'}) {
      const std::string text = FormatReal(x, separator);
      SCOPED_TRACE(text);
      const std::optional<long double> back = ParseReal(text);
      ASSERT_TRUE(back.has_value());
      // With a leading digit before the point, the 15th digit has the unit 1E-14, so rounding
      // moves the number by at most 5E-15. Dividing by a mantissa of at least 1 can only shrink
      // that, so it also bounds the relative error.
      EXPECT_LE(std::fabs(*back - x), 5.0e-15L * std::fabs(x));
      // Formatting the value read back must give the same text, so repeated saving and loading
      // does not drift.
      EXPECT_EQ(FormatReal(*back, separator), text);
    }
  }
}

TEST(NumberFormat, ParseInt) {
  struct IntCase {
    const char *text;
    int expected;
  };
  // The smallest int is written as a subtraction because 2147483648 does not fit in int, and the
  // minus sign is applied after the literal gets its type.
  const IntCase accepted[] = {
      {"0", 0},
      {"42", 42},
      {"-17", -17},
      {"+5", 5},
      {"   12", 12},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const IntCase &c : accepted) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInt(c.text), c.expected);
  }
  // Trailing spaces are refused although leading ones are accepted, unlike in ParseReal. The
  // longest number exceeds even 64 bits, so a range check made after a wrapped conversion would
  // not be enough.
  const char *const rejected[] = {
      "",    " ",   "-",   "2147483648", "-2147483649", "12 ", "1.0",
      "1,0", "abc", "12a", "--1",        "+-1",         "1E3", "99999999999999999999999"};
  for (const char *text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseInt(text).has_value());
  }
}

TEST(NumberFormat, ParseInt64TakesTheWhole64BitRangeAndNothingBeyond) {
  const struct {
    const char *text;
    long long expected;
  } accepted[] = {
      {"0", 0},
      {"-12", -12},
      {"2147483648", 2147483648LL},
      {"  9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", -9223372036854775807LL - 1},
  };
  for (const auto &c : accepted) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInt64(c.text), c.expected);
  }
  // The first two lie one step outside the range. 18446744073709551616 is 2^64, which would wrap
  // to 0 in unchecked 64-bit arithmetic.
  for (const char *text : {"9223372036854775808", "-9223372036854775809", "18446744073709551616",
                           "99999999999999999999", "", "-", "1 ", "1e3"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseInt64(text).has_value());
  }
}

TEST(NumberFormat, DecimalSeparatorOfLocales) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Portuguese, QLocale::Brazil)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  // U+066B ARABIC DECIMAL SEPARATOR has no single byte: falls back to '.'.
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
  // The result depends on the machine, so it is compared with the system locale and not with a
  // fixed character.
  EXPECT_EQ(SystemDecimalSeparator(), DecimalSeparatorOf(QLocale::system()));
}

// Up to 17 significant digits, with a lower-case exponent of at least two digits. The extra digits
// expose the error of a widened double: 0.1 ends in 01 here, while FormatReal's 15 digits hide it.
TEST(NumberFormat, FormatRealC17) {
  EXPECT_EQ(FormatRealC17(0.5L), "0.5");
  EXPECT_EQ(FormatRealC17(-1.5L), "-1.5");
  EXPECT_EQ(FormatRealC17(0.0L), "0");
  EXPECT_EQ(FormatRealC17(static_cast<long double>(0.1)), "0.10000000000000001");
  EXPECT_EQ(FormatRealC17(2.0L / 3.0L), "0.66666666666666667");
  EXPECT_EQ(FormatRealC17(1e20L), "1e+20");
  EXPECT_EQ(FormatRealC17(1.25e-7L), "1.25e-07");
}

// The process locale (set from the environment by Qt applications) must not leak in.
TEST(NumberFormat, IndependentOfTheCLocale) {
  // A null locale only queries. The text is copied because a later setlocale call may overwrite
  // the returned string.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char *const commaLocales[] = {"pt_BR.UTF-8", "pt_BR.utf8",  "de_DE.UTF-8",
                                      "de_DE.utf8",  "pt_PT.UTF-8", "fr_FR.UTF-8"};
  bool found = false;
  // setlocale returns null and changes nothing for a locale that is not installed, so the search
  // goes on to the next name. The decimal point is checked as well, since the name alone does not
  // prove a comma.
  for (const char *name : commaLocales)
    if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
      found = true;
      break;
    }
  if (!found) {
    // An attempt may have set a locale without a comma, so the old one is restored before skipping
    // too.
    std::setlocale(LC_NUMERIC, saved.c_str());
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  // From here the C library itself prints and reads a decimal comma. The checks are EXPECT, not
  // ASSERT, so that a failure still reaches the restoring call at the end.
  EXPECT_EQ(FormatRealC17(0.5L), "0.5");
  EXPECT_EQ(FormatReal(1.5e-5L, '.'), "1.5E-5");
  EXPECT_EQ(FormatReal(2.25L, '.'), "2.25");
  EXPECT_EQ(ParseReal("2.25"), 2.25L);
  EXPECT_EQ(ParseReal("2,25"), 2.25L);
  EXPECT_EQ(ParseDouble("2.25"), 2.25);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
} // namespace causim
