// The feedback loops' scores recorded beside the live run of the results, while anyone asks
// for them (the "Dominância" chart, the loops panel): nothing is found or scored otherwise.
// Every start of the animation finds the model's loops anew, since the model may have been
// edited since; every tick appends the loops' relative scores to the run's own record of
// them, which a kept run keeps.
#pragma once

#include "editor/LoopScores.h"
#include "platform/Color.h"
#include "platform/Extended.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace causim {

class TEditor;
class TRecordedRun;

// The colour of the loop at `index` in the list: a few that stay apart on white and for
// most colour-blind readers, in turn.
TColor LoopColor(std::size_t index);

class TLoopScoreRecorder {
public:
  // Every Ask is ended by one StopAsking; the scores are kept while any is open.
  void Ask() { ++askers_; }
  void StopAsking();
  bool Asked() const { return askers_ > 0; }

  // The state right after "Animar" (or a restart of the run at tick `tick`): the loops found
  // anew and scored from here. The run's record starts anew when its loops changed.
  void Start(const TEditor &editor, TRecordedRun &run);
  // After a tick: the scores appended to the run's record under the clock's `tick`. False
  // when nothing was recorded: no one asks, or the scores start only now (asked for during
  // the run, or the model changed under them).
  bool Tick(const TEditor &editor, TRecordedRun &run, long long tick);
  // No scores until the next start (a model opened or cleared).
  void Forget();

  // The scores of the last tick, or null.
  const TLoopScores *Scores() const { return scores_ ? &*scores_ : nullptr; }
  // Whether the model has more loops than are scored (the first ones are).
  bool Capped() const { return capped_; }

private:
  void StartRecord(TRecordedRun &run) const;

  int askers_ = 0;
  std::optional<TLoopScores> scores_;
  bool capped_ = false;
  // The model's size at the start: a model changed under the scores is not scored.
  std::size_t variables_ = 0, relationships_ = 0;
  std::vector<Extended> relative_, score_;
};

} // namespace causim
