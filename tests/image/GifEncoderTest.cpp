// The GIF encoder against giflib's own decoder: every frame, laid over the ones before it as
// a viewer does (transparent pixels keep what was there), is the frame given, pixel for pixel.
#include "image/GifEncoder.h"
#include "tests/ResultAssert.h"
#include "tests/image/GifDecoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace causim::test {
namespace {

// Decoded, and no problem on the way.
TDecoded DecodeWhole(const std::string &bytes) {
  TDecoded decoded = Decode(bytes);
  EXPECT_EQ(decoded.Problem, "");
  return decoded;
}

// Collects the encoder's output in a string. Needs a delay for each frame. Exactness is read after
// Finish, when every frame has been seen.
std::string Encode(int width, int height, const std::vector<TFrame> &frames,
                   const std::vector<int> &delays, bool *exact = nullptr) {
  std::string bytes;
  TGifEncoder encoder(width, height, [&](std::string_view b) { bytes += b; });
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_TRUE(Succeeded(encoder.AddFrame(frames[i].data(), delays[i])));
  EXPECT_TRUE(Succeeded(encoder.Finish()));
  // Frames identical to the one before must be counted too.
  EXPECT_EQ(encoder.Frames(), int(frames.size()));
  if (exact)
    *exact = encoder.Exact();
  return bytes;
}

// ASSERT leaves just this helper at the first wrong pixel; the calling test goes on. The width
// serves the message: with width 50, pixel 630 is reported as (30, 12).
void ExpectSameFrames(const TDecoded &decoded, const std::vector<TFrame> &frames, int width) {
  ASSERT_EQ(decoded.Frames.size(), frames.size());
  for (std::size_t f = 0; f < frames.size(); ++f)
    for (std::size_t p = 0; p < frames[f].size(); ++p)
      ASSERT_EQ(decoded.Frames[f][p], frames[f][p])
          << "frame " << f << " at (" << p % std::size_t(width) << ", " << p / std::size_t(width)
          << ")";
}

// Frames of a few colours in which small rectangles change, as level marks and a graph
// column do; `colours` new colours may turn up after the first frame.
std::vector<TFrame> MovingFrames(int width, int height, int count, int colours,
                                 std::uint32_t seed) {
  // A fixed seed gives the same frames on each run, so a failure can be repeated.
  std::mt19937 random(seed);
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < colours; ++i)
    palette.push_back(0xFF000000u | (random() & 0xFFFFFF));
  std::vector<TFrame> frames;
  TFrame frame(std::size_t(width) * std::size_t(height), 0xFFFFFFFF);
  for (int i = 0; i < count; ++i) {
    for (int change = 0; change < 3; ++change) {
      // Clamped to the frame: at 1x1 both sides become 1, and the moduli below become 1 rather
      // than 0.
      const int w = std::min(width, 1 + int(random() % 7)),
                h = std::min(height, 1 + int(random() % 5));
      // The +1 lets a rectangle touch the far edge: width 61 and w 7 give left 0 to 54.
      const int left = int(random() % unsigned(width - w + 1)),
                top = int(random() % unsigned(height - h + 1));
      const std::uint32_t c = palette[random() % palette.size()];
      for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
          frame[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
    }
    // The frame is not reset, so changes pile up from one frame to the next.
    frames.push_back(frame);
  }
  return frames;
}

TEST(GifEncoderTest, EveryFrameDecodesToItsPixelsWithItsDelay) {
  struct TCase {
    int Width, Height, Frames, Colours;
  } cases[] = {{1, 1, 3, 1}, {40, 30, 25, 3}, {61, 17, 40, 12}, {32, 32, 30, 200}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + ", " +
                 std::to_string(c.Colours) + " colours");
    const auto frames =
        MovingFrames(c.Width, c.Height, c.Frames, c.Colours, 7u + unsigned(c.Colours));
    std::vector<int> delays;
    for (int i = 0; i < c.Frames; ++i)
      delays.push_back(2 + i % 9);
    bool exact = false;
    const TDecoded decoded = DecodeWhole(Encode(c.Width, c.Height, frames, delays, &exact));
    EXPECT_TRUE(exact);
    EXPECT_TRUE(decoded.Loops);
    EXPECT_EQ(decoded.Delays, delays);
    ExpectSameFrames(decoded, frames, c.Width);
  }
}

// After the first frame only the rectangle around what changed is written, and a frame in
// which nothing changed is still a frame, so that its time passes.
TEST(GifEncoderTest, LaterFramesAreTheRectangleOfTheirChanges) {
  const int width = 50, height = 40;
  TFrame first(std::size_t(width * height), 0xFFFFFFFF);
  TFrame second = first;
  second[std::size_t(12 * width + 30)] = 0xFF0000FF;
  second[std::size_t(20 * width + 7)] = 0xFF000000;
  const TFrame third = second;
  const std::vector<TFrame> frames = {first, second, third};
  const TDecoded decoded = DecodeWhole(Encode(width, height, frames, {5, 5, 5}));
  ExpectSameFrames(decoded, frames, width);
  ASSERT_EQ(decoded.Boxes.size(), 3u);
  EXPECT_EQ(decoded.Boxes[0].Width, width);
  EXPECT_EQ(decoded.Boxes[0].Height, height);
  const GifImageDesc &changed = decoded.Boxes[1];
  EXPECT_EQ(changed.Left, 7);
  EXPECT_EQ(changed.Top, 12);
  EXPECT_EQ(changed.Width, 30 - 7 + 1);
  EXPECT_EQ(changed.Height, 20 - 12 + 1);
  EXPECT_EQ(decoded.Boxes[2].Width * decoded.Boxes[2].Height, 1);
}

// A changed pixel whose colour differs from the frame's first pixel by one bit is its own
// colour, not the first pixel's.
TEST(GifEncoderTest, AColourOneBitFromTheFirstPixelStaysItself) {
  const int width = 6, height = 2;
  const TFrame first(std::size_t(width * height), 0xFF050001);
  TFrame second = first;
  second[std::size_t(width + 4)] = 0xFF050000;
  const std::vector<TFrame> frames = {first, second};
  ExpectSameFrames(DecodeWhole(Encode(width, height, frames, {5, 5})), frames, width);
}

// Colours first seen late get a table of the frame's own while there is room for them.
TEST(GifEncoderTest, ColoursFirstSeenLateStayExact) {
  const int width = 20, height = 20;
  std::vector<TFrame> frames;
  TFrame frame(std::size_t(width * height), 0xFFFFFFFF);
  frames.push_back(frame);
  for (int i = 0; i < 250; ++i) {
    frame[std::size_t(i)] = 0xFF000000u | std::uint32_t(i * 65 + 1);
    frames.push_back(frame);
  }
  bool exact = false;
  const TDecoded decoded =
      DecodeWhole(Encode(width, height, frames, std::vector<int>(frames.size(), 3), &exact));
  EXPECT_TRUE(exact);
  ExpectSameFrames(decoded, frames, width);
}

// More colours than a table holds: the file stays whole and says it is approximate.
TEST(GifEncoderTest, MoreThan255ColoursAreApproximated) {
  const int width = 20, height = 20;
  TFrame frame(std::size_t(width * height));
  for (std::size_t i = 0; i < frame.size(); ++i)
    frame[i] = 0xFF000000u | std::uint32_t(i * 40000);
  bool exact = true;
  const TDecoded decoded = DecodeWhole(Encode(width, height, {frame}, {4}, &exact));
  EXPECT_FALSE(exact);
  ASSERT_EQ(decoded.Frames.size(), 1u);
  for (std::size_t i = 0; i < 255; ++i)
    EXPECT_EQ(decoded.Frames[0][i], frame[i]) << i;
}

TEST(GifEncoderTest, ASizeOutsideTheFormatIsRefused) {
  // 65536 is one more than the 16-bit size fields of a GIF can hold.
  for (const auto &[w, h] : {std::pair{0, 5}, {5, 0}, {65536, 1}}) {
    TGifEncoder encoder(w, h, [](std::string_view) {});
    // One pixel is less than a 65536x1 frame, so the size has to be refused before the pixels are
    // read.
    const std::uint32_t pixel = 0xFFFFFFFF;
    const TResult added = encoder.AddFrame(&pixel, 1);
    EXPECT_EQ(added.Kind, TResultKind::Unexpected) << w << "x" << h;
    EXPECT_FALSE(added.Reason.empty());
  }
}

} // namespace
} // namespace causim::test
