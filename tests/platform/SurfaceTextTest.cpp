// Text of the drawing surface: widths, the opaque cell, glyph colour and placement, accents.
#include "SurfaceTestSupport.h"

#include "platform/FontEngine.h"

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace causim::test {
namespace {

TEST(TextTest, WidthsAreTheHintedAdvancesOfLiberationSansAt11Pixels) {
  Surface s(1, 1);
  // Advances of the design widths at 11 px: N 8, o 6, m 9, e 6; C 8, h u a 6, v 5; R 8, i 2.
  EXPECT_EQ(s.TextWidth("Nome"), 29);
  EXPECT_EQ(s.TextWidth("Chuva"), 32);
  EXPECT_EQ(s.TextWidth("Rio"), 16);
  EXPECT_EQ(s.TextWidth(""), 0);
  EXPECT_EQ(s.TextHeight(), 12);
}

TEST(TextTest, WidthIsTheSumOfTheCharactersWithoutKerning) {
  Surface s(1, 1);
  for (const char *pair : {"AV", "To", "ção", "Ação"}) {
    SCOPED_TRACE(pair);
    int sum = 0;
    std::string_view text(pair);
    for (std::size_t i = 0; i < text.size();) {
      std::size_t len = (static_cast<unsigned char>(text[i]) & 0xE0) == 0xC0 ? 2 : 1;
      sum += s.TextWidth(text.substr(i, len));
      i += len;
    }
    EXPECT_EQ(s.TextWidth(pair), sum);
  }
  EXPECT_EQ(s.TextWidth("ç"), s.TextWidth("c")); // one character, not two bytes' worth
}

TEST(TextTest, SolidBrushFillsExactlyTheCellBeforeTheGlyphs) {
  Surface s(40, 20);
  s.SetBrushColor(kGreen);
  s.SetPenMode(PenMode::NotXor); // text ignores the pen mode
  s.TextOut(3, 4, "Nome");
  int glyphPixels = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const bool inCell = x >= 3 && x < 3 + 29 && y >= 4 && y < 4 + 12;
      const TColor c = s.Pixel(x, y);
      if (!inCell)
        EXPECT_EQ(c, kWhite) << x << "," << y;
      else if (c == kBlack)
        ++glyphPixels;
      else
        EXPECT_EQ(c, kGreen) << x << "," << y;
    }
  EXPECT_GT(glyphPixels, 40);
}

TEST(TextTest, ClearBrushDrawsOnlyGlyphPixelsInTheFontColour) {
  Surface s(40, 20);
  s.SetBrushStyle(BrushStyle::Clear);
  s.SetPenColor(kGreen);
  s.SetFontColor(kRed);
  s.TextOut(3, 4, "Nome");
  s.TextOut(3, 4, "Nome"); // copy mode: drawing again changes nothing
  const PointSet ink = PixelsOf(s, kRed);
  EXPECT_EQ(PixelsOf(s, kWhite).size() + ink.size(), 40u * 20u);
  EXPECT_GT(ink.size(), 40u);
  int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
  for (auto [x, y] : ink) {
    top = std::min(top, y), bottom = std::max(bottom, y);
    left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_EQ(bottom, 4 + 9); // sits on the baseline, 10 rows below the top
  EXPECT_GE(top, 4);
  EXPECT_GE(left, 3);
  EXPECT_LT(right, 3 + 29);
}

// Rows [top, bottom] of the ink of one character drawn at (2, 2).
Rect InkOf(const char *text) {
  Surface s(20, 20);
  s.SetBrushStyle(BrushStyle::Clear);
  s.TextOut(2, 2, text);
  Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (auto [x, y] : PixelsOf(s, kBlack)) {
    r.Left = std::min(r.Left, x), r.Right = std::max(r.Right, x);
    r.Top = std::min(r.Top, y), r.Bottom = std::max(r.Bottom, y);
  }
  return r;
}

TEST(TextTest, AccentedLettersRenderTheirMarks) {
  const Rect c = InkOf("c"), cedilla = InkOf("ç");
  EXPECT_EQ(c.Bottom, 2 + 9);
  EXPECT_GT(cedilla.Bottom, 2 + 9); // the cedilla hangs below the baseline
  for (auto [plain, accented] : {std::pair{"a", "ã"}, {"e", "ê"}, {"o", "õ"}, {"a", "á"}}) {
    SCOPED_TRACE(accented);
    const Rect base = InkOf(plain), mark = InkOf(accented);
    EXPECT_LT(mark.Top, base.Top - 1); // a mark above the x-height, a gap between
    EXPECT_EQ(mark.Bottom, base.Bottom);
  }
}

TEST(TextTest, MalformedUtf8StillDrawsAndMeasures) {
  Surface s(40, 20);
  const std::string bad = "a\xC3"
                          "b\xFF\xE2\x82";
  EXPECT_GT(s.TextWidth(bad), s.TextWidth("ab"));
  s.TextOut(1, 1, bad);
  EXPECT_GT(PixelsOf(s, kBlack).size(), 0u);
}

TEST(TextTest, TextIsClipped) {
  Surface s(40, 20);
  PaintPattern(s);
  const Pixels before = Snapshot(s);
  s.SetClipRect({10, 6, 20, 12});
  s.SetBrushColor(kGreen);
  s.TextOut(5, 3, "Chuva");
  s.TextOut(INT_MAX - 5, INT_MIN, "Chuva");
  s.TextOut(INT_MIN, 5, "Rio");
  EXPECT_TRUE(ChangedOnlyWithin(s, before, Rect{10, 6, 20, 12}));
  EXPECT_EQ(s.Pixel(10, 6), kGreen);
}

TEST(TextTest, AMissingFontFileNamesThePackage) {
  const TResult opened = FontEngine::Open("/nonexistent/LiberationSans-Regular.ttf").Status();
  EXPECT_EQ(opened.Kind, TResultKind::FileError);
  EXPECT_EQ(opened.File, "/nonexistent/LiberationSans-Regular.ttf");
  EXPECT_NE(opened.Reason.find("fonts-liberation2"), std::string::npos) << opened.Reason;
}

// Surfaces drawn on several threads at once share the one font engine: each gets the
// pixels and widths it gets alone, while the threads load glyphs nobody has asked for yet.
TEST(TextTest, SeveralThreadsDrawTextAtOnce) {
  constexpr int kThreads = 4;
  // Per thread a text of its own Greek and Cyrillic letters (two-byte UTF-8), then Latin.
  auto text = [](int t) {
    std::string s;
    auto letters = [&s](char32_t first, char32_t count) {
      for (char32_t cp = first; cp < first + count; ++cp) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
      }
    };
    const auto n = static_cast<char32_t>(t);
    letters(0x391 + 12 * n, 12);
    letters(0x410 + 8 * n, 8);
    return s + " Nome " + std::to_string(t);
  };
  auto draw = [&](int t, Surface &s, int &width) {
    for (int line = 0; line < 8; ++line)
      s.TextOut(2, 2 + 14 * line, text(t));
    width = s.TextWidth(text(t));
  };
  std::vector<std::unique_ptr<Surface>> parallel;
  std::vector<int> widths(kThreads);
  for (int t = 0; t < kThreads; ++t)
    parallel.push_back(std::make_unique<Surface>(400, 120));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] { draw(t, *parallel[t], widths[t]); });
  for (std::thread &thread : threads)
    thread.join();
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    Surface alone(400, 120);
    int width = 0;
    draw(t, alone, width);
    EXPECT_FALSE(PixelsOf(alone, kBlack).empty());
    EXPECT_EQ(widths[t], width);
    EXPECT_EQ(Snapshot(*parallel[t]), Snapshot(alone));
  }
}

} // namespace
} // namespace causim::test
