// A surface away from the plane's corner: every figure lands on the pixels a surface at the
// corner gives it, shifted, whatever the origin; the clip and the pixel reads follow.
#include "SurfaceTestSupport.h"

#include <string>
#include <vector>

namespace causim::test {
namespace {

// Drawings in plane coordinates around (0, 0): `at` moves them as a whole.
struct TDrawing {
  const char *name;
  std::function<void(Surface &, int atX, int atY)> draw;
};

std::vector<TDrawing> Drawings() {
  return {
      {"box with a wide pen",
       [](Surface &s, int x, int y) {
         s.SetPenWidth(3);
         s.SetBrushColor(kGreen);
         s.Rectangle(x - 20, y - 12, x + 25, y + 18);
       }},
      {"dotted oval",
       [](Surface &s, int x, int y) {
         s.SetPenStyle(PenStyle::Dotted);
         s.SetBrushStyle(BrushStyle::Clear);
         s.Ellipse(x - 30, y - 9, x + 14, y + 21);
       }},
      {"slanted thin line",
       [](Surface &s, int x, int y) {
         s.MoveTo(x - 33, y + 17);
         s.LineTo(x + 29, y - 11);
       }},
      {"wide line",
       [](Surface &s, int x, int y) {
         s.SetPenWidth(4);
         s.SetPenColor(kRed);
         s.MoveTo(x - 5, y - 30);
         s.LineTo(x + 12, y + 26);
       }},
      {"not-xor lines over a fill",
       [](Surface &s, int x, int y) {
         s.SetBrushColor(kSilver);
         s.FillRect(x - 25, y - 25, x + 5, y + 3);
         s.SetPenMode(PenMode::NotXor);
         for (int i = 0; i < 3; ++i) {
           s.MoveTo(x - 30, y - 20 + i);
           s.LineTo(x + 30, y + 10 + 2 * i);
         }
       }},
      {"text on its cell, and pixels",
       [](Surface &s, int x, int y) {
         s.SetBrushColor(kGreen);
         s.TextOut(x - 20, y - 6, "Ação");
         s.SetPixel(x + 22, y + 9, kRed);
         s.SetPixel(x - 23, y - 8, kBlack);
       }},
  };
}

// Origins around the drawing: over it, past each side, above and left of the plane's corner,
// and far out.
const Point kOrigins[] = {{-40, -40}, {-10, 5}, {7, -33}, {-75, -10}, {20, 20}, {999960, 999970}};

TEST(SurfaceOriginTest, EachFigureLandsOnTheCornerSurfacesPixelsShifted) {
  constexpr int kWidth = 60, kHeight = 45, kMiddle = 100;
  for (const TDrawing &drawing : Drawings()) {
    Surface corner(2 * kMiddle, 2 * kMiddle);
    drawing.draw(corner, kMiddle, kMiddle);
    for (const Point origin : kOrigins) {
      SCOPED_TRACE(std::string(drawing.name) + " at origin " + std::to_string(origin.X) + ", " +
                   std::to_string(origin.Y));
      // The same drawing about a centre that puts it in the surface's view of the plane as
      // the corner surface's middle is in its own.
      const int cx = origin.X + 40, cy = origin.Y + 40;
      Surface part(kWidth, kHeight);
      part.SetOrigin(origin.X, origin.Y);
      drawing.draw(part, cx, cy);
      int differing = 0, drawn = 0;
      for (int y = origin.Y - 3; y < origin.Y + kHeight + 3; ++y)
        for (int x = origin.X - 3; x < origin.X + kWidth + 3; ++x) {
          const bool inside =
              x >= origin.X && x < origin.X + kWidth && y >= origin.Y && y < origin.Y + kHeight;
          const TColor want = inside ? corner.Pixel(x - cx + kMiddle, y - cy + kMiddle) : kWhite;
          differing += part.Pixel(x, y) != want;
          drawn += inside && want != kWhite;
        }
      EXPECT_EQ(differing, 0);
      EXPECT_GT(drawn, 0); // the drawing reaches the surface
    }
  }
}

TEST(SurfaceOriginTest, ClipAndBoundsAreInThePlanesCoordinates) {
  Surface s(30, 20);
  s.SetOrigin(-12, 7);
  EXPECT_EQ(s.Bounds(), (Rect{-12, 7, 18, 27}));
  EXPECT_EQ(s.ClipRect(), s.Bounds());
  s.SetClipRect({-50, 10, 5, 100});
  EXPECT_EQ(s.ClipRect(), (Rect{-12, 10, 5, 27}));
  // Clipped in the plane: a fill over everything writes only inside the clip.
  s.SetBrushColor(kBlack);
  s.FillRect(-100, -100, 100, 100);
  EXPECT_EQ(s.Pixel(-12, 10), kBlack);
  EXPECT_EQ(s.Pixel(4, 26), kBlack);
  EXPECT_EQ(s.Pixel(5, 26), kWhite);
  EXPECT_EQ(s.Pixel(-12, 9), kWhite);
  EXPECT_EQ(s.Pixel(-13, 10), kWhite); // outside the surface
  // Resizing keeps the origin; setting it again gives the whole surface back to the clip.
  s.Resize(10, 10);
  EXPECT_EQ(s.Bounds(), (Rect{-12, 7, -2, 17}));
  EXPECT_EQ(s.Pixel(-12, 10), kWhite);
  s.SetClipRect({-10, 8, -9, 9});
  s.SetOrigin(3, 4);
  EXPECT_EQ(s.ClipRect(), (Rect{3, 4, 13, 14}));
}

} // namespace
} // namespace causim::test
