// The outputs of a single headless run written as it goes: the CSV rows, the GIF frames
// and the loop scores, each into its own output (a file or standard output).
#pragma once

#include "cli/HeadlessOptions.h"
#include "cli/OutputSink.h"
#include "editor/FeedbackLoops.h"
#include "image/AnimationGif.h"
#include "platform/Result.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

namespace causim {

class TVariantRun;
class TLoopScoresOutput;

class TStreamedOutputs {
public:
  TStreamedOutputs(const THeadlessOptions &options, TVariantRun &run);
  TStreamedOutputs(const TStreamedOutputs &) = delete;
  TStreamedOutputs &operator=(const TStreamedOutputs &) = delete;
  ~TStreamedOutputs();

  // Starts each output asked for, in the order --csv, --gif, --loop-scores (which scores
  // `loops`); the first that cannot be started.
  TResult Open(std::vector<TFeedbackLoop> loops, std::ostream &out);
  // Runs the ticks and feeds every output. The first write that fails ends the run there
  // and is the answer: no tick is spent for an output that cannot be written.
  TResult Animate();
  // Puts the rows of the CSV and of the loop scores in place; the first that cannot be.
  TResult CommitRows();
  // Puts the GIF in place, and tells on `err` when it had to bring colours together.
  TResult CommitGif(std::ostream &err);

private:
  const THeadlessOptions &options_;
  TVariantRun &run_;
  std::optional<TOutputSink> csv_;
  std::optional<TOutputSink> gifFile_;
  std::optional<TAnimationGif> gif_;
  std::unique_ptr<TLoopScoresOutput> loopScores_;
  std::string rows_; // CSV rows not yet handed on
};

} // namespace causim
