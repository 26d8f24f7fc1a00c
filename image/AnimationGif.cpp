// Frames of an animation and their GIF file.
#include "image/AnimationGif.h"

#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "platform/UserText.h"

#include <algorithm>
#include <cstring>

namespace causim {

namespace {

constexpr long long kTimerFloorMs = 10; // the window's timer runs faster intervals at this
constexpr long long kShortestDelay = 2;
constexpr long long kLongestDelay = 65535;

void CopyRows(const Surface &from, std::vector<std::uint32_t> &frame, int frameWidth, int top) {
  for (int y = 0; y < from.Height(); ++y)
    std::memcpy(frame.data() + std::size_t(top + y) * std::size_t(frameWidth),
                from.Bits() + std::size_t(y) * std::size_t(from.Width()),
                std::size_t(from.Width()) * 4);
}

} // namespace

TFrameLayout FrameLayoutFor(int areaWidth, int areaHeight, int graphWidth, int graphHeight) {
  return {std::max(areaWidth, graphWidth), areaHeight + kFrameDivider + graphHeight,
          areaHeight + kFrameDivider};
}

TGifFrameClock::TGifFrameClock(int intervalMs, long long every) {
  const long long ms = std::max<long long>(intervalMs, kTimerFloorMs);
  // Past the longest delay a frame is cut to it anyway; the product must not overflow.
  frameMs_ = every > kLongestDelay * 10 / ms ? kLongestDelay * 10 : every * ms;
}

int TGifFrameClock::Next() {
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
                             editor.GraphImage->Width(), editor.GraphImage->Height())) {}

TResult TAnimationGif::Open(const std::string &path) {
  TResult opened = file_.Open(path);
  if (!opened.Ok())
    return opened;
  Open(
      [this](std::string_view bytes) {
        file_.Write(bytes);
        return file_.Written();
      },
      path);
  intoFile_ = true;
  return opened;
}

void TAnimationGif::Open(TWrite write, std::string shown) {
  path_ = std::move(shown);
  intoFile_ = false;
  write_ = std::move(write);
  written_ = TResult::Success();
  encoder_.emplace(layout_.Width, layout_.Height, [this](std::string_view bytes) {
    if (written_.Ok())
      written_ = write_(bytes);
  });
}

// The encoder's reason, said of the file.
TResult TAnimationGif::Unwritten(const TResult &encoded) const {
  return TResult::Failure(
      TResultKind::FileError,
      Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path_, encoded.Reason}), path_);
}

void TAnimationGif::Capture() {
  DrawStoppedOn(editor_, stopped_);
  frame_.assign(std::size_t(layout_.Width) * std::size_t(layout_.Height), kFrameGrey);
  CopyRows(stopped_, frame_, layout_.Width, 0);
  CopyRows(*editor_.GraphImage, frame_, layout_.Width, layout_.GraphTop);
}

TResult TAnimationGif::AddFrame(int delay) {
  if (!written_.Ok())
    return written_;
  Capture();
  const TResult added = encoder_->AddFrame(frame_.data(), delay);
  if (!added.Ok())
    return Unwritten(added);
  return written_;
}

TResult TAnimationGif::Commit() {
  if (const TResult finished = encoder_->Finish(); !finished.Ok()) {
    file_.Abort();
    return Unwritten(finished);
  }
  if (!written_.Ok()) {
    file_.Abort();
    return written_;
  }
  return intoFile_ ? file_.Commit() : TResult::Success();
}

void TAnimationGif::Abort() {
  encoder_.reset();
  file_.Abort();
}

} // namespace causim
