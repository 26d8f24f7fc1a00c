// Frames of an animation and their GIF file.
#include "image/AnimationGif.h"

#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "platform/UserText.h"

#include <algorithm>
#include <cstring>

namespace causim {

namespace {

// Stacks the model area and the graph panel into frames and writes them as an animated GIF. Both
// ways of opening end in one encoder, whose bytes pass through a callback that keeps the first
// failed write in written_. Open must succeed before AddFrame or Commit, since both use the
// encoder it makes.
constexpr long long kTimerFloorMs = 10; // the window's timer runs faster intervals at this
constexpr long long kShortestDelay = 2;
constexpr long long kLongestDelay = 65535;

} // namespace

TFrameLayout FrameLayoutFor(int areaWidth, int areaHeight, int graphWidth, int graphHeight) {
  return {std::max(areaWidth, graphWidth), areaHeight + kFrameDivider + graphHeight,
          areaHeight + kFrameDivider};
}

TGifFrameClock::TGifFrameClock(int intervalMs, long long every) {
  // Raising the interval to at least 10 also keeps the division below from meeting zero: 40 ms and
  // every 5 give 200 ms a frame.
  const long long ms = std::max<long long>(intervalMs, kTimerFloorMs);
  // Past the longest delay a frame is cut to it anyway; the product must not overflow.
  frameMs_ = every > kLongestDelay * 10 / ms ? kLongestDelay * 10 : every * ms;
}

int TGifFrameClock::Next() {
  // With 33 ms frames the delays run 3, 4, 3 and the carry 3, -4, -1: 100 ms shown for 99 wanted.
  const long long wanted = frameMs_ + carriedMs_;
  const long long delay = (wanted + 5) / 10;
  if (delay < kShortestDelay || delay > kLongestDelay) {
    carriedMs_ = 0;
    return int(std::clamp(delay, kShortestDelay, kLongestDelay));
  }
  carriedMs_ = wanted - delay * 10;
  return int(delay);
}

double TGifFrameClock::FrameSeconds() const {
  return double(std::clamp(frameMs_, kShortestDelay * 10, kLongestDelay * 10)) / 1000;
}

TAnimationGif::TAnimationGif(TEditor &editor)
    : editor_(editor),
      layout_(FrameLayoutFor(editor.Canvas->Width(), editor.Canvas->Height(),
                             editor.GraphImage()->Width(), editor.GraphImage()->Height())) {}

TResult TAnimationGif::Open(const std::string &path) {
  path_ = path;
  // Checked before the file is opened, so a frame too large never touches it.
  if (TResult fits = Fits(); !fits.Ok())
    return fits;
  if (TResult opened = file_.Open(path); !opened.Ok())
    return opened;
  // Only the size check can fail in there, and it has just passed, so the result is dropped.
  static_cast<void>(Open(
      [this](std::string_view bytes) {
        file_.Write(bytes);
        return file_.Written();
      },
      path));
  // Set last, because the other Open clears it.
  intoFile_ = true;
  return TResult::Success();
}

TResult TAnimationGif::Open(TWrite write, std::string shown) {
  path_ = std::move(shown);
  intoFile_ = false;
  if (TResult fits = Fits(); !fits.Ok())
    return fits;
  write_ = std::move(write);
  written_ = TResult::Success();
  // The encoder's sink returns nothing, so a failure is kept here and later pieces are dropped.
  encoder_.emplace(layout_.Width, layout_.Height, [this](std::string_view bytes) {
    if (written_.Ok())
      written_ = write_(bytes);
  });
  return TResult::Success();
}

TResult TAnimationGif::Fits() const {
  if (static_cast<long long>(layout_.Width) * layout_.Height <= kMaxFramePixels)
    return TResult::Success();
  return Unwritten(Fill(Tr("AnimationGif", "um quadro teria %1 x %2 pixels, mais que os %3 "
                                           "(8192 x 16384) de uma animação"),
                        {std::to_string(layout_.Width), std::to_string(layout_.Height),
                         std::to_string(kMaxFramePixels)}));
}

TResult TAnimationGif::Unwritten(const std::string &reason) const {
  return TResult::Failure(
      TResultKind::FileError,
      Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path_, reason}), path_);
}

const std::uint32_t *TAnimationGif::Row(int y) {
  // With an area 400 high GraphTop is 404: rows 0 to 399 are the area, 400 to 403 the divider, 404
  // the graph's first.
  const bool area = y < layout_.GraphTop - kFrameDivider;
  const bool graph = y >= layout_.GraphTop;
  const Surface *picture = area ? &stopped_ : graph ? editor_.GraphImage() : nullptr;
  const int at = graph ? y - layout_.GraphTop : y;
  if (picture && picture->Width() == layout_.Width)
    return picture->Bits() + std::size_t(at) * std::size_t(picture->Width());
  // A made-up row lasts only until the next one is built, so the encoder must finish with it
  // first.
  row_.assign(std::size_t(layout_.Width), kFrameGrey);
  if (picture)
    std::memcpy(row_.data(), picture->Bits() + std::size_t(at) * std::size_t(picture->Width()),
                std::size_t(picture->Width()) * 4);
  return row_.data();
}

TResult TAnimationGif::AddFrame(int delay) {
  if (!written_.Ok())
    return written_;
  DrawStoppedOn(editor_, stopped_);
  const TResult added = encoder_->AddFrame([this](int y) { return Row(y); }, delay);
  if (!added.Ok())
    return Unwritten(added.Reason);
  return written_;
}

TResult TAnimationGif::Commit() {
  // Ending the file still sends bytes, so written_ is looked at only afterwards.
  if (const TResult finished = encoder_->Finish(); !finished.Ok()) {
    file_.Abort();
    return Unwritten(finished.Reason);
  }
  if (!written_.Ok()) {
    file_.Abort();
    return written_;
  }
  return intoFile_ ? file_.Commit() : TResult::Success();
}

void TAnimationGif::Abort() {
  // Dropped first: its destructor discards the trailer instead of sending it on to the file.
  encoder_.reset();
  file_.Abort();
}

} // namespace causim
