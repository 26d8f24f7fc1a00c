// Tests of TVariavel and the continuous classes: scales, limits, placement, hit testing,
// drawing, the two drags and class changes; the drawing tables also cover the on-off
// classes.
#include "model/uRel.h"
#include "model/uVar.h"

#include "ModelTestSupport.h"

#include <climits>
#include <cmath>
#include <functional>

namespace causim {
namespace {

using namespace test;

// A variable built without a class is a Continuous one. The any-value class differs here just in
// its box, which is twice as tall because its scale runs from -1 to 1 instead of from 0 to 1.
TEST(TVariavelTest, ConstructionDefaults) {
  TVariavel positive;
  TVariavel anyValue{TVariableClass::ContinuousAnyValue};
  for (TVariavel *v : {static_cast<TVariavel *>(&positive), static_cast<TVariavel *>(&anyValue)}) {
    EXPECT_EQ(v->HalfWidth, 15);
    EXPECT_EQ(v->NameHeight, 16);
    EXPECT_EQ(v->HalfNameWidth, 0);
    EXPECT_EQ(static_cast<int>(v->IncomingKind), 2);
    EXPECT_EQ(v->Level, 0);
    EXPECT_EQ(v->Value, 0);
    EXPECT_EQ(v->Color, 0u);
    EXPECT_TRUE(v->Awake);
    EXPECT_TRUE(v->SelfChangeDecreases);
    EXPECT_EQ(v->SelfChangeRate, 0);
    EXPECT_EQ(static_cast<int>(v->CombinationMode), 1);
    EXPECT_FALSE(v->PlotInGraph);
    EXPECT_EQ(static_cast<int>(v->DragMode), 0);
    EXPECT_TRUE(v->Relationships.empty());
  }
  EXPECT_EQ(positive.HalfHeight, 25);
  EXPECT_EQ(anyValue.HalfHeight, 50);
  EXPECT_EQ(positive.Class, TVariableClass::Continuous);
  EXPECT_EQ(anyValue.Class, TVariableClass::ContinuousAnyValue);
  EXPECT_FALSE(anyValue.IsOnOff());
}

// --- Scales ----------------------------------------------------------------------------

struct ScaleCase {
  // The table serves both directions: Level is the input for YFromLevel and the expected result
  // for LevelFromY.
  Extended Level;
  int Row;
};

// The row is 123 - 46 * level for the positive class, and it is the finished row that is rounded:
// level 0.25 gives 111.5 and goes to 112, level 0.75 gives 88.5 and goes to 88. Rounding the
// offset first would give 111 and 89. Levels outside the range simply continue the scale, so 2
// gives row 31 and callers must expect rows beyond the box.
TEST(TVariavelTest, YFromLevelRoundsHalfToEvenAndDoesNotLimit) {
  Surface s(10, 10);
  auto positive = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  // bottom row 123, 46 rows per unit
  const ScaleCase positiveCases[] = {{0, 123},    {0.5L, 100}, {1, 77},   {0.25L, 112},
                                     {0.75L, 88}, {2, 31},     {-1, 169}, {0.3L, 109}};
  for (const ScaleCase &c : positiveCases)
    EXPECT_EQ(positive->YFromLevel(c.Level), c.Row) << "positive, level " << double(c.Level);

  auto anyValue = MakeVariable<TVariableClass::ContinuousAnyValue>(s, 100, 200);
  // centre row 200, 48 rows per unit
  const ScaleCase anyCases[] = {{1, 152}, {0, 200}, {-1, 248}, {0.5L, 176}, {-2, 296}};
  for (const ScaleCase &c : anyCases)
    EXPECT_EQ(anyValue->YFromLevel(c.Level), c.Row) << "any value, level " << double(c.Level);
}

// This is the inverse of YFromLevel, with the row limited to the scale first: 77 to 123 for the
// positive class, 152 to 248 for the other. One row above the bottom is therefore 1 / 46. Limiting
// before subtracting matters for INT_MIN and INT_MAX, where the difference to the centre row would
// not fit an int.
TEST(TVariavelTest, LevelFromYLimitsTheRowToTheScale) {
  Surface s(10, 10);
  auto positive = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  const ScaleCase positiveCases[] = {{0.5L, 100}, {1, 77},  {1, 40},
                                     {0, 123},    {0, 300}, {Extended(1) / 46, 122}};
  for (const ScaleCase &c : positiveCases)
    EXPECT_EQ(positive->LevelFromY(c.Row), c.Level) << "positive, row " << c.Row;

  auto anyValue = MakeVariable<TVariableClass::ContinuousAnyValue>(s, 100, 200);
  const ScaleCase anyCases[] = {{0.5L, 176}, {-1, 260},    {1, 100},     {0, 200},
                                {-1, 248},   {1, INT_MIN}, {-1, INT_MAX}};
  for (const ScaleCase &c : anyCases)
    EXPECT_EQ(anyValue->LevelFromY(c.Row), c.Level) << "any value, row " << c.Row;
}

// --- Limits and values -----------------------------------------------------------------

struct LimitCase {
  // A factory rather than a variable, so that each row starts from a fresh object and no limit
  // applied earlier can show through.
  std::function<std::unique_ptr<TVariavel>()> Make;
  const char *Name;
  double Input;
  // The fractions are written as double literals, like the inputs. Written as 0.7L the expected
  // value would differ from the double 0.7 that SetLevel receives, and the exact comparison would
  // fail.
  Extended Expected;
};

// Levels are held to 0 to 1 or -1 to 1 by class. Values have only a lower limit of 0 in the
// positive class and none in the any-value class, so 7.5 and -2 pass through.
TEST(TVariavelTest, SetLevelAndSetValueLimitByClass) {
  auto continua = [] { return std::make_unique<TVariavel>(TVariableClass::Continuous); };
  auto qualquer = [] { return std::make_unique<TVariavel>(TVariableClass::ContinuousAnyValue); };
  const LimitCase levels[] = {
      {continua, "positive", 1.5, 1},      {continua, "positive", -0.3, 0},
      {continua, "positive", 0.7, 0.7},    {qualquer, "any value", 1.5, 1},
      {qualquer, "any value", -0.3, -0.3}, {qualquer, "any value", -2, -1},
  };
  for (const LimitCase &c : levels) {
    auto v = c.Make();
    v->SetLevel(c.Input);
    EXPECT_EQ(v->Level, c.Expected) << c.Name << " SetLevel(" << c.Input << ")";
  }
  const LimitCase values[] = {
      {continua, "positive", -2, 0},
      {continua, "positive", 7.5, 7.5},
      {qualquer, "any value", -2, -2},
  };
  for (const LimitCase &c : values) {
    auto v = c.Make();
    v->SetValue(c.Input);
    EXPECT_EQ(v->Value, c.Expected) << c.Name << " SetValue(" << c.Input << ")";
    // For the two continuous classes the output is the value itself.
    EXPECT_EQ(v->OutputValue(), c.Expected);
  }
}

struct ValueCase {
  Extended Level;
  Extended Expected;
};

// The value is ln((1 + level) / (1 - level)), so 0.5 gives ln(1.5 / 0.5) = ln 3. At the ends the
// quotient would divide by zero or have no logarithm, and 6 or -6 is used instead. That is a
// substitute and no cap, as 0.9999 gives about 9.9. A level 1e-17 from an end is still replaced,
// while one 1.7e-16 away is computed, so the distance must be taken in extended precision.
TEST(TVariavelTest, UpdateValueFromLevelGuardsTheEnds) {
  const Extended tiny = 1e-17L;
  const ValueCase cases[] = {
      {0, 0},
      {0.5L, 1.0986122886681098L}, // ln 3
      {1, 6},
      {-1, -6},
      {0.9999L, 9.9034375512860864L}, // ln 19999, not limited
      {-0.5L, -1.0986122886681098L},
      {1 - tiny, 6}, // would be ln(2e17), about 40
      {-1 + tiny, -6},
      {1 - std::ldexp(1.0L, -50), 35.350506208557210L},     // ln(2^51 - 1): past the guard
      {1 - 3 * std::ldexp(1.0L, -54), 37.024482642128882L}, // 1.7e-16 from 1: only extended
  };
  for (const ValueCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << double(c.Level));
    TVariavel v{TVariableClass::ContinuousAnyValue};
    v.Level = c.Level;
    // A leftover that no row expects: it shows that NextValue is written together with Value, so
    // the next step starts from the new value.
    v.NextValue = 123;
    v.UpdateValueFromLevel();
    EXPECT_NEAR(double(v.Value), double(c.Expected), 1e-12);
    EXPECT_EQ(v.NextValue, v.Value);
  }
}

// --- Name and placement ----------------------------------------------------------------

TEST(TVariavelTest, SetNameMeasuresOnTheCanvasRoundingTowardZero) {
  Surface s(10, 10);
  TVariavel v;
  // Without a canvas the name is stored but its width stays 0, and attaching a canvas later is
  // followed here by another SetName. Callers should set the canvas first.
  v.SetName("Nome");
  EXPECT_EQ(v.HalfNameWidth, 0) << "no surface, nothing measured";
  v.SetCanvas(&s);
  for (const char *name : {"Nome", "Chuva", "Rio", "", "W"}) {
    v.SetName(name);
    const int width = s.TextWidth(name);
    EXPECT_EQ(v.Name, name);
    // Integer division drops the half pixel, so a name 29 pixels wide has a half width of 14.
    EXPECT_EQ(v.HalfNameWidth, width / 2) << name;
  }
  v.SetName("Nome");
  EXPECT_NEAR(v.HalfNameWidth, 14, 1) << "Nome is about 29 pixels wide";
}

struct PlaceCase {
  // Set directly on the variable, so the limits do not depend on how wide the font draws a name.
  int HalfNameWidth;
  Rect Clip;
  int X, Y;
  int ExpectedX, ExpectedY;
};

// The limits come from the box and the name together. The top needs 25 + 16 = 41 rows above the
// centre, the bottom gives 400 - 1 - 25 = 374, and the sides use the larger of 15 and
// HalfNameWidth. The order of the checks shows only when they conflict: in a clip 50 rows high the
// top check asks for 41, then the bottom check sets 50 - 1 - 25 = 24 and stands. In the last row
// the clip starts at (100, 50), so the limits move with it to 115 and 91.
TEST(TVariavelTest, KeepInsideDrawingAreaRunsSixChecksInOrder) {
  const Rect area{0, 0, 500, 400};
  const PlaceCase cases[] = {
      {20, area, 5, 5, 20, 41},
      {20, area, 250, 390, 250, 374},
      {0, area, 5, 5, 15, 41},
      {20, area, 495, 200, 480, 200},
      {20, area, 250, 200, 250, 200},
      {0, area, 250, 375, 250, 374}, // bottom against Bottom - 1
      {0, area, 250, 374, 250, 374},
      {0, area, 485, 200, 485, 200}, // right against Right itself
      {0, area, 486, 200, 485, 200},
      {0, area, 15, 41, 15, 41},
      {20, area, INT_MAX, INT_MAX, 480, 374},
      {20, area, INT_MIN, INT_MIN, 20, 41},
      {20, area, INT_MIN, INT_MAX, 20, 374},
      // Too small an area: the bottom check wins in y, the name's right check in x.
      {20, {0, 0, 20, 50}, 5, 5, 0, 24},
      {0, {100, 50, 300, 350}, 90, 60, 115, 91},
  };
  for (const PlaceCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.X << ", " << c.Y);
    Surface s(500, 400);
    s.SetClipRect(c.Clip);
    TVariavel v;
    v.SetCanvas(&s);
    v.HalfNameWidth = c.HalfNameWidth;
    v.X = c.X;
    v.Y = c.Y;
    v.KeepInsideDrawingArea();
    EXPECT_EQ(v.X, c.ExpectedX);
    EXPECT_EQ(v.Y, c.ExpectedY);
  }
}

// With a half height of 50 the limits are 400 - 1 - 50 = 349 at the bottom and 50 + 16 = 66 at the
// top.
TEST(TVariavelTest, AnyValueVariableKeepsItsTallerBoxInside) {
  Surface s(500, 400);
  TVariavel v{TVariableClass::ContinuousAnyValue};
  v.SetCanvas(&s);
  v.SetPosition(250, 390);
  EXPECT_EQ(v.Y, 349);
  v.SetPosition(250, 0);
  EXPECT_EQ(v.Y, 66);
}

// --- Hit testing -----------------------------------------------------------------------

struct HitCase {
  int X, Y;
  // 1 moves the variable and 2 drags its level.
  int Mode; // 0 also means no hit
};

// The level mark is tested ahead of the box, as its band lies inside it. The band is wider than
// the drawn mark: it takes in column 110 and three rows on either side of the level. The name
// strip is as wide as the name, here columns 86 to 114, so (85, 59) misses although column 85
// belongs to the box below.
TEST(TVariavelTest, HitTestSetsTheDragMode) {
  Surface s(10, 10);
  auto v = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  v->HalfNameWidth = 14;
  v->Level = 0.5; // mark on row 100, columns 90 to 109; band rows 97 to 103
  const HitCase cases[] = {
      {100, 100, 2}, {90, 97, 2},   {110, 103, 2}, {89, 100, 1},  {111, 100, 1},
      {100, 96, 1},  {100, 104, 1}, {85, 75, 1},   {115, 125, 1}, // X + HalfWidth still hits
      {116, 110, 0}, {84, 110, 0},  {100, 126, 0}, {86, 59, 1},   {114, 74, 1}, // name strip
      {85, 59, 0},   {115, 60, 0},  {100, 58, 0},
  };
  for (const HitCase &c : cases) {
    // A value that no row expects, so HitTest has to write DragMode in every case, including 0 for
    // a miss. Otherwise a press on empty space could continue with the mode of an earlier hit.
    v->DragMode = static_cast<TDragMode>(7);
    EXPECT_EQ(v->HitTest(c.X, c.Y), c.Mode != 0) << c.X << ", " << c.Y;
    EXPECT_EQ(static_cast<int>(v->DragMode), c.Mode) << c.X << ", " << c.Y;
    EXPECT_EQ(v->ContainsPoint(c.X, c.Y), c.Mode != 0);
  }
}

// --- Relationship bookkeeping ----------------------------------------------------------

TEST(TVariavelTest, IncomingKindFollowsTheRelationshipsEndingHere) {
  // The ends are set by hand and only v gets the list, which is enough because its methods tell
  // incoming from outgoing by looking at Target.
  TVariavel v, u, w;
  TRelacionamento outgoing, in1, in2;
  outgoing.Source = &v;
  outgoing.Target = &w;
  in1.Source = &u;
  in1.Target = &v;
  in2.Source = &w;
  in2.Target = &v;
  for (TRelacionamento *r : {&outgoing, &in1, &in2})
    v.AddRelationship(r);
  EXPECT_EQ(v.Relationships, (std::vector<TRelacionamento *>{&outgoing, &in1, &in2}));

  // The kind is stored in the variable and copied to each relationship that ends here, so the
  // symbols of all incoming relationships agree.
  v.SetIncomingKind(TRelationshipKind::Rate);
  EXPECT_EQ(static_cast<int>(v.IncomingKind), 1);
  EXPECT_EQ(static_cast<int>(in1.Kind), 1);
  EXPECT_EQ(static_cast<int>(in2.Kind), 1);
  EXPECT_EQ(static_cast<int>(outgoing.Kind), 2) << "a relationship starting here keeps its kind";

  // The result does not say whether the relationship was found. It says whether another incoming
  // one is left, and when none is, the variable falls back to kind 2.
  EXPECT_TRUE(v.RemoveRelationship(&in1));
  EXPECT_EQ(static_cast<int>(v.IncomingKind), 1) << "one incoming relationship is left";
  EXPECT_FALSE(v.RemoveRelationship(&in2));
  EXPECT_EQ(static_cast<int>(v.IncomingKind), 2)
      << "back to proportion, though one starting here remains";
  EXPECT_EQ(v.Relationships, (std::vector<TRelacionamento *>{&outgoing}));
}

// --- Drawing ---------------------------------------------------------------------------

TEST(TVariavelTest, DrawShowsFrameNameAndMarkInItsColour) {
  Surface s(300, 300);
  auto v = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  v->Color = kRed;
  // Half way up the scale is row 123 - 23 = 100, so the three-row mark covers rows 99 to 101.
  v->Level = 0.5L;
  v->Draw();
  EXPECT_TRUE(RegionIs(s, {85, 75, 115, 76}, kBlack));   // top side
  EXPECT_TRUE(RegionIs(s, {85, 125, 115, 126}, kBlack)); // bottom side
  EXPECT_TRUE(RegionIs(s, {85, 75, 86, 126}, kBlack));
  EXPECT_TRUE(RegionIs(s, {114, 75, 115, 126}, kBlack));
  EXPECT_EQ(s.Pixel(115, 100), kWhite);
  EXPECT_EQ(s.Pixel(100, 126), kWhite);
  EXPECT_TRUE(RegionIs(s, {90, 99, 110, 102}, kRed)); // the 20 x 3 mark
  // The rows directly above and below the mark must be white across the whole inside of the frame,
  // which fixes the height of the mark at three.
  EXPECT_TRUE(RegionIs(s, {86, 98, 114, 99}, kWhite));
  EXPECT_TRUE(RegionIs(s, {86, 102, 114, 103}, kWhite));
  EXPECT_EQ(s.Pixel(89, 100), kWhite);
  EXPECT_EQ(s.Pixel(110, 100), kWhite);
  // The name's glyphs lie in its cell above the box: from column X - HalfNameWidth, rows
  // 59 to 70.
  const Rect name = BoundsOf(s, kBlack, {0, 0, 300, 75});
  EXPECT_GE(name.Left, 100 - v->HalfNameWidth);
  EXPECT_LE(name.Right, 100 - v->HalfNameWidth + s.TextWidth("Nome"));
  EXPECT_GE(name.Top, 59);
  EXPECT_LE(name.Bottom, 71);
  // The name and frame stay black whatever Color is; only the mark takes it.
  EXPECT_TRUE(OnlyColors(s, {kBlack, kRed}));
}

// The ticks are two pixels long and touch the inside of each side at the zero level, the centre
// row 200. The checks around them show that no line runs across and that they are one row high.
TEST(TVariavelTest, AnyValueFrameHasTwoZeroTicks) {
  Surface s(300, 300);
  auto v = MakeVariable<TVariableClass::ContinuousAnyValue>(s, 100, 200);
  v->Level = 1; // mark out of the way, rows 151 to 153
  v->Draw();
  EXPECT_TRUE(RegionIs(s, {85, 150, 115, 151}, kBlack));
  EXPECT_TRUE(RegionIs(s, {85, 250, 115, 251}, kBlack));
  EXPECT_TRUE(RegionIs(s, {86, 200, 88, 201}, kBlack));
  EXPECT_TRUE(RegionIs(s, {112, 200, 114, 201}, kBlack));
  EXPECT_TRUE(RegionIs(s, {88, 200, 112, 201}, kWhite));
  EXPECT_TRUE(RegionIs(s, {86, 199, 114, 200}, kWhite));
  EXPECT_TRUE(RegionIs(s, {86, 201, 114, 202}, kWhite));
}

// The four classes, for the tables that hold for every variable.
struct ClassCase {
  const char *Name;
  TVariableClass Class;
  // The on-off box is 20 wide to each side instead of 15, and its mark lies five columns further
  // right. Both columns are included, so a Rect made from them needs MarkRight + 1.
  int MarkLeft; // first column of the level mark for a variable at x = 100
  int MarkRight;
};

const ClassCase kClasses[] = {
    {"Continuous", TVariableClass::Continuous, 90, 109},
    {"ContinuousAnyValue", TVariableClass::ContinuousAnyValue, 90, 109},
    {"OnOff", TVariableClass::OnOff, 95, 114},
    {"OnOffAnyValue", TVariableClass::OnOffAnyValue, 95, 114},
};

// The canvas comes before the name so that the name is measured. X and Y are set directly, without
// SetPosition, so the tests can also put a variable far outside the surface.
std::unique_ptr<TVariavel> Place(const ClassCase &c, Surface &s, int x, int y) {
  auto v = std::make_unique<TVariavel>(c.Class);
  v->SetCanvas(&s);
  v->SetName("Chuva");
  v->X = x;
  v->Y = y;
  return v;
}

// After a class change the variable is what a new one of that class would be with the same
// place, name, colour and level (within the new range): the same box, the same pixels, the
// animation's values from zero; the threshold stays only between the on-off classes.
TEST(TVariavelTest, ChangeClassMakesTheVariableOneOfTheNewClass) {
  // All sixteen pairs are tried, including a change to the class the variable already has.
  for (const ClassCase &from : kClasses)
    for (const ClassCase &to : kClasses) {
      SCOPED_TRACE(std::string(from.Name) + " to " + to.Name);
      Surface changedArea(300, 300);
      Surface freshArea(300, 300);
      auto v = Place(from, changedArea, 100, 150);
      v->Color = kRed;
      v->SetLevel(-0.5);
      // The threshold has to suit the class's range, and these values differ from a plain middle
      // setting so that keeping or dropping it can be seen.
      v->SetThreshold(v->AnyValue() ? -0.25 : 0.75);
      // Read back after limiting, because a class without negative levels does not keep -0.5. The
      // new variable must start from what was really stored.
      const Extended level = v->Level;
      const Extended threshold = v->Threshold;
      // Non-zero values in all five fields, so that a field which ChangeClass forgets to reset is
      // noticed.
      v->Value = v->NextValue = 1.5L;
      v->PreviousValue = 1.25L;
      v->ValueBeforeAnimation = 0.5L;
      v->ThresholdValue = 1;
      v->ChangeClass(to.Class);

      auto fresh = Place(to, freshArea, 100, 150);
      fresh->Color = kRed;
      fresh->SetLevel(static_cast<double>(level));
      // The old class has to be asked through from.Class, as v has already changed. When either
      // class is not on-off, the new variable keeps its default threshold and v must match that.
      if (ClassInfo(from.Class).OnOff && fresh->IsOnOff())
        fresh->SetThreshold(static_cast<double>(threshold));
      EXPECT_EQ(v->Class, to.Class);
      EXPECT_EQ(v->HalfWidth, fresh->HalfWidth);
      EXPECT_EQ(v->HalfHeight, fresh->HalfHeight);
      EXPECT_EQ(v->Level, fresh->Level);
      EXPECT_EQ(v->Threshold, fresh->Threshold);
      for (Extended x :
           {v->Value, v->NextValue, v->PreviousValue, v->ValueBeforeAnimation, v->ThresholdValue})
        EXPECT_EQ(x, 0);
      EXPECT_EQ(v->Name, "Chuva");
      EXPECT_EQ(v->Color, kRed);
      v->Draw();
      fresh->Draw();
      // Neither variable was drawn before this point, so equal surfaces mean equal pictures,
      // including parts that have no field of their own to compare.
      EXPECT_TRUE(Unchanged(changedArea, Snapshot(freshArea)));
    }
}

// Sleeping overrides both the black of the frame and the variable's own Color. The state is read
// when drawing, so changing Awake has no visible effect until Draw is called again, which covers
// the silver in place.
TEST(TVariavelTest, AsleepVariableIsDrawnInSilverAndAwakeAgainInColour) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(300, 300);
    auto v = Place(c, s, 100, 150);
    v->Color = kRed;
    v->Level = 0.5L;
    v->Awake = false;
    v->Draw();
    EXPECT_TRUE(OnlyColors(s, {kSilver}));
    EXPECT_EQ(s.Pixel(100 - v->HalfWidth, 150), kSilver);
    EXPECT_EQ(s.Pixel(c.MarkLeft, v->YFromLevel(v->Level)), kSilver);

    v->Awake = true;
    v->Draw();
    EXPECT_EQ(s.Pixel(100 - v->HalfWidth, 150), kBlack);
    EXPECT_EQ(s.Pixel(c.MarkLeft, v->YFromLevel(v->Level)), kRed);
    EXPECT_GT(CountColor(s, kBlack), 0);
  }
}

// Nothing else is on the surface, so a single pixel left by the frame, name or mark makes the
// white count fall short. The check before Erase keeps the test from passing on an empty picture.
TEST(TVariavelTest, EraseWipesEverythingTheVariableDrew) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(300, 300);
    auto v = Place(c, s, 100, 150);
    v->Color = kRed;
    v->Level = 0.3L;
    v->Draw();
    ASSERT_GT(CountColor(s, kBlack), 0);
    v->Erase();
    EXPECT_EQ(CountColor(s, kWhite), 300 * 300);
  }
}

// The fixed parts are drawn apart from the mark, so the frame appears and the place where the mark
// would be stays white. No other part may use the variable's colour either.
TEST(TVariavelTest, FixedPartsLeaveTheLevelMarkOut) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(300, 300);
    auto v = Place(c, s, 100, 150);
    v->Color = kRed;
    v->Level = 0.3L;
    v->DrawFixedParts();
    EXPECT_EQ(s.Pixel(c.MarkLeft + 1, v->YFromLevel(v->Level)), kWhite);
    EXPECT_EQ(s.Pixel(100 - v->HalfWidth, 150), kBlack);
    EXPECT_EQ(CountColor(s, kRed), 0);
  }
}

// These levels give rows that do not fit an int, and 1e4000 does not even fit a double. The row
// has to be limited before it is converted, so that the mark ends up off the surface instead of
// wrapping back onto it. Erase must still clean the rest.
TEST(TVariavelTest, LevelsFarOutsideTheRangeDrawTheMarkOffTheSurface) {
  for (const ClassCase &c : kClasses) {
    for (const Extended level : {1e30L, -1e30L, 1e4000L, -1e4000L}) {
      SCOPED_TRACE(::testing::Message() << c.Name << ", level " << double(level));
      Surface s(300, 300);
      auto v = Place(c, s, 100, 150);
      v->Color = kRed;
      v->Level = level;
      v->Draw();
      // Only the mark's own columns are counted, over the full height of the surface.
      EXPECT_EQ(CountColor(s, kRed, {c.MarkLeft, 0, c.MarkRight + 1, 300}), 0);
      EXPECT_FALSE(v->OnLevelMark(c.MarkLeft, 150));
      v->Erase();
      EXPECT_EQ(CountColor(s, kWhite), 300 * 300);
    }
  }
}

TEST(TVariavelTest, VariablesOffTheAreaDrawNothing) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(200, 200);
    // One surface serves all the places, as no call may leave a pixel on it. The last pair is
    // large enough to test the arithmetic with the half sizes as well as the clipping.
    for (const auto &[x, y] : {std::pair{-1000, 50}, std::pair{50, -1000}, std::pair{5000, 5000},
                               std::pair{-300000000, 300000000}}) {
      auto v = Place(c, s, x, y);
      v->Draw();
      v->DrawFixedParts();
      v->DrawSelectionMark();
    }
    EXPECT_EQ(CountColor(s, kWhite), 200 * 200);
  }
}

// --- Dragging --------------------------------------------------------------------------

TEST(TVariavelTest, MoveDragWithRelationshipsLeavesNoTrace) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(500, 400);
    auto v = Place(c, s, 100, 150);
    auto other = MakeVariable<TVariableClass::Continuous>(s, 350, 150, "Rio");
    auto third = MakeVariable<TVariableClass::Continuous>(s, 220, 320, "Mar");
    TRelacionamento out, in;
    // One relationship starts at the dragged variable and one ends there, so both kinds of
    // attachment have to follow the drag.
    for (auto [r, from, to] : {std::tuple{&out, v.get(), static_cast<TVariavel *>(other.get())},
                               std::tuple{&in, static_cast<TVariavel *>(third.get()), v.get()}}) {
      r->SetCanvas(&s);
      r->Join(from, to);
      // The variable finds its relationships through this list during a drag. Without it their
      // lines would stay behind and their attachments would go stale.
      from->AddRelationship(r);
      to->AddRelationship(r);
    }
    out.Strength = 2.0;
    for (TObjGrafico *o :
         std::initializer_list<TObjGrafico *>{&out, &in, v.get(), other.get(), third.get()})
      o->Draw();
    const Pixels before = Snapshot(s);
    const Point symbol{out.X, out.Y};

    // HitTest must come before BeginDrag because it chooses the mode. The point is inside the box
    // but away from the mark at level 0 in all four classes, so the mode is 1.
    ASSERT_TRUE(v->HitTest(95, 130));
    ASSERT_EQ(static_cast<int>(v->DragMode), 1);
    v->BeginDrag(95, 130);
    v->DragTo(120, 100);
    v->DragTo(200, 60);
    // The grip is 5 columns left and 20 rows above the centre, so the pointer at (200, 60) puts
    // the variable at (205, 80).
    EXPECT_EQ(s.Pixel(205 - v->HalfWidth, 80), kSilver) << "box outline at the new place";
    v->DragTo(60, 250);
    v->EndDrag();

    // The position has changed but the picture is still the one from before: EndDrag removes the
    // outline and leaves repainting to the caller.
    EXPECT_TRUE(Unchanged(s, before));
    EXPECT_EQ(v->X, 65);
    EXPECT_EQ(v->Y, 270);
    EXPECT_EQ((Point{out.X, out.Y}), symbol) << "the symbol stays where it was";
    // The attachments are chosen again for the new box against the unmoved symbol, so they may
    // have changed side.
    EXPECT_EQ((Point{out.SourceAttachX, out.SourceAttachY}), AttachPoint(*v, out.X, out.Y));
    EXPECT_EQ((Point{in.TargetAttachX, in.TargetAttachY}), AttachPoint(*v, in.X, in.Y));
  }
}

TEST(TVariavelTest, LevelDragLeavesNoSilverAndTheMarkMissing) {
  for (const ClassCase &c : kClasses) {
    SCOPED_TRACE(c.Name);
    Surface s(500, 400);
    auto v = Place(c, s, 100, 200);
    v->Color = kRed;
    v->Level = 0.5L;
    v->Value = 1.25L;
    v->Draw();
    const int m = v->YFromLevel(v->Level);
    Pixels expected = Snapshot(s);
    // The expected picture is the one from before with the mark blanked: three rows and twenty
    // columns, both ends included. EndDrag does not draw the mark again, so a caller must do so.
    // Pixels are stored row by row, so the row is multiplied by the width of the surface.
    for (int y = m - 1; y <= m + 1; ++y)
      for (int x = c.MarkLeft; x <= c.MarkRight; ++x)
        expected[static_cast<std::size_t>(y) * s.Width() + x] = PixelFromColor(kWhite);

    // Three rows below the mark's centre is the edge of the sensitive band, so this also starts a
    // level drag from a point that is not on the drawn mark.
    ASSERT_TRUE(v->HitTest(c.MarkLeft + 2, m + 3));
    ASSERT_EQ(static_cast<int>(v->DragMode), 2);
    v->BeginDrag(c.MarkLeft + 2, m + 3);
    EXPECT_EQ(s.Pixel(c.MarkLeft, m), kSilver) << "the mark is grey while dragged";
    v->DragTo(c.MarkLeft + 2, m + 10);
    v->DragTo(c.MarkLeft, m - 7);
    // A level drag ignores the column, and the row is limited to the scale, so the level ends at
    // its maximum of 1 and the variable does not move.
    v->DragTo(400, -50); // above the box: the scale's top row
    v->EndDrag();

    EXPECT_EQ(v->Level, 1);
    EXPECT_EQ(v->Value, 1.25L) << "Value waits for UpdateValueFromLevel";
    EXPECT_EQ(v->X, 100);
    EXPECT_EQ(v->Y, 200);
    EXPECT_EQ(CountColor(s, kSilver, {c.MarkLeft, 0, c.MarkRight + 1, 400}), 0);
    EXPECT_TRUE(Unchanged(s, expected));
  }
}

// A miss leaves mode 0, and all three drag calls must then be harmless, so a caller may pass on
// mouse events without checking what HitTest returned.
TEST(TVariavelTest, DragInModeZeroDoesNothing) {
  Surface s(300, 300);
  auto v = MakeVariable<TVariableClass::Continuous>(s, 100, 100);
  v->Draw();
  const Pixels before = Snapshot(s);
  ASSERT_FALSE(v->HitTest(250, 250));
  v->BeginDrag(250, 250);
  v->DragTo(200, 200);
  v->EndDrag();
  EXPECT_EQ(v->X, 100);
  EXPECT_EQ(v->Level, 0);
  EXPECT_TRUE(Unchanged(s, before));
}

} // namespace
} // namespace causim
