// libFuzzer target: the GIF encoder with a decode round trip through giflib. The first
// bytes give the frame size (1 to 16 pixels a side) and how many colours the frames may
// use (up to 256, or up to 512, more than a GIF's table holds); then each frame is a delay
// byte and one byte a pixel. The file must decode to as many frames, each shown for its
// delay, and, while the encoder says its colours are exact, every frame drawn over the ones
// before must be the frame given, pixel for pixel.
#include "image/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMaxFrames = 12;

struct TReader {
  const std::string &bytes;
  std::size_t at = 0;
};

int Read(GifFileType *gif, GifByteType *out, int wanted) {
  auto *reader = static_cast<TReader *>(gif->UserData);
  const std::size_t n = std::min(std::size_t(wanted), reader->bytes.size() - reader->at);
  std::memcpy(out, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return int(n);
}

// A colour of its own for each of the 512 pixel values (an odd factor is one to one).
std::uint32_t ColourOf(unsigned k) {
  return 0xFF000000u | ((k * 0x9E3779B1u) & 0xFFFFFFu);
}

void Require(bool holds) {
  if (!holds)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 3)
    return 0;
  const int width = 1 + data[0] % 16, height = 1 + data[1] % 16;
  const bool wide = data[2] % 2 == 1; // odd frames take the colours from 256 on
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  std::vector<std::vector<std::uint32_t>> frames;
  std::vector<int> delays;
  for (std::size_t at = 3; at + 1 + pixels <= size && frames.size() < kMaxFrames;
       at += 1 + pixels) {
    delays.push_back(data[at] * 257);
    std::vector<std::uint32_t> frame(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
      frame[i] = ColourOf(data[at + 1 + i] + (wide && frames.size() % 2 == 1 ? 256u : 0u));
    frames.push_back(std::move(frame));
  }
  if (frames.empty())
    return 0;

  std::string file;
  causim::TGifEncoder encoder(width, height, [&](std::string_view bytes) { file += bytes; });
  for (std::size_t f = 0; f < frames.size(); ++f)
    Require(encoder.AddFrame(frames[f].data(), delays[f]).Ok());
  Require(encoder.Finish().Ok());
  Require(encoder.Frames() == int(frames.size()));

  TReader reader{file};
  int code = 0;
  GifFileType *gif = DGifOpen(&reader, Read, &code);
  Require(gif != nullptr);
  Require(DGifSlurp(gif) == GIF_OK);
  Require(gif->SWidth == width && gif->SHeight == height);
  Require(gif->ImageCount == int(frames.size()));
  // -1: not drawn yet.
  std::vector<long long> canvas(pixels, -1);
  for (int f = 0; f < gif->ImageCount; ++f) {
    const SavedImage &image = gif->SavedImages[f];
    const GifImageDesc &desc = image.ImageDesc;
    Require(desc.Left >= 0 && desc.Top >= 0 && desc.Width >= 1 && desc.Height >= 1 &&
            desc.Left + desc.Width <= width && desc.Top + desc.Height <= height);
    const ColorMapObject *table = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    Require(table != nullptr);
    GraphicsControlBlock control{};
    Require(DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK);
    Require(control.DelayTime == delays[std::size_t(f)]);
    for (int y = 0; y < desc.Height; ++y)
      for (int x = 0; x < desc.Width; ++x) {
        const int index = image.RasterBits[y * desc.Width + x];
        if (index == control.TransparentColor)
          continue;
        Require(index < table->ColorCount);
        const GifColorType c = table->Colors[index];
        canvas[std::size_t(desc.Top + y) * std::size_t(width) + std::size_t(desc.Left + x)] =
            (c.Red << 16) | (c.Green << 8) | c.Blue;
      }
    if (!encoder.Exact())
      continue;
    for (std::size_t i = 0; i < pixels; ++i)
      Require(canvas[i] == (frames[std::size_t(f)][i] & 0xFFFFFF));
  }
  DGifCloseFile(gif, &code);
  return 0;
}
