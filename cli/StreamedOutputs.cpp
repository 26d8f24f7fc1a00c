/*
 * Feeds the CSV, the GIF and the loop scores from a single run of the model. The calls go Open,
 * Animate, then CommitRows and CommitGif. During Animate, CSV rows arrive through the run's row
 * callback, while GIF frames and scores are made in its OnTick hook; both paths share one result,
 * so the first failure of any output stops the run. Rows still buffered when the ticks end are
 * written by CommitRows.
 */
#include "cli/StreamedOutputs.h"

#include "cli/VariantRun.h"
#include "editor/LoopScores.h"
#include "editor/ResultsCsv.h"
#include "platform/UserText.h"

#include <ostream>
#include <utility>

namespace causim {

// --loop-scores: the model's loops scored after every tick, one row each from tick 1.
class TLoopScoresOutput {
public:
  TLoopScoresOutput(const TEditor &editor, std::vector<TFeedbackLoop> loops)
      : scores_(editor, std::move(loops)) {}
  TResult Open(const std::string &path, std::ostream &out) {
    TResult opened = sink_.Open(path, "--loop-scores", out);
    // The header waits in the buffer and goes out with the first flush, or at Commit after a short
    // run.
    if (opened.Ok())
      rows_ = LoopScoresHeader(scores_.Loops());
    return opened;
  }
  // The first failed write, if any.
  TResult Tick(long long tick) {
    if (tick == 0) {
      scores_.Start();
      return TResult::Success();
    }
    scores_.Tick();
    AppendLoopScoresRow(rows_, tick, scores_.Relative());
    // Success here means only that the row is buffered; a write failure shows at a flush or at
    // Commit.
    if (rows_.size() < kFlushBytes)
      return TResult::Success();
    sink_.Write(rows_);
    rows_.clear();
    return sink_.Written();
  }
  TResult Commit() {
    sink_.Write(rows_);
    rows_.clear();
    return sink_.Commit();
  }

private:
  static constexpr std::size_t kFlushBytes = 65536;
  TLoopScores scores_;
  TOutputSink sink_;
  std::string rows_;
};

TStreamedOutputs::TStreamedOutputs(const THeadlessOptions &options, TVariantRun &run)
    : options_(options), run_(run) {}

// Defined here, where TLoopScoresOutput is complete, as the unique_ptr needs that to delete it.
TStreamedOutputs::~TStreamedOutputs() = default;

TResult TStreamedOutputs::Open(std::vector<TFeedbackLoop> loops, std::ostream &out) {
  const THeadlessOptions &o = options_;
  if (o.CsvPath)
    if (TResult opened = csv_.emplace().Open(*o.CsvPath, "--csv", out); !opened.Ok())
      return opened;
  if (o.GifPath) {
    if (TResult opened = gifFile_.emplace().Open(*o.GifPath, "--gif", out); !opened.Ok())
      return opened;
    // The function holds `this` and writes through gifFile_, so the sink is opened before the GIF
    // and is declared ahead of it, to be destroyed after it.
    const TAnimationGif::TWrite write = [this](std::string_view bytes) {
      gifFile_->Write(bytes);
      return gifFile_->Written();
    };
    if (TResult opened = gif_.emplace(run_.Editor()).Open(write, *o.GifPath); !opened.Ok())
      return opened;
  }
  if (o.LoopScoresPath) {
    loopScores_ = std::make_unique<TLoopScoresOutput>(run_.Editor(), std::move(loops));
    if (TResult opened = loopScores_->Open(*o.LoopScoresPath, out); !opened.Ok())
      return opened;
  }
  return TResult::Success();
}

TResult TStreamedOutputs::Animate() {
  TResult failed;
  const auto fail = [&](const TResult &written) {
    if (failed.Ok())
      failed = written;
    run_.Stop();
  };
  if (gif_ || loopScores_) {
    TGifFrameClock clock(run_.Editor().Run.Interval(), options_.GifEvery);
    // The lambda is mutable because it advances its own copy of the clock, one step per frame.
    // With GifEvery 5, frames fall on ticks 0, 5 and 10. After a GIF failure the scores of the
    // same tick are skipped too.
    run_.OnTick = [&, clock](long long tick) mutable {
      if (gif_ && failed.Ok() && tick % options_.GifEvery == 0)
        if (TResult added = gif_->AddFrame(clock.Next()); !added.Ok())
          fail(added);
      if (loopScores_ && failed.Ok())
        if (TResult scored = loopScores_->Tick(tick); !scored.Ok())
          fail(scored);
    };
  }
  if (csv_)
    rows_ = run_.Header("");
  // Emptying rows_ after each write keeps a row from going out twice. The answer is false after a
  // failure of any output, not just the CSV's.
  run_.Animate("", csv_ ? &rows_ : nullptr, [&] {
    if (!csv_->Write(rows_))
      fail(csv_->Written());
    rows_.clear();
    return failed.Ok();
  });
  // The hook refers to locals of this method, so it must not outlive the call.
  run_.OnTick = nullptr;
  return failed;
}

TResult TStreamedOutputs::CommitRows() {
  if (csv_) {
    csv_->Write(rows_);
    rows_.clear();
    if (TResult committed = csv_->Commit(); !committed.Ok())
      return committed;
  }
  if (loopScores_)
    if (TResult committed = loopScores_->Commit(); !committed.Ok())
      return committed;
  return TResult::Success();
}

TResult TStreamedOutputs::CommitGif(std::ostream &err) {
  if (!gif_)
    return TResult::Success();
  // The GIF is finished before its sink is committed, so bytes it still hands on come before the
  // file is put in place.
  TResult written = gif_->Commit();
  if (written.Ok())
    written = gifFile_->Commit();
  if (written.Ok() && !gif_->Exact())
    err << "causim: "
        << Fill(Tr("HeadlessRun", "%1: mais de 255 cores; as demais ficaram com a cor mais "
                                  "próxima"),
                {*options_.GifPath})
        << "\n";
  return written;
}

} // namespace causim
