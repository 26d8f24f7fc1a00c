#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace causim {

void PrintTo(const Rect &r, std::ostream *os) {
  *os << "[" << r.Left << ", " << r.Right << ") x [" << r.Top << ", " << r.Bottom << ")";
}

namespace {

TEST(GeometryTest, RightAndBottomAreOutside) {
  const Rect r{2, 3, 5, 7};
  EXPECT_EQ(r.Width(), 3);
  EXPECT_EQ(r.Height(), 4);
  EXPECT_TRUE(r.Contains(2, 3));
  EXPECT_TRUE(r.Contains(Point{4, 6}));
  EXPECT_FALSE(r.Contains(5, 3));
  EXPECT_FALSE(r.Contains(2, 7));
  EXPECT_FALSE(r.Contains(1, 3));
  EXPECT_FALSE(r.Contains(2, 2));
  EXPECT_EQ(Rect::FromSize({2, 3}, Size{3, 4}), r);
}

TEST(GeometryTest, EmptyHoldsNoPixel) {
  for (const Rect r : {Rect{}, Rect{4, 4, 4, 9}, Rect{4, 4, 9, 4}, Rect{5, 5, 2, 9}}) {
    SCOPED_TRACE(::testing::PrintToString(r));
    EXPECT_TRUE(r.Empty());
    EXPECT_FALSE(r.Contains(r.Left, r.Top));
    EXPECT_FALSE(r.Intersects(Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
  }
  EXPECT_FALSE((Rect{0, 0, 1, 1}).Empty());
}

TEST(GeometryTest, WidthsAcrossTheWholeIntRange) {
  const Rect all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  EXPECT_EQ(all.Width(), 4294967295LL);
  EXPECT_EQ(all.Height(), 4294967295LL);
  EXPECT_EQ((Rect{INT_MAX, 0, INT_MIN, 1}).Width(), -4294967295LL);
}

struct TwoRects {
  Rect a, b;
  Rect intersected, united;
  bool intersects;
};

class RectPairs : public ::testing::TestWithParam<TwoRects> {};

TEST_P(RectPairs, IntersectAndUniteEitherWay) {
  const TwoRects c = GetParam();
  EXPECT_EQ(c.a.Intersects(c.b), c.intersects);
  EXPECT_EQ(c.b.Intersects(c.a), c.intersects);
  if (c.intersects) {
    EXPECT_EQ(c.a.Intersected(c.b), c.intersected);
    EXPECT_EQ(c.b.Intersected(c.a), c.intersected);
  } else {
    EXPECT_TRUE(c.a.Intersected(c.b).Empty());
  }
  EXPECT_EQ(c.a.United(c.b), c.united);
  EXPECT_EQ(c.b.United(c.a), c.united);
}

INSTANTIATE_TEST_SUITE_P(
    GeometryTest, RectPairs,
    ::testing::Values(
        // Overlapping by a 2 x 1 corner.
        TwoRects{{0, 0, 4, 3}, {2, 2, 6, 8}, {2, 2, 4, 3}, {0, 0, 6, 8}, true},
        // Side by side: the right edge of one is the left of the other, no pixel shared.
        TwoRects{{0, 0, 4, 4}, {4, 0, 8, 4}, {}, {0, 0, 8, 4}, false},
        // One above the other, apart.
        TwoRects{{0, 0, 4, 4}, {0, 6, 4, 9}, {}, {0, 0, 4, 9}, false},
        // One inside the other.
        TwoRects{{0, 0, 10, 10}, {3, 4, 5, 6}, {3, 4, 5, 6}, {0, 0, 10, 10}, true},
        // A single pixel on the other's last column.
        TwoRects{{0, 0, 10, 10}, {9, 9, 10, 10}, {9, 9, 10, 10}, {0, 0, 10, 10}, true},
        // An empty rectangle, wherever it lies, adds nothing to a union.
        TwoRects{{2, 2, 5, 5}, {100, 100, 100, 120}, {}, {2, 2, 5, 5}, false},
        TwoRects{{2, 2, 5, 5}, {}, {}, {2, 2, 5, 5}, false}));

} // namespace
} // namespace causim
