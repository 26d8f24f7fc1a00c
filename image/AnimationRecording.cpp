// A recording on a copy of the model.
#include "image/AnimationRecording.h"

namespace causim {

TAnimationRecording::TAnimationRecording(const TEditor &model, long long ticks, long long every)
    : area_(model.Canvas->Width(), model.Canvas->Height()), graph_(*model.GraphImage()),
      copy_(host_), ticks_(ticks), every_(every), clock_(model.Run.Interval(), every) {
  // The window's part of the plane; names are measured on the canvas as they are read, as
  // the window's own were.
  area_.SetOrigin(model.Canvas->OriginX(), model.Canvas->OriginY());
  copy_.AttachCanvas(&area_);
  std::vector<std::string> lines;
  model.WriteLines(lines);
  // The model's own lines: they read back whole.
  static_cast<void>(copy_.ReadModel(lines));
  // The file keeps 15 digits of a real; the copy goes on from the very numbers.
  for (std::size_t i = 0; i < model.Variables.size() && i < copy_.Variables.size(); ++i) {
    copy_.Variables[i]->Level = model.Variables[i]->Level;
    copy_.Variables[i]->Value = model.Variables[i]->Value;
    copy_.Variables[i]->SelfChangeRate = model.Variables[i]->SelfChangeRate;
    TVariavel &to = *copy_.Variables[i];
    const TVariavel &from = *model.Variables[i];
    if (to.IsOnOff() && from.IsOnOff()) {
      to.Threshold = from.Threshold;
      to.ThresholdValue = from.ThresholdValue;
    }
  }
  copy_.Run.SetMethod(model.Run.Method());
  copy_.PointGraphAt(&graph_);
  copy_.GraphColumn = model.GraphColumn;
  copy_.GraphZeroY = model.GraphZeroY;
  copy_.GraphScale = model.GraphScale;
  gif_ = std::make_unique<TAnimationGif>(copy_);
}

TResult TAnimationRecording::Open(const std::string &path) {
  TResult opened = gif_->Open(path);
  if (!opened.Ok())
    return opened;
  copy_.Run.Resume();
  copy_.SaveValuesBeforeAnimation();
  return opened;
}

TResult TAnimationRecording::Next() {
  if (written_ > 0)
    for (long long i = 0; i < every_; ++i)
      copy_.Step();
  TResult added = gif_->AddFrame(clock_.Next());
  if (added.Ok())
    ++written_;
  return added;
}

TResult TAnimationRecording::Commit() {
  return gif_->Commit();
}

void TAnimationRecording::Abort() {
  gif_->Abort();
}

} // namespace causim
