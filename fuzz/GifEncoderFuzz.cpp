// libFuzzer target: the GIF encoder with a decoding round trip. The bytes give the size (1 to
// 32 a side), the colours (a palette of their own, or any colour at all), then up to eight
// frames, each the one before with a few rectangles painted over and its delay. The file
// must decode with giflib to as many frames, each with its delay, looping, and (far fewer
// colours than a table holds) every frame must be the frame given, pixel for pixel.
#include "image/GifEncoder.h"
#include "tests/image/GifDecoding.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class TBytes {
public:
  TBytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Colour() {
    const std::uint32_t r = Next(), g = Next(), b = Next();
    return 0xFF000000u | r << 16 | g << 8 | b;
  }

private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  TBytes bytes(data, size);
  const int width = 1 + bytes.Next() % 32, height = 1 + bytes.Next() % 32;
  const uint8_t colours = bytes.Next();
  // Past 200 every painted rectangle takes a colour of its own from the bytes.
  const bool anyColour = colours > 200;
  std::vector<std::uint32_t> palette;
  for (int i = 0; i < (anyColour ? 1 : 1 + colours % 12); ++i)
    palette.push_back(bytes.Colour());
  const int frameCount = 1 + bytes.Next() % 8;

  std::vector<causim::test::TFrame> frames;
  std::vector<int> delays;
  causim::test::TFrame frame(std::size_t(width) * std::size_t(height), palette[0]);
  for (int f = 0; f < frameCount; ++f) {
    const int changes = bytes.Next() % 6;
    for (int c = 0; c < changes; ++c) {
      const int left = bytes.Next() % width, top = bytes.Next() % height;
      const int w = 1 + bytes.Next() % (width - left), h = 1 + bytes.Next() % (height - top);
      const std::uint32_t colour =
          anyColour ? bytes.Colour() : palette[bytes.Next() % palette.size()];
      for (int y = top; y < top + h; ++y)
        std::fill_n(frame.begin() + std::ptrdiff_t(y) * width + left, w, colour);
    }
    frames.push_back(frame);
    delays.push_back(bytes.Next() | int(bytes.Next() % 4) << 8);
  }

  std::string file;
  causim::TGifEncoder encoder(width, height, [&](std::string_view b) { file += b; });
  for (int f = 0; f < frameCount; ++f)
    if (!encoder.AddFrame(frames[std::size_t(f)].data(), delays[std::size_t(f)]).Ok())
      std::abort();
  if (!encoder.Finish().Ok() || encoder.Frames() != frameCount)
    std::abort();

  const causim::test::TDecoded decoded = causim::test::Decode(file);
  if (!decoded.Problem.empty() || decoded.Width != width || decoded.Height != height ||
      !decoded.Loops || decoded.Delays != delays)
    std::abort();
  // At most 41 colours in all: always exact.
  if (!encoder.Exact() || decoded.Frames != frames)
    std::abort();
  return 0;
}
