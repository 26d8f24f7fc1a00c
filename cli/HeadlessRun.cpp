// The headless run: the same TEditor, surfaces and model file code as the window, driven
// from the command line; a sweep runs many variants of the model on a pool of threads.
#include "cli/HeadlessRun.h"

#include "cli/ExitStatus.h"
#include "cli/HeadlessOptions.h"
#include "cli/OptionTable.h"
#include "cli/OutputSink.h"
#include "cli/QtApplication.h"
#include "cli/StreamedOutputs.h"
#include "cli/SweepRun.h"
#include "cli/VariantRun.h"
#include "editor/FeedbackLoops.h"
#include "editor/InsightMakerExport.h"
#include "editor/LineSource.h"
#include "editor/LoopStructure.h"
#include "editor/LoopsCsv.h"
#include "editor/ModelFileIO.h"
#include "platform/FontEngine.h"
#include "platform/OutputFile.h"
#include "platform/UserText.h"
#include "translations/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <unistd.h>
#include <utility>
#include <vector>

namespace causim {

namespace {

// Whether the arguments ask for the results chart, before they are parsed (an application
// made for the translation must then be the GUI one).
bool AsksForTheChart(const std::vector<std::string> &args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string &a) { return a.rfind("--graph-svg", 0) == 0; });
}

// Every file the run writes, named by its option; "-" (standard output) is none.
std::vector<std::pair<std::string, std::string>> OutputFiles(const THeadlessOptions &o) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const TOptionSpec *output : OutputOptions())
    if (const auto &path = o.*output->Output; path && !IsStandardOutput(*path))
      files.emplace_back(output->Dashed(), *path);
  return files;
}

// Checked before the run, so that no ticks are spent for outputs that would be refused: an
// output that is the model itself, or another output of the run, would destroy what the
// run reads or writes (compared by what the paths name on disk, not by their text); and
// what may not be replaced is left alone. A character device is written into.
TResult OutputsMayBeWritten(const THeadlessOptions &o) {
  // The identity's reason, "\"PATH\": why", said of what was to be done with the file.
  const auto unknown = [](TResult result, const std::string &what) {
    result.Reason = Fill(what, {result.Reason});
    return result;
  };
  const auto clash = [](std::string reason) {
    return TResult::Failure(TResultKind::BadInput, std::move(reason));
  };
  const TResultOf<TFileIdentity> model = IdentifyFile(o.ModelPath);
  if (!model.Ok())
    return unknown(model.Status(), Tr("HeadlessRun", "Não foi possível abrir %1"));
  const auto files = OutputFiles(o);
  std::vector<TFileIdentity> seen;
  for (const auto &[option, path] : files) {
    const TResultOf<TFileIdentity> found = IdentifyFile(path);
    if (!found.Ok())
      return unknown(found.Status(), Tr("HeadlessRun", "Não foi possível gravar %1"));
    const TFileIdentity &id = *found;
    if (TResult replaceable = MayReplace(path, TDevices::WriteIntoWithPipes); !replaceable.Ok())
      return replaceable;
    if (id == *model)
      return clash(Fill(Tr("HeadlessRun", "%1 \"%2\" é o próprio modelo lido"), {option, path}));
    // Outputs into one device (two discarded into /dev/null) do not destroy each other.
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == id && !id.CharacterDevice)
        return clash(Fill(Tr("HeadlessRun", "%1 \"%2\" é o mesmo arquivo que %3 \"%4\""),
                          {option, path, files[i].first, files[i].second}));
    seen.push_back(id);
  }
  return TResult::Success();
}

// The loops of the model as read and changed by --set, before the run (which does not
// change them), found once for --loops and --loop-scores. Past the cap the outputs hold the
// first loops and a message says so, once.
struct TModelLoops {
  TLoopStructure Structure;
  TLoopList List;
};
TModelLoops FindModelLoops(const TEditor &editor, std::ostream &err) {
  TModelLoops loops{TakeLoopStructure(editor), {}};
  loops.List = FindFeedbackLoops(loops.Structure);
  if (loops.List.Capped)
    err << "causim: " << CappedLoopsText() << "\n";
  return loops;
}

// Every output after the run is tried; each that fails is told, the first decides the
// exit status.
class TOutcome {
public:
  explicit TOutcome(std::ostream &err) : err_(err) {}
  void Tell(const TResult &written) {
    if (written.Ok())
      return;
    const int status = Report(err_, written);
    if (status_ == kExitSuccess)
      status_ = status;
  }
  int Status() const { return status_; }

private:
  std::ostream &err_;
  int status_ = kExitSuccess;
};

// The model read, the outputs checked and the --set values applied, with the run's method.
TResult PrepareRun(const THeadlessOptions &o, TVariantRun &run) {
  if (TResult read = run.Editor().OpenFile(o.ModelPath); !read.Ok())
    return read;
  if (TResult writable = OutputsMayBeWritten(o); !writable.Ok())
    return writable;
  if (TResult applied = run.Apply(o.Sets, {}, {}); !applied.Ok())
    return applied;
  if (o.Method)
    run.Editor().Run.SetMethod(*o.Method);
  return TResult::Success();
}

// Before the run: the model as the run starts it for another tool to run alike, then the
// loops (whose failure ends the run unstarted). The export is told after the run.
TResult WriteBeforeRun(const THeadlessOptions &o, TVariantRun &run, std::ostream &out,
                       std::ostream &err, TResult &exported, std::vector<TFeedbackLoop> &loops) {
  if (o.InsightMakerPath)
    exported = WriteOutput(*o.InsightMakerPath, "--export-insightmaker",
                           InsightMakerModel(run.Editor(), o.Ticks), out);
  if (!o.LoopsPath && !o.LoopScoresPath)
    return TResult::Success();
  TModelLoops found = FindModelLoops(run.Editor(), err);
  if (o.LoopsPath)
    if (TResult written =
            WriteOutput(*o.LoopsPath, "--loops", LoopsCsv(found.Structure, found.List), out);
        !written.Ok())
      return written;
  loops = std::move(found.List.Loops);
  return TResult::Success();
}

int RunOnce(const THeadlessOptions &o, std::ostream &out, std::ostream &err) {
  TVariantRun run(o, TPictures::Drawn);
  if (TResult ready = PrepareRun(o, run); !ready.Ok())
    return Report(err, ready);
  TResult exported;
  std::vector<TFeedbackLoop> loops;
  if (TResult written = WriteBeforeRun(o, run, out, err, exported, loops); !written.Ok())
    return Report(err, written);

  TStreamedOutputs streamed(o, run);
  if (TResult opened = streamed.Open(std::move(loops), out); !opened.Ok())
    return Report(err, opened);
  TOutcome outcome(err);
  if (TResult failed = streamed.Animate(); !failed.Ok()) {
    // The outputs not yet committed leave their files as they were.
    outcome.Tell(failed);
    outcome.Tell(exported);
    return outcome.Status();
  }
  if (TResult committed = streamed.CommitRows(); !committed.Ok())
    return Report(err, committed);
  outcome.Tell(streamed.CommitGif(err));
  outcome.Tell(exported);
  for (const TOptionSpec *output : OutputOptions())
    if (output->Final && o.*output->Output)
      outcome.Tell(output->Final(run, *(o.*output->Output), output->Dashed().c_str(), out));
  return outcome.Status();
}

// The model is read once, as far as its reader goes (a file refused at its first line is
// not read on); its lines are read again from memory by every variant's editor.
int RunSweepCommand(const THeadlessOptions &o, std::ostream &out, std::ostream &err,
                    bool progressToErr) {
  std::string model;
  // Every name, field and both ends of every range are checked before any variant runs.
  TVariantRun probe(o, TPictures::None);
  TModelFileLines file;
  if (TResult opened = file.Open(o.ModelPath); !opened.Ok())
    return Report(err, opened);
  TKeepingLines keeping(file, model);
  TResult read = probe.Editor().ReadModel(keeping);
  read.File = o.ModelPath;
  // A disk that failed part-way explains a short read better than the line it cut.
  if (TResult disk = file.ReadWell(); !disk.Ok())
    return Report(err, disk);
  if (!read.Ok())
    return Report(err, read);
  if (TResult writable = OutputsMayBeWritten(o); !writable.Ok())
    return Report(err, writable);
  std::vector<double> from, to;
  for (const TSweep &s : o.Sweeps) {
    from.push_back(s.From);
    to.push_back(s.To);
  }
  TResult applied = probe.Apply(o.Sets, o.Sweeps, from);
  if (applied.Ok())
    applied = probe.Apply({}, o.Sweeps, to);
  if (!applied.Ok())
    return Report(err, applied);

  TOutputSink csv;
  if (TResult opened = csv.Open(*o.CsvPath, "--csv", out); !opened.Ok())
    return Report(err, opened);
  csv.Write(probe.Header(SweepColumns(o.Sweeps)));
  const TResult swept = RunSweep(
      o, model, csv.SpillFolder(),
      [&](const std::string &rows) {
        csv.Write(rows);
        return csv.Written();
      },
      [&](long long done, long long total) {
        if (progressToErr)
          err << "\rcausim: "
              << Fill(Tr("HeadlessRun", "variante %1 de %2"),
                      {std::to_string(done), std::to_string(total)})
              << (done == total ? "\n" : "") << std::flush;
      });
  if (!swept.Ok())
    return Report(err, swept);
  return Report(err, csv.Commit());
}

int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
        bool progressToErr) {
  const TCommandLine line = ParseCommandLine(args);
  switch (line.Command) {
  case TCommand::Help:
  case TCommand::Version:
    out << (line.Command == TCommand::Help ? HelpText() : VersionText());
    return out.flush() ? kExitSuccess : kExitFailure;
  case TCommand::BadUsage:
    return Report(err, line.Problem);
  case TCommand::Run:
    break;
  }
  const THeadlessOptions &o = line.Options;
  // An image written into a terminal would only garble it.
  if (&out == &std::cout && ::isatty(STDOUT_FILENO) == 1)
    for (const TOptionSpec *output : OutputOptions())
      if (output->Image && o.*output->Output && IsStandardOutput(*(o.*output->Output)))
        return Report(
            err, TResult::Failure(TResultKind::BadUsage,
                                  Fill(Tr("HeadlessRun", "%1 - escreveria uma imagem no terminal; "
                                                         "redirecione a saída padrão"),
                                       {output->Dashed()})));
  if (const TResult face = FontEngine::CheckFace(); !face.Ok())
    return Report(err, face);
  return o.Sweeps.empty() ? RunOnce(o, out, err) : RunSweepCommand(o, out, err, progressToErr);
}

} // namespace

bool IsHeadlessRun(const std::vector<std::string> &args) {
  std::vector<std::string> rest = args;
  // A wrong language option is told here, as any wrong option.
  if (TakeLanguageOption(rest).Problem != TLanguageOption::TProblem::None)
    return true;
  return std::any_of(rest.begin(), rest.end(),
                     [](const std::string &a) { return a.rfind("--", 0) == 0 || a == "-h"; });
}

int RunHeadless(const std::vector<std::string> &given, std::ostream &out, std::ostream &err,
                bool progressToErr) {
  std::vector<std::string> args = given;
  const TLanguageOption language = TakeLanguageOption(args);
  // Portuguese is the language of the texts themselves.
  std::unique_ptr<QCoreApplication> application;
  std::optional<TLanguageTranslator> translator;
  if (language.Chosen() == TLanguage::English) {
    application = ApplicationIfNone(AsksForTheChart(args));
    translator.emplace(TLanguage::English, QStringLiteral("causim"));
  }
  if (language.Problem != TLanguageOption::TProblem::None)
    return Report(err, TResult::Failure(TResultKind::BadUsage, language.ErrorText().toStdString()));
  // What is left is a fault of the program (or the memory ran out): told as such.
  try {
    return Run(args, out, err, progressToErr);
  } catch (const std::exception &e) {
    return Report(err, TResult::Failure(TResultKind::Unexpected, e.what()));
  } catch (...) {
    return Report(err,
                  TResult::Failure(TResultKind::Unexpected, Tr("HeadlessRun", "falha inesperada")));
  }
}

} // namespace causim
