// Recording the loop scores with the live run.
#include "editor/LoopScoreRecorder.h"

#include "editor/FeedbackLoops.h"
#include "editor/ResultsStore.h"
#include "editor/uEditor.h"

#include <algorithm>
#include <array>
#include <memory>

namespace causim {

namespace {

// A quarter of a run's values: ten thousand loops keep 50 ticks before the older half is
// thinned, a classroom model's few loops hundreds of thousands.
constexpr std::size_t kScoresBudget = TResultsStore::kDefaultRunBudget / 4;

bool SameLoops(const std::vector<TFeedbackLoop> &a, const std::vector<TFeedbackLoop> &b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
    return x.Name == y.Name && x.Variables == y.Variables && x.Relationships == y.Relationships &&
           x.SelfChange == y.SelfChange;
  });
}

} // namespace

TColor LoopColor(std::size_t index) {
  static constexpr std::array<TColor, 7> kColors = {
      RGB(0, 114, 178), RGB(213, 94, 0),   RGB(0, 158, 115), RGB(204, 121, 167),
      RGB(230, 159, 0), RGB(86, 180, 233), RGB(0, 0, 0),
  };
  return kColors[index % kColors.size()];
}

void TLoopScoreRecorder::StopAsking() {
  if (askers_ > 0 && --askers_ == 0)
    Forget();
}

void TLoopScoreRecorder::Forget() {
  scores_.reset();
  capped_ = false;
}

void TLoopScoreRecorder::StartRecord(TRecordedRun &run) const {
  std::vector<TSeriesInfo> series;
  for (std::size_t i = 0; i < scores_->Loops().size(); ++i)
    series.push_back({scores_->Loops()[i].Name, LoopColor(i)});
  run.LoopScores = std::make_unique<TRecordedRun>(kScoresBudget);
  run.LoopScores->Restart(std::move(series));
}

void TLoopScoreRecorder::Start(const TEditor &editor, TRecordedRun &run) {
  if (!Asked())
    return;
  TLoopList list = FindFeedbackLoops(editor);
  const bool same = scores_ && run.LoopScores && SameLoops(list.Loops, scores_->Loops());
  scores_.emplace(editor, std::move(list.Loops));
  scores_->Start();
  capped_ = list.Capped;
  variables_ = editor.Variables.size();
  relationships_ = editor.Relationships.size();
  relative_.resize(scores_->Loops().size());
  score_.resize(scores_->Loops().size());
  if (!same)
    StartRecord(run);
}

bool TLoopScoreRecorder::Tick(const TEditor &editor, TRecordedRun &run, long long tick) {
  if (!Asked())
    return false;
  // Asked for during a run, or a model changed under the scores: scored from here on.
  if (!scores_ || editor.Variables.size() != variables_ ||
      editor.Relationships.size() != relationships_) {
    Start(editor, run);
    return false;
  }
  scores_->Tick();
  if (!run.LoopScores)
    StartRecord(run);
  for (std::size_t i = 0; i < relative_.size(); ++i) {
    relative_[i] = scores_->Relative()[i];
    score_[i] = scores_->Scores()[i];
  }
  run.LoopScores->Append(tick, relative_.data(), score_.data());
  return true;
}

} // namespace causim
