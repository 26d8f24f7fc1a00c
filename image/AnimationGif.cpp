// Frames of an animation and their GIF file.
#include "image/AnimationGif.h"

#include "editor/ModelPicture.h"
#include "editor/uEditor.h"
#include "platform/UserText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace causim {

namespace {

// Composes GIF frames from an editor's two pictures and streams the encoded bytes into an output
// file. Open must succeed before AddFrame or Commit, since it creates the encoder both of them
// use. AddFrame captures the editor's present state into a reused pixel buffer and hands that to
// the encoder; Commit ends the GIF stream before it commits the file. The layout is fixed at
// construction, so the pictures must not outgrow it afterwards.
constexpr int kTimerFloorMs = 10; // the window's timer runs faster intervals at this
constexpr int kShortestDelay = 2;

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

int GifFrameDelay(int intervalMs) {
  const int ms = std::max(intervalMs, kTimerFloorMs);
  // An interval of 25 ms gives 3 hundredths; 5 ms is first raised to 10, which rounds to 1 and
  // ends as 2.
  return std::max(kShortestDelay, int(std::lround(ms / 10.0)));
}

TAnimationGif::TAnimationGif(TEditor &editor)
    : editor_(editor),
      layout_(FrameLayoutFor(editor.Canvas->Width(), editor.Canvas->Height(),
                             editor.GraphImage->Width(), editor.GraphImage->Height())) {}

TResult TAnimationGif::Open(const std::string &path) {
  TResult opened = file_.Open(path);
  if (!opened.Ok())
    return opened;
  path_ = path;
  // The sink captures this, so the object must stay where it is while the encoder lives.
  encoder_.emplace(layout_.Width, layout_.Height,
                   [this](std::string_view bytes) { file_.Write(bytes); });
  return opened;
}

// The encoder's reason, said of the file.
TResult TAnimationGif::Unwritten(const TResult &encoded) const {
  return TResult::Failure(
      TResultKind::FileError,
      Fill(Tr("OutputFile", "Não foi possível gravar \"%1\": %2"), {path_, encoded.Reason}), path_);
}

void TAnimationGif::Capture() {
  DrawStoppedOn(editor_, stopped_);
  // The refill leaves grey in the divider band and beside the narrower picture, which the copies
  // below do not cover.
  frame_.assign(std::size_t(layout_.Width) * std::size_t(layout_.Height), kFrameGrey);
  CopyRows(stopped_, frame_, layout_.Width, 0);
  CopyRows(*editor_.GraphImage, frame_, layout_.Width, layout_.GraphTop);
}

TResult TAnimationGif::AddFrame(int delay) {
  Capture();
  const TResult added = encoder_->AddFrame(frame_.data(), delay);
  return added.Ok() ? added : Unwritten(added);
}

TResult TAnimationGif::Commit() {
  if (const TResult finished = encoder_->Finish(); !finished.Ok()) {
    file_.Abort();
    return Unwritten(finished);
  }
  return file_.Commit();
}

void TAnimationGif::Abort() {
  encoder_.reset();
  file_.Abort();
}

} // namespace causim
