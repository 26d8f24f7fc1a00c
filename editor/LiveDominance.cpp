// Following the loop scores of a running animation.
#include "editor/LiveDominance.h"

#include "editor/LoopScores.h"

namespace causim {

TLiveDominance::TLiveDominance() = default;
TLiveDominance::~TLiveDominance() = default;

void TLiveDominance::Start(const TEditor &editor, std::vector<TFeedbackLoop> loops, bool atStart) {
  scores_ = std::make_unique<TLoopScores>(editor, std::move(loops));
  scores_->Start();
  ticks_ = 0;
  lastDominant_ = -1;
  // Mid-run, the first tick's scores take the model to have stood still before it.
  firstTrusted_ = atStart ? 1 : 2;
}

void TLiveDominance::Stop() {
  scores_.reset();
  ticks_ = 0;
}

void TLiveDominance::Tick() {
  if (!scores_)
    return;
  scores_->Tick();
  ++ticks_;
  if (ticks_ < firstTrusted_)
    return;
  if (const int dominant = scores_->Dominant(); dominant >= 0)
    lastDominant_ = dominant;
}

std::optional<int> TLiveDominance::Dominant() const {
  if (!scores_ || ticks_ < firstTrusted_)
    return std::nullopt;
  return scores_->Dominant();
}

bool TLiveDominance::Still() const {
  return scores_ && ticks_ >= firstTrusted_ && !scores_->AnyScore();
}

} // namespace causim
