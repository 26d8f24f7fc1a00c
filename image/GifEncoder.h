// Animated GIF encoding of RGB32 frames with giflib. Each frame after the first is written as
// the smallest rectangle around the pixels that changed, its unchanged pixels transparent, so
// that an animation in which a few level marks and a graph column move takes a few hundred
// bytes a frame. The colours are exact while the whole animation uses at most 255 of them,
// which is far more than a model draws with; past that the extra colours take the nearest
// colour already in the palette.
#pragma once

#include "platform/Geometry.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct GifFileType;

namespace causim {

class TGifEncoder {
public:
  // Gets the file's bytes as they are made.
  using TSink = std::function<void(std::string_view bytes)>;

  // Frames of width x height pixels; sides from 1 to 65535.
  TGifEncoder(int width, int height, TSink sink);
  ~TGifEncoder();
  TGifEncoder(const TGifEncoder &) = delete;
  TGifEncoder &operator=(const TGifEncoder &) = delete;

  // A frame of width * height pixels (0xFFRRGGBB, rows packed, as a Surface holds them),
  // shown for `delay` hundredths of a second (0 to 65535). An Unexpected failure with
  // giflib's reason when it refuses; nothing more can then be added.
  TResult AddFrame(const std::uint32_t *pixels, int delay);
  // The same frame given row by row: `row(y)` points at row y's width pixels, valid until
  // the next call; a frame made of other pictures need not be copied into one.
  using TRows = std::function<const std::uint32_t *(int y)>;
  TResult AddFrame(const TRows &row, int delay);
  // Ends the file; the failure when it could not be ended.
  TResult Finish();

  int Frames() const { return frames_; }
  // False once a frame had to take a nearest colour (more than 255 colours in all).
  bool Exact() const { return exact_; }

private:
  bool Start();
  Rect ChangedBox(const TRows &row) const;
  std::uint8_t IndexOf(std::uint32_t colour);
  // The frame's pixels in `box` as palette indices into indices_, unchanged ones as
  // kUnchanged when `transparent`.
  void MapBox(const TRows &row, const Rect &box, bool transparent);
  bool PutFrame(const Rect &box, int delay, bool transparent);
  bool Failed(int code); // keeps giflib's reason in failure_
  bool Failed(std::string reason);

  int width_, height_;
  TSink sink_;
  GifFileType *gif_ = nullptr;
  std::vector<std::uint32_t> previous_;
  std::vector<std::uint32_t> palette_; // 0xRRGGBB in index order
  std::unordered_map<std::uint32_t, std::uint8_t> indexOf_;
  int globalColours_ = 0; // the first palette_ entries, in the file's global table
  std::vector<std::uint8_t> indices_;
  int frames_ = 0;
  bool exact_ = true;
  TResult failure_; // the first failure: every later call answers with it
};

} // namespace causim
