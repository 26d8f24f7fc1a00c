// The vector back ends of the drawing surface against the raster surface, primitive by
// primitive: the SVG rendered at 1x with QSvgRenderer, and the painter's shapes drawn on an
// image with smoothing, as a PDF viewer draws them. Shapes along rows and columns must match
// pixel for pixel (their strokes run on pixel centres, so smoothing has nothing to blend);
// ellipses and slanted lines may differ only on the pixels at their edges.
#include "SvgCompare.h"

#include "image/PainterRecorder.h"
#include "platform/SvgRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace causim::test {
namespace {

constexpr int kSide = 48;

struct Case {
  const char *name;
  std::function<void(Surface &)> draw;
};

enum class Back { Svg, Painter };

// Draws on a raster surface with the back end's recorder attached; returns its picture at
// 1x on white.
QImage DrawBoth(const Case &c, Surface &raster, Back back) {
  if (back == Back::Svg) {
    TSvgRecorder svg(raster.Width(), raster.Height());
    raster.SetRecorder(&svg);
    c.draw(raster);
    raster.SetRecorder(nullptr);
    return RenderSvg(svg.Document(), raster.Width(), raster.Height());
  }
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  {
    TPainterRecorder vectors(painter, raster.Width(), raster.Height());
    raster.SetRecorder(&vectors);
    c.draw(raster);
    raster.SetRecorder(nullptr);
  }
  return image;
}

using BackCase = std::tuple<Case, Back>;

std::string BackCaseName(const ::testing::TestParamInfo<BackCase> &info) {
  return std::string(std::get<1>(info.param) == Back::Svg ? "svg" : "painter") + "_case" +
         std::to_string(info.index);
}

void Pen(Surface &s, TColor colour, int width, PenStyle style = PenStyle::Solid) {
  s.SetPenColor(colour);
  s.SetPenWidth(width);
  s.SetPenStyle(style);
}

const TColor kBlue = RGB(0, 0, 255), kGreen = RGB(0, 128, 0), kYellow = RGB(255, 255, 0);

const Case kExactCases[] = {
    {"rectangle, 1-pixel pen, solid brush",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.SetBrushColor(kYellow);
       s.Rectangle(5, 6, 30, 21);
     }},
    {"rectangle, 2-pixel pen, corners reversed",
     [](Surface &s) {
       Pen(s, kBlue, 2);
       s.SetBrushColor(kYellow);
       s.Rectangle(30, 40, 8, 9);
     }},
    {"rectangle, 3-pixel pen, clear brush",
     [](Surface &s) {
       Pen(s, kGreen, 3);
       s.SetBrushStyle(BrushStyle::Clear);
       s.Rectangle(10, 10, 40, 35);
     }},
    {"rectangle without an outline",
     [](Surface &s) {
       Pen(s, kBlue, 1, PenStyle::Clear);
       s.SetBrushColor(kGreen);
       s.Rectangle(3, 4, 20, 30);
     }},
    {"rectangle one pixel wide",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.Rectangle(10, 5, 11, 30);
     }},
    {"plain fill",
     [](Surface &s) {
       s.SetBrushColor(kGreen);
       s.FillRect(40, 2, 5, 12);
     }},
    {"pixels",
     [](Surface &s) {
       s.SetPixel(0, 0, kBlue);
       s.SetPixel(47, 47, kGreen);
       s.SetPixel(20, 13, kBlue);
     }},
    {"thin lines along rows and columns, both ways",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.MoveTo(3, 5);
       s.LineTo(40, 5);
       s.LineTo(40, 30);
       s.LineTo(7, 30);
       s.LineTo(7, 9);
     }},
    {"wide lines along rows and columns",
     [](Surface &s) {
       Pen(s, kGreen, 2);
       s.MoveTo(5, 10);
       s.LineTo(35, 10);
       Pen(s, kBlue, 3);
       s.MoveTo(20, 40);
       s.LineTo(20, 15);
       Pen(s, kBlue, 2);
       s.MoveTo(44, 44);
       s.LineTo(44, 44); // a single square
     }},
    {"dotted line along a row, gaps in the brush colour",
     [](Surface &s) {
       Pen(s, kBlue, 1, PenStyle::Dotted);
       s.SetBrushColor(kYellow);
       s.MoveTo(2, 20);
       s.LineTo(45, 20);
     }},
    {"not-xor drawing is left out and leaves white",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.SetPenMode(PenMode::NotXor);
       s.SetBrushStyle(BrushStyle::Clear);
       s.Rectangle(5, 5, 20, 20);
       s.Rectangle(5, 5, 20, 20); // twice: the raster is white again
     }},
};

class VectorExactTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(VectorExactTest, MatchesTheRasterPixelForPixel) {
  Surface raster(kSide, kSide);
  const QImage svg = DrawBoth(std::get<0>(GetParam()), raster, std::get<1>(GetParam()));
  int differing = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (ChannelDifference(SvgPixel(svg, x, y), raster.Pixel(x, y)) > 0 && ++differing <= 5)
        ADD_FAILURE() << "(" << x << ", " << y << "): svg " << std::hex << SvgPixel(svg, x, y)
                      << " raster " << raster.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Primitives, VectorExactTest,
                         ::testing::Combine(::testing::ValuesIn(kExactCases),
                                            ::testing::Values(Back::Svg, Back::Painter)),
                         BackCaseName);

// A surface holding a part of the plane (above and left of its corner, or inside it) gives
// a picture of that part in the plane's coordinates, leaving out what lies outside: rendered,
// it matches the whole drawing's raster over the part.
class SvgPartTest : public ::testing::TestWithParam<Case> {};

TEST_P(SvgPartTest, APartsPictureMatchesTheRasterOverThePart) {
  Surface whole(kSide, kSide);
  GetParam().draw(whole);
  for (const Rect part : {Rect{-10, -6, 38, 42}, Rect{9, 13, 31, 40}, Rect{20, 2, 48, 20}}) {
    SCOPED_TRACE(std::to_string(part.Left) + ", " + std::to_string(part.Top));
    const int width = static_cast<int>(part.Width()), height = static_cast<int>(part.Height());
    Surface raster(width, height);
    raster.SetOrigin(part.Left, part.Top);
    TSvgRecorder svg(raster.Bounds());
    svg.LeaveOutUnseen(true);
    raster.SetRecorder(&svg);
    GetParam().draw(raster);
    raster.SetRecorder(nullptr);
    const QImage image = RenderSvg(svg.Document(), width, height);
    // The renderer's float transform of a view box away from (0, 0) may round a colour
    // level; a misplaced or missing figure differs by far more.
    constexpr int kRounding = 2;
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        differing += ChannelDifference(SvgPixel(image, x, y),
                                       whole.Pixel(part.Left + x, part.Top + y)) > kRounding;
    EXPECT_EQ(differing, 0) << svg.Document();
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, SvgPartTest, ::testing::ValuesIn(kExactCases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

const Case kEdgeCases[] = {
    {"ellipse, 1-pixel pen, solid brush",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.SetBrushColor(kYellow);
       s.Ellipse(4, 6, 44, 40);
     }},
    {"ellipse, 3-pixel pen, clear brush",
     [](Surface &s) {
       Pen(s, kGreen, 3);
       s.SetBrushStyle(BrushStyle::Clear);
       s.Ellipse(8, 8, 40, 30);
     }},
    {"ellipse without an outline",
     [](Surface &s) {
       Pen(s, kBlue, 1, PenStyle::Clear);
       s.SetBrushColor(kGreen);
       s.Ellipse(10, 5, 38, 43);
     }},
    {"slanted lines",
     [](Surface &s) {
       Pen(s, kBlue, 1);
       s.MoveTo(2, 3);
       s.LineTo(45, 20);
       s.LineTo(10, 44);
       Pen(s, kGreen, 2);
       s.MoveTo(3, 40);
       s.LineTo(40, 2);
     }},
};

class VectorEdgeTest : public ::testing::TestWithParam<BackCase> {};

// A smoothed edge pixel differs from the raster's whole pixel; away from the raster's
// edges nothing may differ (a misplaced or missing figure would), and the figure's own
// pixels must mostly carry its colour in the SVG too.
TEST_P(VectorEdgeTest, DiffersOnlyAtEdges) {
  Surface raster(kSide, kSide);
  const QImage svg = DrawBoth(std::get<0>(GetParam()), raster, std::get<1>(GetParam()));
  int drawn = 0, drawnMatching = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int difference = ChannelDifference(SvgPixel(svg, x, y), raster.Pixel(x, y));
      if (!NearEdge(raster, x, y)) {
        EXPECT_LE(difference, 0) << "(" << x << ", " << y << ")";
      }
      if (raster.Pixel(x, y) != kWhite) {
        ++drawn;
        drawnMatching += difference <= 128;
      }
    }
  ASSERT_GT(drawn, 0);
  EXPECT_GE(drawnMatching * 10, drawn * 7) << drawnMatching << " of " << drawn;
}

INSTANTIATE_TEST_SUITE_P(Primitives, VectorEdgeTest,
                         ::testing::Combine(::testing::ValuesIn(kEdgeCases),
                                            ::testing::Values(Back::Svg, Back::Painter)),
                         BackCaseName);

// Qt's SVG renderer of this version ignores clip paths, so the clip is checked in the
// document: a group clipped to the rectangle, closed when the clip is the whole surface.
TEST(SvgRecorderTest, DrawingUnderAClipRectangleGoesIntoAClippedGroup) {
  Surface raster(48, 48);
  TSvgRecorder svg(48, 48);
  raster.SetRecorder(&svg);
  raster.SetClipRect({10, 12, 30, 35});
  raster.FillRect(0, 0, 48, 48);
  raster.SetClipRect({0, 0, 48, 48});
  raster.SetPixel(1, 1, kBlue);
  const std::string document = svg.Document();
  EXPECT_NE(document.find("<clipPath id=\"c1\"><rect x=\"10\" y=\"12\" width=\"20\" "
                          "height=\"23\"/></clipPath>"),
            std::string::npos)
      << document;
  EXPECT_NE(document.find("<g clip-path=\"url(#c1)\">\n<rect x=\"0\" y=\"0\" width=\"48\" "
                          "height=\"48\" fill=\"#ffffff\"/>\n</g>\n<rect x=\"1\" y=\"1\""),
            std::string::npos)
      << document;
}

// What lies wholly outside the clip is left out when asked, what reaches into it stays,
// and without asking everything stays (the exports' pictures keep their bytes).
TEST(SvgRecorderTest, LeavesOutOnlyWhatLiesWhollyOutsideTheClip) {
  for (const bool leaveOut : {true, false}) {
    Surface raster(40, 30);
    raster.SetOrigin(1000, 2000);
    TSvgRecorder svg(raster.Bounds());
    svg.LeaveOutUnseen(leaveOut);
    raster.SetRecorder(&svg);
    raster.SetBrushColor(kYellow);
    raster.Rectangle(10, 10, 30, 30);         // far outside
    raster.Rectangle(1035, 2025, 1060, 2050); // its corner inside
    raster.MoveTo(0, 2010);
    raster.LineTo(990, 2010); // ends left of the part
    raster.MoveTo(900, 2015);
    raster.LineTo(1005, 2015); // reaches in
    raster.TextOut(1046, 2000, "Fora");
    raster.TextOut(990, 2020, "Dentro");
    const std::string document = svg.Document();
    EXPECT_NE(document.find("viewBox=\"1000 2000 40 30\""), std::string::npos) << document;
    EXPECT_NE(document.find("1035"), std::string::npos) << document;
    EXPECT_NE(document.find("x2=\"1005"), std::string::npos) << document;
    EXPECT_NE(document.find("Dentro"), std::string::npos) << document;
    EXPECT_EQ(document.find("Fora") == std::string::npos, leaveOut) << document;
    EXPECT_EQ(document.find("x2=\"990") == std::string::npos, leaveOut) << document;
    EXPECT_EQ(document.find("M10 10 H30") == std::string::npos, leaveOut) << document;
  }
}

// The painter keeps the surface's clip rectangles, inside the clip it was given.
TEST(PainterRecorderTest, DrawsWithinTheClipRectangles) {
  const Case clipped{"fill under a clip rectangle", [](Surface &s) {
                       s.SetClipRect({10, 12, 30, 35});
                       s.SetBrushColor(kBlue);
                       s.FillRect(0, 0, 48, 48);
                       s.SetClipRect({0, 0, 48, 48});
                       s.SetPixel(1, 1, kGreen);
                     }};
  Surface raster(kSide, kSide);
  const QImage painted = DrawBoth(clipped, raster, Back::Painter);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      ASSERT_EQ(SvgPixel(painted, x, y), raster.Pixel(x, y)) << "(" << x << ", " << y << ")";
}

// The painter's text stands where the surface's glyphs do, at their size: the dark pixels of
// each span the same box within a pixel.
TEST(PainterRecorderTest, TextCoversTheSurfacesGlyphs) {
  for (const char *name : {"Chuva", "Represa", "Preço"}) {
    const Case text{name, [name](Surface &s) {
                      s.SetBrushStyle(BrushStyle::Clear);
                      s.TextOut(6, 12, name);
                    }};
    Surface raster(kSide * 2, kSide);
    const QImage painted = DrawBoth(text, raster, Back::Painter);
    QRect dark, glyphs;
    for (int y = 0; y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x) {
        if (ChannelDifference(raster.Pixel(x, y), kWhite) > 128)
          glyphs |= QRect(x, y, 1, 1);
        if (ChannelDifference(SvgPixel(painted, x, y), kWhite) > 128)
          dark |= QRect(x, y, 1, 1);
      }
    ASSERT_FALSE(glyphs.isEmpty()) << name;
    EXPECT_LE(std::abs(dark.left() - glyphs.left()), 1) << name;
    EXPECT_LE(std::abs(dark.right() - glyphs.right()), 1) << name;
    EXPECT_LE(std::abs(dark.top() - glyphs.top()), 1) << name;
    EXPECT_LE(std::abs(dark.bottom() - glyphs.bottom()), 1) << name;
  }
}

TEST(SvgRecorderTest, TextIsSvgTextOnItsCellWithTheNameEscaped) {
  Surface raster(120, 30);
  TSvgRecorder svg(120, 30);
  raster.SetRecorder(&svg);
  raster.SetBrushColor(kYellow);
  raster.SetFontColor(kBlue);
  raster.TextOut(10, 5, "Preço & <procura>");
  const std::string document = svg.Document();
  const std::string cell = "<rect x=\"10\" y=\"5\" width=\"" +
                           std::to_string(raster.TextWidth("Preço & <procura>")) + "\" height=\"" +
                           std::to_string(raster.TextHeight()) + "\" fill=\"#ffff00\"/>";
  EXPECT_NE(document.find(cell), std::string::npos) << document;
  EXPECT_NE(document.find(">Preço &amp; &lt;procura&gt;</text>"), std::string::npos) << document;
  EXPECT_NE(document.find("y=\"15\""), std::string::npos) << document; // baseline: top + ascent 10
  EXPECT_NE(document.find("fill=\"#0000ff\""), std::string::npos) << document;
}

} // namespace
} // namespace causim::test
