// Integer halves and real-to-pixel rounding: signs, exact halves, saturation.
#include "platform/Rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <limits>

namespace causim {
namespace {

// Checks integer halving, half-to-even rounding and truncation by running tables of inputs against
// expected integers. One table of exact halves and near halves serves two tests, first under the
// rounding mode in force and then under three explicitly set ones, so both demand the same
// answers. The saturation test sends its values through both conversions, since they share the
// same limits and the same answer for NaN.
TEST(RoundingTest, HalfTowardZeroDropsTheFractionTowardZero) {
  const struct {
    int value, half;
  } cases[] = {{7, 3},
               {-7, -3},
               {6, 3},
               {-6, -3},
               {1, 0},
               {-1, 0},
               {0, 0},
               {INT_MAX, 1073741823},
               {INT_MIN, -1073741824}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(HalfTowardZero(c.value), c.half);
  }
}

// Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. The row 268435455.5 must reach
// 268435456, which is also the saturation limit 1 << 28.
const struct {
  long double value;
  int rounded;
} kHalfEvenCases[] = {
    {2.5L, 2},
    {3.5L, 4},
    {0.5L, 0},
    {1.5L, 2},
    {-0.5L, 0},
    {-1.5L, -2},
    {-2.5L, -2},
    {-3.5L, -4},
    {2.4999L, 2},
    {2.5001L, 3},
    {-2.4999L, -2},
    {-2.5001L, -3},
    {-0.0L, 0},
    {7.0L, 7},
    {-7.0L, -7},
    {268435455.5L, 268435456},
    {-268435454.5L, -268435454},
};

TEST(RoundingTest, RoundHalfEvenSendsExactHalvesToTheEvenNeighbour) {
  for (const auto &c : kHalfEvenCases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
  }
}

TEST(RoundingTest, RoundHalfEvenIgnoresTheFloatingPointRoundingMode) {
  // The mode belongs to the thread's floating-point environment, so it is saved here and put back
  // for later tests.
  const int saved = std::fegetround();
  for (int mode : {FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const auto &c : kHalfEvenCases) {
      SCOPED_TRACE(static_cast<double>(c.value));
      volatile long double atRunTime = c.value; // keeps the compiler from folding the call
      EXPECT_EQ(RoundHalfEven(atRunTime), c.rounded);
    }
  }
  std::fesetround(saved);
}

TEST(RoundingTest, ConversionsSaturateAndMapNaNToZero) {
  // limit + 0.5 lies just past the bound, so clamping is checked at the edge as well as for 1e30
  // and infinity.
  const int limit = 1 << 28;
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const struct {
    long double value;
    int expected;
  } cases[] = {{1e30L, limit}, {-1e30L, -limit},      {inf, limit},           {-inf, -limit},
               {nan, 0},       {limit + 0.5L, limit}, {-limit - 0.5L, -limit}};
  for (const auto &c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(RoundHalfEven(c.value), c.expected);
    EXPECT_EQ(TruncToPixel(c.value), c.expected);
  }
}

TEST(RoundingTest, TruncToPixelDropsTheFractionTowardZero) {
  const struct {
    long double value;
    int expected;
  } cases[] = {{2.7L, 2}, {-2.7L, -2}, {-0.9L, 0}, {0.9L, 0}, {-3.5L, -3}, {5.0L, 5}};
  for (const auto &c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(TruncToPixel(c.value), c.expected);
  }
}

} // namespace
} // namespace causim
