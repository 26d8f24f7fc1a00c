// The scores of the loops while a window follows a running animation: made when someone
// starts looking, fed every tick, dropped when no one looks. A look that begins in the
// middle of a run has no tick before it to compare with, so its first tick is not trusted.
#pragma once

#include "editor/FeedbackLoops.h"

#include <memory>
#include <optional>
#include <vector>

namespace causim {

class TEditor;
class TLoopScores;

class TLiveDominance {
public:
  TLiveDominance();
  ~TLiveDominance();

  // Scores `loops` of `editor` from its present state on. `atStart`: the animation starts
  // now, from a model that stood still.
  void Start(const TEditor &editor, std::vector<TFeedbackLoop> loops, bool atStart);
  void Stop();
  bool Running() const { return scores_ != nullptr; }
  // After every tick of the animation.
  void Tick();
  // The loop that dominates at the last tick (its place in the list) or -1 for none; nothing
  // while no scored tick is known.
  std::optional<int> Dominant() const;
  // Whether no loop's score moved at the last scored tick: nothing along the loops
  // changes, the values standing still or held at their limit. A loop's share is then 0
  // over 0, and which loop dominates is what it was when they last moved.
  bool Still() const;
  // The loop that last dominated since the start of the scores, or -1.
  int LastDominant() const { return lastDominant_; }

private:
  std::unique_ptr<TLoopScores> scores_;
  int ticks_ = 0;
  int firstTrusted_ = 1;
  int lastDominant_ = -1;
};

} // namespace causim
