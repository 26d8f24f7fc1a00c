// A GIF as a viewer shows it, decoded with giflib: each frame laid over the ones before it
// (transparent pixels keep what was there), with its delay and rectangle. For the encoder's
// tests; a problem is told in `Problem` rather than by a test framework.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace causim::test {

using TFrame = std::vector<std::uint32_t>;

struct TDecoded {
  std::vector<TFrame> Frames; // as a viewer shows them, 0xFFRRGGBB
  std::vector<int> Delays;
  std::vector<GifImageDesc> Boxes;
  int Width = 0, Height = 0;
  bool Loops = false;
  std::string Problem; // empty when the file decoded by the rules the encoder keeps
};

namespace gif_decoding {

struct TReader {
  const std::string *Bytes;
  std::size_t At = 0;
};

inline int Read(GifFileType *gif, GifByteType *into, int count) {
  auto *reader = static_cast<TReader *>(gif->UserData);
  const std::size_t n = std::min(std::size_t(count), reader->Bytes->size() - reader->At);
  std::memcpy(into, reader->Bytes->data() + reader->At, n);
  reader->At += n;
  return int(n);
}

// Lays `image` over `screen`; false, saying why, for what the encoder never writes.
inline bool Compose(const GifFileType &gif, int i, TFrame &screen, TDecoded &decoded) {
  const SavedImage &image = gif.SavedImages[i];
  GraphicsControlBlock control{};
  if (DGifSavedExtensionToGCB(const_cast<GifFileType *>(&gif), i, &control) != GIF_OK) {
    decoded.Problem = "frame " + std::to_string(i) + " has no control block";
    return false;
  }
  if (control.DisposalMode != DISPOSE_DO_NOT) {
    decoded.Problem = "frame " + std::to_string(i) + " is disposed of";
    return false;
  }
  const ColorMapObject *table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif.SColorMap;
  const GifImageDesc &box = image.ImageDesc;
  if (!table || box.Left < 0 || box.Top < 0 || box.Left + box.Width > gif.SWidth ||
      box.Top + box.Height > gif.SHeight) {
    decoded.Problem = "frame " + std::to_string(i) + " has no table or lies outside";
    return false;
  }
  for (int y = 0; y < box.Height; ++y)
    for (int x = 0; x < box.Width; ++x) {
      const int index = image.RasterBits[y * box.Width + x];
      if (index == control.TransparentColor)
        continue;
      if (index >= table->ColorCount) {
        decoded.Problem = "frame " + std::to_string(i) + " uses a colour past its table";
        return false;
      }
      const GifColorType c = table->Colors[index];
      screen[std::size_t(box.Top + y) * std::size_t(gif.SWidth) + std::size_t(box.Left + x)] =
          0xFF000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
    }
  decoded.Frames.push_back(screen);
  decoded.Delays.push_back(control.DelayTime);
  decoded.Boxes.push_back(box);
  return true;
}

} // namespace gif_decoding

inline TDecoded Decode(const std::string &bytes) {
  gif_decoding::TReader reader{&bytes};
  int code = 0;
  TDecoded decoded;
  GifFileType *gif = DGifOpen(&reader, gif_decoding::Read, &code);
  if (!gif) {
    decoded.Problem = GifErrorString(code);
    return decoded;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    decoded.Problem = GifErrorString(gif->Error);
  } else {
    decoded.Width = gif->SWidth;
    decoded.Height = gif->SHeight;
    TFrame screen(std::size_t(gif->SWidth) * std::size_t(gif->SHeight), 0);
    for (int i = 0; i < gif->ImageCount; ++i)
      if (!gif_decoding::Compose(*gif, i, screen, decoded))
        break;
    for (int i = 0; gif->ImageCount > 0 && i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
      const ExtensionBlock &block = gif->SavedImages[0].ExtensionBlocks[i];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0)
        decoded.Loops = true;
    }
  }
  DGifCloseFile(gif, &code);
  return decoded;
}

} // namespace causim::test
