// Tests of the on-off variables: switching, output, threshold value, the switch strip's
// pixels, hit testing with the threshold mark and the threshold drag.
#include "model/uVar.h"

#include "ModelTestSupport.h"

#include <cmath>
#include <functional>

namespace causim {
namespace {

using namespace test;

// The value that belongs to level 0.5: ln((1 + 0.5) / (1 - 0.5)) = ln 3.
const Extended kLn3 = 1.0986122886681096914L;

// The enumerations are compared as plain numbers, so renumbering one fails here even if the names
// still match.
TEST(OnOffVariableTest, ConstructionDefaults) {
  TVariavel positive{TVariableClass::OnOff};
  TVariavel anyValue{TVariableClass::OnOffAnyValue};
  for (TVariavel *v : {&positive, static_cast<TVariavel *>(&anyValue)}) {
    EXPECT_EQ(v->HalfWidth, 20);
    EXPECT_EQ(v->SwitchWidth, 10);
    EXPECT_EQ(v->Threshold, 0);
    EXPECT_EQ(v->ThresholdValue, 0);
    EXPECT_FALSE(v->SwitchOnBelow);
    EXPECT_EQ(static_cast<int>(v->EffectWhenOn), 1);
    EXPECT_EQ(v->NameHeight, 16);
    EXPECT_EQ(static_cast<int>(v->IncomingKind), 2);
    EXPECT_EQ(static_cast<int>(v->CombinationMode), 1);
    EXPECT_TRUE(v->Awake);
    EXPECT_TRUE(v->IsOnOff());
  }
  // The any-value box is twice as tall, as its scale runs from -1 to 1 and not from 0 to 1.
  EXPECT_EQ(positive.HalfHeight, 25);
  EXPECT_EQ(anyValue.HalfHeight, 50);
}

struct OnCase {
  Extended Level, Threshold;
  bool Below;
  bool On;
};

// Above the threshold means level >= threshold, below means level <= threshold. A new variable,
// with level and threshold both 0, is therefore on in either direction.
TEST(OnOffVariableTest, IsOnCountsEqualityAsOnInBothDirections) {
  const OnCase cases[] = {
      {0, 0, false, true},          {1, 0, false, true},         {0.3L, 0, false, true},
      {0, 0, true, true},           {0.1L, 0, true, false},      {0.5L, 0.5L, false, true},
      {0.5L, 0.5L, true, true},     {0.49L, 0.5L, false, false}, {0.49L, 0.5L, true, true},
      {-0.5L, -0.2L, false, false}, {-0.5L, -0.2L, true, true},
  };
  for (const OnCase &c : cases) {
    TVariavel v{TVariableClass::OnOffAnyValue};
    v.Level = c.Level;
    v.Threshold = c.Threshold;
    v.SwitchOnBelow = c.Below;
    EXPECT_EQ(v.IsOn(), c.On) << "level " << double(c.Level) << ", threshold "
                              << double(c.Threshold) << (c.Below ? " below" : " above");
  }
}

// The effect alone picks the output: 1 gives Value, 2 gives 0.2 and 3 gives 1. In the off round
// the threshold is 0.8 and effect 2 still expects 0.2, so that output is not the threshold.
TEST(OnOffVariableTest, OutputValueByEffectWhenOnWhetherOnOrNot) {
  const Extended expected[] = {1.5L, 0.2L, 1.0L};
  for (const bool on : {true, false}) {
    for (int effect = 1; effect <= 3; ++effect) {
      TVariavel v{TVariableClass::OnOff};
      v.Value = 1.5L;
      v.Level = 0.5L;
      v.Threshold = on ? 0.2L : 0.8L;
      v.EffectWhenOn = static_cast<TOnOffOutput>(effect);
      // Makes sure the round really has the state it is meant to test; otherwise both rounds could
      // pass in the same state.
      ASSERT_EQ(v.IsOn(), on);
      EXPECT_EQ(v.OutputValue(), expected[effect - 1]) << "EffectWhenOn " << effect;
    }
  }
}

// Expected values are written without the L suffix on purpose of equality: -0.3 must be the very
// double passed in, and -0.3L differs from it where Extended is wider.
struct LimitCase {
  bool AnyValue;
  double Input;
  Extended Expected;
};

// Picks the class at run time, which MakeVariable cannot do with its template argument. The
// variable has no canvas, name or position yet; tests that draw set them first.
std::unique_ptr<TVariavel> Make(bool anyValue) {
  if (anyValue)
    return std::make_unique<TVariavel>(TVariableClass::OnOffAnyValue);
  return std::make_unique<TVariavel>(TVariableClass::OnOff);
}

// Level and threshold are held to 0..1 for the positive class and to -1..1 for the any-value
// class.
TEST(OnOffVariableTest, SetThresholdSetLevelAndSetValueLimitByClass) {
  const LimitCase thresholds[] = {{false, 1.7, 1}, {false, -0.5, 0},   {false, 0.25, 0.25},
                                  {true, 1.7, 1},  {true, -0.5, -0.5}, {true, -3, -1}};
  for (const LimitCase &c : thresholds) {
    auto v = Make(c.AnyValue);
    v->SetThreshold(c.Input);
    EXPECT_EQ(v->Threshold, c.Expected) << "SetThreshold(" << c.Input << ")";
  }
  const LimitCase levels[] = {
      {false, 1.5, 1}, {false, -0.3, 0}, {true, -0.3, -0.3}, {true, -2, -1}};
  for (const LimitCase &c : levels) {
    auto v = Make(c.AnyValue);
    v->SetLevel(c.Input);
    EXPECT_EQ(v->Level, c.Expected) << "SetLevel(" << c.Input << ")";
  }
  // A value has no upper limit here: the positive class raises -2 to 0 but keeps 2, and the
  // any-value class keeps -2.
  const LimitCase values[] = {{false, -2, 0}, {false, 2, 2}, {true, -2, -2}};
  for (const LimitCase &c : values) {
    auto v = Make(c.AnyValue);
    v->SetValue(c.Input);
    EXPECT_EQ(v->Value, c.Expected) << "SetValue(" << c.Input << ")";
  }
}

struct ThresholdValueCase {
  Extended Threshold;
  Extended Level;
  Extended ExpectedThresholdValue;
  Extended ExpectedValue;
};

// A level L gives the value ln((1 + L) / (1 - L)). Level 0.9999 gives ln 19999, about 9.90, while
// the same threshold stops at 6. A level of -1, or one within 1e-17 of 1, has no usable logarithm
// and gives -6 or 6.
TEST(OnOffVariableTest, UpdateValueFromLevelLimitsOnlyTheThresholdValue) {
  const ThresholdValueCase cases[] = {
      {0.5L, 0, kLn3, 0},
      {1, 0.5L, 6, kLn3},
      {0.9999L, 0.9999L, 6,
       9.9034375512860864L}, // ln 19999 for the level, limited for the threshold
      {-1, -1, -6, -6},
      {-0.9999L, 0, -6, 0},
      {-0.5L, 1 - 1e-17L, -kLn3, 6},
      {0, 0, 0, 0},
  };
  for (const ThresholdValueCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "threshold " << double(c.Threshold));
    TVariavel v{TVariableClass::OnOffAnyValue};
    v.Threshold = c.Threshold;
    v.Level = c.Level;
    v.UpdateValueFromLevel();
    // The logarithm is rounded, so a small tolerance is allowed. NextValue below is a copy of
    // Value and must match exactly.
    EXPECT_NEAR(double(v.ThresholdValue), double(c.ExpectedThresholdValue), 1e-12);
    EXPECT_NEAR(double(v.Value), double(c.ExpectedValue), 1e-12);
    EXPECT_EQ(v.NextValue, v.Value);
  }
}

struct CrossCase {
  Extended Value, Next, ThresholdValue;
  bool Crossed;
};

// Arriving exactly on the threshold is no crossing, but leaving it is, to either side. A run of 1,
// 0.8, 0.5 across 0.8 therefore counts once, at its second step. A value that stays put never
// crosses.
TEST(OnOffVariableTest, ThresholdCrossed) {
  const CrossCase cases[] = {
      {1, 0.5L, 0.8L, true},     {1, 0.8L, 0.8L, false},    {0.8L, 1, 0.8L, true},
      {0.8L, 0.5L, 0.8L, true},  {0.5L, 0.5L, 0.8L, false}, {0.8L, 0.8L, 0.8L, false},
      {0.3L, 0.4L, 0.8L, false}, {-1, 2, 0, true},
  };
  for (const CrossCase &c : cases) {
    TVariavel v{TVariableClass::OnOff};
    v.Value = c.Value;
    v.NextValue = c.Next;
    v.ThresholdValue = c.ThresholdValue;
    EXPECT_EQ(v.ThresholdCrossed(), c.Crossed)
        << double(c.Value) << " -> " << double(c.Next) << " across " << double(c.ThresholdValue);
  }
}

// --- The switch strip --------------------------------------------------------------------

struct StripCase {
  bool AnyValue;
  bool Below;
  Extended Level;
  // Silver when the variable is on, light grey when it is off.
  TColor Shade;
  int T;                     // threshold row for Threshold 0.5
  // Both rows included. The shading covers the side where the switch is on: from the strip's top
  // down to T, or with Below from T to the strip's bottom.
  int ShadeTop, ShadeBottom; // rows of the shading
  // In the positive box level 0 is on row 123 and level 0.5 on row 100, 46 rows to the unit: level
  // 0.8 gives 123 - 36.8, row 86. The any-value box has level 0 on row 200 and 48 rows to the
  // unit.
  int M;                     // level mark row
};

// Positive class at (100, 100), any-value class at (100, 200); Threshold 0.5.
const StripCase kStrips[] = {
    {false, false, 0.8L, kSilver, 100, 76, 100, 86},
    {false, false, 0.2L, kLightGrey, 100, 76, 100, 114},
    {false, true, 0.2L, kSilver, 100, 100, 124, 114},
    {false, true, 0.8L, kLightGrey, 100, 100, 124, 86},
    {true, false, 0.8L, kSilver, 176, 151, 176, 162},
    {true, false, -0.5L, kLightGrey, 176, 151, 176, 224},
    {true, true, -0.5L, kSilver, 176, 176, 249, 224},
    {true, true, 0.5L, kSilver, 176, 176, 249, 176},
    {true, false, 0.5L, kSilver, 176, 151, 176, 176},
};

// The mark is a hollow frame, five columns by three rows. Its inner pixels, columns 84 to 86 on
// row t, are not outline and show the shading: for t = 100, (83, 100) belongs to it and (85, 100)
// does not.
bool OnThresholdMarkOutline(int x, int y, int t) {
  const bool rows = y == t - 1 || y == t + 1;
  return (rows && x >= 83 && x <= 87) || (y == t && (x == 83 || x == 87));
}

TEST(OnOffVariableTest, DrawShowsStripShadingThresholdMarkAndLevelMark) {
  for (const StripCase &c : kStrips) {
    SCOPED_TRACE(::testing::Message()
                 << (c.AnyValue ? "any value" : "positive") << (c.Below ? ", below" : ", above")
                 << ", level " << double(c.Level));
    Surface s(300, 300);
    auto v = Make(c.AnyValue);
    v->SetCanvas(&s);
    v->SetName("Nome");
    v->X = 100;
    // The any-value box reaches 50 rows up and down, so its centre is placed lower; the row
    // numbers in kStrips count on these two centres.
    v->Y = c.AnyValue ? 200 : 100;
    v->Color = kRed;
    v->Threshold = 0.5L;
    v->SwitchOnBelow = c.Below;
    v->Level = c.Level;
    v->Draw();

    const int top = v->Y - v->HalfHeight;
    // The bottom side is on this row itself, unlike BoxObject's, so the inside of the strip ends
    // one row above it.
    const int bottom = v->Y + v->HalfHeight;
    EXPECT_TRUE(RegionIs(s, {80, top, 120, top + 1}, kBlack));
    EXPECT_TRUE(RegionIs(s, {80, bottom, 120, bottom + 1}, kBlack));
    EXPECT_TRUE(RegionIs(s, {80, top, 81, bottom + 1}, kBlack));
    EXPECT_TRUE(RegionIs(s, {90, top, 91, bottom}, kBlack)); // divider
    EXPECT_TRUE(RegionIs(s, {119, top, 120, bottom + 1}, kBlack));
    for (int y = top + 1; y <= bottom - 1; ++y)
      for (int x = 81; x <= 89; ++x) {
        // The outline is tested first because the mark lies over the shading. Inside it, and on
        // row T, the shade is expected.
        TColor expected = kWhite;
        if (OnThresholdMarkOutline(x, y, c.T))
          expected = kRed;
        else if (y >= c.ShadeTop && y <= c.ShadeBottom)
          expected = c.Shade;
        // Stops at the first wrong pixel, as a shifted strip would otherwise report hundreds.
        ASSERT_EQ(s.Pixel(x, y), expected) << "strip pixel (" << x << ", " << y << ")";
      }
    // The level mark is three rows high on columns 95 to 114, with white left between it and the
    // frame on both sides.
    EXPECT_TRUE(RegionIs(s, {95, c.M - 1, 115, c.M + 2}, kRed));
    EXPECT_TRUE(RegionIs(s, {91, c.M - 1, 95, c.M + 2}, kWhite));
    EXPECT_TRUE(RegionIs(s, {115, c.M - 1, 119, c.M + 2}, kWhite));
  }
}

TEST(OnOffVariableTest, AnyValueFrameHasZeroTicksAgainstDividerAndRightSide) {
  Surface s(300, 300);
  auto v = Make(true);
  v->SetCanvas(&s);
  v->X = 100;
  v->Y = 200;
  v->Level = 1;
  v->Threshold = 1; // marks out of the way of the centre row
  v->Draw();
  // Row 200 is level 0, the middle of the scale. The ticks are two pixels long, on columns 91-92
  // and 117-118.
  EXPECT_TRUE(RegionIs(s, {91, 200, 93, 201}, kBlack));
  EXPECT_TRUE(RegionIs(s, {117, 200, 119, 201}, kBlack));
  EXPECT_TRUE(RegionIs(s, {93, 200, 117, 201}, kWhite));
  EXPECT_TRUE(RegionIs(s, {91, 199, 119, 200}, kWhite));
  EXPECT_TRUE(RegionIs(s, {91, 201, 119, 202}, kWhite));
}

// The fixed parts show the shading and the threshold mark but nothing in the variable's own
// colour, so the level mark is absent as well.
TEST(OnOffVariableTest, FixedPartsDrawTheThresholdMarkInBlack) {
  Surface s(300, 300);
  auto v = Make(false);
  v->SetCanvas(&s);
  v->X = 100;
  v->Y = 100;
  v->Color = kRed;
  v->Threshold = 0.5L; // level 0: off
  v->DrawFixedParts();
  // Row 99 is t - 1, the upper side of the mark's outline.
  EXPECT_TRUE(RegionIs(s, {83, 99, 88, 100}, kBlack));
  // Row 80 is within the shading, which runs from row 76 to 100, and level 0 is under the
  // threshold, so the shade is the one for off.
  EXPECT_EQ(s.Pixel(85, 80), kLightGrey);
  EXPECT_EQ(CountColor(s, kRed), 0);
}

// --- Hit testing -------------------------------------------------------------------------

struct HitCase {
  int X, Y;
  // The DragMode a hit leaves: 0 for a miss, 1 for the figure or its name, 2 for the level mark, 3
  // for the threshold mark.
  int Mode;
};

// Each mark can be grabbed up to three rows from its centre: the threshold on columns 80 to 89 and
// rows 97 to 103, the level on columns 95 to 115. Around them the box counts as mode 1.
TEST(OnOffVariableTest, HitTestFindsThresholdAndLevelMarks) {
  Surface s(10, 10);
  TVariavel v{TVariableClass::OnOff};
  v.SetCanvas(&s);
  v.X = 100;
  v.Y = 100;
  // Set by hand, as no name is measured here. The name's area stands above the box: (100, 60) hits
  // it and (100, 58) is past it.
  v.HalfNameWidth = 14;
  v.Threshold = 0.5L; // t = 100
  v.Level = 0;        // m = 123
  const HitCase cases[] = {
      {82, 100, 3},  {80, 97, 3},   {89, 103, 3},  {89, 104, 1},  {89, 96, 1},   {90, 100, 1},
      {79, 100, 0},  {100, 123, 2}, {95, 120, 2},  {115, 123, 2}, {116, 123, 1}, {94, 123, 1},
      {100, 100, 1}, {120, 110, 1}, {121, 110, 0}, {80, 125, 1},  {100, 60, 1},  {100, 58, 0},
  };
  // One variable serves all the cases, so a miss must also clear the mode an earlier hit left:
  // (79, 100) comes right after a hit with mode 1.
  for (const HitCase &c : cases) {
    EXPECT_EQ(v.HitTest(c.X, c.Y), c.Mode != 0) << c.X << ", " << c.Y;
    EXPECT_EQ(static_cast<int>(v.DragMode), c.Mode) << c.X << ", " << c.Y;
  }
  // Level and threshold on the same rows: the columns decide.
  v.Level = 0.5L;
  EXPECT_TRUE(v.HitTest(85, 100));
  EXPECT_EQ(static_cast<int>(v.DragMode), 3);
  EXPECT_TRUE(v.HitTest(100, 100));
  EXPECT_EQ(static_cast<int>(v.DragMode), 2);
}

// --- Threshold drag ----------------------------------------------------------------------

// Column 82 of the strip crosses the shading but not the threshold mark: shaded rows carry
// the colour for the current IsOn, the rest of the inside is white.
::testing::AssertionResult StripColumnShows(const Surface &s, const TVariavel &v) {
  // Worked out anew at each call, so the helper follows the threshold as the drag moves it.
  const int t = v.YFromLevel(v.Threshold);
  const TColor shade = v.IsOn() ? kSilver : kLightGrey;
  for (int y = v.Y - v.HalfHeight + 1; y <= v.Y + v.HalfHeight - 1; ++y) {
    // Row t itself is shaded in both directions.
    const bool shaded = v.SwitchOnBelow ? y >= t : y <= t;
    const TColor expected = shaded ? shade : kWhite;
    if (s.Pixel(82, y) != expected)
      return ::testing::AssertionFailure()
             << "row " << y << " is " << Hex(s.Pixel(82, y)) << ", expected " << Hex(expected)
             << " (t = " << t << ")";
  }
  return ::testing::AssertionSuccess();
}

// The drag draws on the strip alone and ends with it blank; the rest of the picture must stay
// pixel for pixel until the next Draw.
TEST(OnOffVariableTest, ThresholdDragLeavesOnlyAWhiteStripUntilRepainted) {
  struct DragCase {
    bool AnyValue;
    bool Below;
  };
  for (const DragCase c : {DragCase{false, false}, DragCase{false, true}, DragCase{true, false}}) {
    SCOPED_TRACE(::testing::Message()
                 << (c.AnyValue ? "any value" : "positive") << (c.Below ? ", below" : ", above"));
    Surface s(300, 300);
    auto v = Make(c.AnyValue);
    v->SetCanvas(&s);
    v->SetName("Nome");
    v->X = 100;
    v->Y = 150;
    v->Color = kRed;
    // Below the threshold of 0.5, so the variable starts off when switching above and on when
    // switching below.
    v->Level = 0.2L;
    v->Threshold = 0.5L;
    // Deliberately not the value for threshold 0.5, which would be ln 3: if the drag worked it out
    // again, the check after EndDrag would fail.
    v->ThresholdValue = 0.75L;
    v->SwitchOnBelow = c.Below;
    v->Draw();
    const int stripTop = v->Y - v->HalfHeight + 1;
    const int stripBottom = v->Y + v->HalfHeight - 1;
    // The expected end picture: the drawing as it is now with the strip's inside blanked. It must
    // be taken before BeginDrag, which already redraws the strip.
    Pixels expected = Snapshot(s);
    for (int y = stripTop; y <= stripBottom; ++y)
      for (int x = 81; x <= 89; ++x)
        expected[static_cast<std::size_t>(y) * s.Width() + x] = PixelFromColor(kWhite);

    const int t = v->YFromLevel(v->Threshold);
    // Two rows off the mark's centre but within its reach. BeginDrag relies on the mode this hit
    // test sets; without it the drag would not be of the threshold.
    ASSERT_TRUE(v->HitTest(82, t + 2));
    ASSERT_EQ(static_cast<int>(v->DragMode), 3);
    v->BeginDrag(82, t + 2);
    EXPECT_TRUE(StripColumnShows(s, *v));
    // Down across the level (the shading switches colour), off the box both ways, and up.
    for (const int y : {t - 12, v->YFromLevel(0.1L), v->Y + 200, t + 3, -400}) {
      // Checked after each move, since a shade left from an earlier position could be painted over
      // by a later one.
      v->DragTo(82, y);
      EXPECT_TRUE(StripColumnShows(s, *v)) << "after DragTo row " << y;
    }
    v->EndDrag();

    // The last move went to row -400, far above the box, and the threshold is held at the scale's
    // end.
    EXPECT_EQ(v->Threshold, 1) << "dragged above the box: the scale's top";
    EXPECT_EQ(v->ThresholdValue, 0.75L) << "waits for UpdateValueFromLevel";
    EXPECT_EQ(v->Level, 0.2L);
    EXPECT_TRUE(Unchanged(s, expected));
    EXPECT_EQ(CountColor(s, kSilver), 0);
    EXPECT_EQ(CountColor(s, kLightGrey), 0);

    // The repaint shows the new threshold: off above it, on below it.
    s.SetBrushColor(kWhite);
    // Clears the whole surface, so that what shows next comes from Draw and not from the drag.
    s.FillRect(0, 0, s.Width(), s.Height());
    v->Draw();
    EXPECT_TRUE(StripColumnShows(s, *v));
    if (!c.Below) {
      // Level 0.2 is under the threshold of 1, so the switch is off. For the positive box, t works
      // out at 150 - 23 = 127, which leaves just rows 126 and 127 shaded; stripTop is the first of
      // them.
      EXPECT_EQ(s.Pixel(82, stripTop), kLightGrey) << "off, from the top down";
    }
  }
}

} // namespace
} // namespace causim
