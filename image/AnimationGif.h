// An animation recorded as an animated GIF, in the window and headless alike. Each frame is
// the model area as the stop command would leave it at that moment, above the graph panel,
// stacked as the window shows them with a band like the window's divider between; the two
// are the very pixels of the model picture and the graph picture of the same tick.
#pragma once

#include "image/GifEncoder.h"
#include "platform/OutputFile.h"
#include "platform/Surface.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace causim {

class TEditor;

// Where the two pictures stand in a frame. Where they differ in width the narrower one is
// padded on the right with the divider's grey.
struct TFrameLayout {
  int Width = 0, Height = 0;
  int GraphTop = 0; // the area stands at the top left, the graph at (0, GraphTop)
};
inline constexpr int kFrameDivider = 4;                 // pixels, the window's divider
inline constexpr std::uint32_t kFrameGrey = 0xFFC0C0C0; // its colour, as a pixel
TFrameLayout FrameLayoutFor(int areaWidth, int areaHeight, int graphWidth, int graphHeight);
// The largest frame an animation is recorded in, in pixels (8192 x 16384): the recording
// holds about three frames' worth of pixels (the two pictures, the stopped area, the
// frame before), so larger ones would take gigabytes. Open refuses them.
inline constexpr long long kMaxFramePixels = 1LL << 27;

// The times of frames taken every `every` ticks at a speed of `intervalMs` between ticks,
// in hundredths of a second, one frame after another. A frame lasts `every` intervals as
// the window's timer runs them (10 ms at the least); the rounding to hundredths is carried
// to the next frame, so the animation as a whole keeps the model's speed. No frame is
// shorter than the 2 hundredths that viewers play as written (they slow anything shorter
// to a tenth), nor longer than a GIF holds; there nothing is carried.
class TGifFrameClock {
public:
  TGifFrameClock(int intervalMs, long long every);
  int Next();
  // What a frame lasts on average, in seconds.
  double FrameSeconds() const;

private:
  long long frameMs_;
  long long carriedMs_ = 0;
};

class TAnimationGif {
public:
  // The editor draws on its canvas and graph image, both set, for as long as this lives.
  explicit TAnimationGif(TEditor &editor);

  const TFrameLayout &Layout() const { return layout_; }

  // Starts writing `path` through an atomic output; a FileError when it cannot, or when the
  // frame is larger than kMaxFramePixels.
  TResult Open(const std::string &path);
  // Hands the file's bytes to `write` instead, which answers each piece with the first
  // failed write, if any; Commit then only ends the file, which its writer puts in place.
  // `shown` names it in messages. A FileError for a frame larger than kMaxFramePixels.
  using TWrite = std::function<TResult(std::string_view bytes)>;
  TResult Open(TWrite write, std::string shown);
  // The frame of this moment, shown for `delay` hundredths of a second. Fails once a write
  // has failed, so that a recording stops at the first.
  TResult AddFrame(int delay);
  int Frames() const { return encoder_ ? encoder_->Frames() : 0; }
  // Whether every colour so far is exact (see TGifEncoder).
  bool Exact() const { return !encoder_ || encoder_->Exact(); }
  // Ends the file and puts it in place; on failure the old file is as it was.
  TResult Commit();
  // Leaves the old file, or none, as it was.
  void Abort();

private:
  TResult Fits() const;                               // the frame's size against the largest
  TResult Unwritten(const std::string &reason) const; // a failure, named after the file
  // Row y of the frame of this moment, DrawStoppedOn having drawn stopped_: the pictures'
  // own rows where they fill the width, else a row made up in row_.
  const std::uint32_t *Row(int y);

  TEditor &editor_;
  TFrameLayout layout_;
  Surface stopped_{0, 0};
  std::vector<std::uint32_t> row_;
  TOutputFile file_;
  std::string path_; // as given, for messages
  bool intoFile_ = false;
  TWrite write_;
  TResult written_; // the first failed write
  std::optional<TGifEncoder> encoder_;
};

} // namespace causim
