// The window's "Exportar animação...": the model recorded from the state it is in, on a copy
// of it, so that the window's model, its pictures and its undo history stay as they were
// whatever happens to the recording. The copy starts as "Animar" would start the model
// (values from levels, the graph going on from where it stands) and a frame is taken at
// its start and every `every` ticks after it.
#pragma once

#include "editor/EditorHost.h"
#include "editor/uEditor.h"
#include "image/AnimationGif.h"
#include "platform/Result.h"
#include "platform/Surface.h"

#include <memory>
#include <string>

namespace causim {

class TAnimationRecording {
public:
  // `model` needs its canvas and graph image; `ticks` >= 0, `every` >= 1.
  TAnimationRecording(const TEditor &model, long long ticks, long long every);

  // Starts writing `path`; a FileError when it cannot.
  TResult Open(const std::string &path);
  // Frames in all: the start's and one every `every` ticks up to `ticks`.
  long long Frames() const { return ticks_ / every_ + 1; }
  long long FramesWritten() const { return written_; }
  // Steps to the next frame and writes it.
  TResult Next();
  bool Done() const { return written_ == Frames(); }
  // Ends the file and puts it in place.
  TResult Commit();
  // Leaves the old file, or none, as it was.
  void Abort();

private:
  TPlainEditorHost host_;
  Surface area_, graph_;
  TEditor copy_;
  std::unique_ptr<TAnimationGif> gif_;
  long long ticks_, every_;
  long long written_ = 0;
  TGifFrameClock clock_;
};

} // namespace causim
