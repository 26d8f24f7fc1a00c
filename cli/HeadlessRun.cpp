// The headless run: the same TEditor, surfaces and model file code as the window, driven
// from the command line; a sweep runs many variants of the model on a pool of threads.
#include "cli/HeadlessRun.h"

#include "cli/ExitStatus.h"
#include "cli/HeadlessOptions.h"
#include "cli/OutputSink.h"
#include "cli/SweepRun.h"
#include "cli/VariantRun.h"
#include "editor/FeedbackLoops.h"
#include "editor/InsightMakerExport.h"
#include "editor/LineSource.h"
#include "editor/LoopScores.h"
#include "editor/LoopStructure.h"
#include "editor/LoopsCsv.h"
#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "editor/ResultsCsv.h"
#include "image/AnimationGif.h"
#include "image/ResultsChart.h"
#include "image/SurfaceImage.h"
#include "platform/FontEngine.h"
#include "platform/OutputFile.h"
#include "platform/UserText.h"
#include "translations/LanguageChoice.h"

#include <QGuiApplication>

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

// A translation needs an application object to be installed in, and the chart's text needs
// Qt's fonts, which need a GUI application object (`gui`). A run without one makes one for
// the while, display-free.
std::unique_ptr<QCoreApplication> ApplicationIfNone(bool gui) {
  if (QCoreApplication::instance())
    return nullptr;
  static int argc = 1;
  static char name[] = "causim";
  static char *argv[] = {name, nullptr};
  if (!gui)
    return std::make_unique<QCoreApplication>(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Whether the arguments ask for the results chart, before they are parsed (an application
// made for the translation must then be the GUI one).
bool AsksForTheChart(const std::vector<std::string> &args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string &a) { return a.rfind("--graph-svg", 0) == 0; });
}

// The results chart of --graph-svg, the size of the results window's chart.
constexpr QSize kGraphSvgSize(800, 500);

// Every file the run writes, named by its option; "-" (standard output) is none.
std::vector<std::pair<const char *, std::string>> OutputFiles(const THeadlessOptions &o) {
  std::vector<std::pair<const char *, std::string>> files;
  for (const auto &[option, path] :
       std::initializer_list<std::pair<const char *, const std::optional<std::string> &>>{
           {"--csv", o.CsvPath},
           {"--png", o.GraphPngPath},
           {"--model-png", o.ModelPngPath},
           {"--model-svg", o.ModelSvgPath},
           {"--graph-svg", o.GraphSvgPath},
           {"--gif", o.GifPath},
           {"--save", o.SavePath},
           {"--loops", o.LoopsPath},
           {"--loop-scores", o.LoopScoresPath},
           {"--export-insightmaker", o.InsightMakerPath}})
    if (path && !IsStandardOutput(*path))
      files.emplace_back(option, *path);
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

// The image as PNG, as SaveSurfacePng writes it, through WriteOutput.
TResult WritePng(const Surface &surface, const std::string &path, const char *option,
                 std::ostream &out) {
  const TResultOf<QByteArray> png = SurfacePngBytes(surface, path);
  if (!png.Ok())
    return png.Status();
  return WriteOutput(path, option, std::string_view(png->constData(), std::size_t(png->size())),
                     out);
}

// The model file, as TEditor::SaveFile writes it, through WriteOutput.
TResult WriteModel(TEditor &editor, const std::string &path, std::ostream &out) {
  std::vector<std::string> lines;
  editor.WriteLines(lines);
  return WriteOutput(path, "--save", ModelFileBytes(lines), out);
}

// --loop-scores: the model's loops scored after every tick, one row each from tick 1.
class TLoopScoresOutput {
public:
  TLoopScoresOutput(const TEditor &editor, std::vector<TFeedbackLoop> loops)
      : scores_(editor, std::move(loops)) {}
  TResult Open(const std::string &path, std::ostream &out) {
    TResult opened = sink_.Open(path, "--loop-scores", out);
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

int RunOnce(const THeadlessOptions &o, std::ostream &out, std::ostream &err) {
  TVariantRun run(o, TPictures::Drawn);
  if (TResult read = run.Editor().OpenFile(o.ModelPath); !read.Ok())
    return Report(err, read);
  if (TResult writable = OutputsMayBeWritten(o); !writable.Ok())
    return Report(err, writable);
  if (TResult applied = run.Apply(o.Sets, {}, {}); !applied.Ok())
    return Report(err, applied);
  // The model as the run starts it, with the run's method, for another tool to run alike.
  if (o.Method)
    run.Editor().Run.SetMethod(*o.Method);
  const TResult exported = o.InsightMakerPath
                               ? WriteOutput(*o.InsightMakerPath, "--export-insightmaker",
                                             InsightMakerModel(run.Editor(), o.Ticks), out)
                               : TResult::Success();

  std::optional<TModelLoops> loops;
  if (o.LoopsPath || o.LoopScoresPath)
    loops = FindModelLoops(run.Editor(), err);
  if (o.LoopsPath)
    if (TResult written =
            WriteOutput(*o.LoopsPath, "--loops", LoopsCsv(loops->Structure, loops->List), out);
        !written.Ok())
      return Report(err, written);

  std::optional<TOutputSink> csv;
  if (o.CsvPath)
    if (TResult opened = csv.emplace().Open(*o.CsvPath, "--csv", out); !opened.Ok())
      return Report(err, opened);
  std::optional<TOutputSink> gifFile;
  std::optional<TAnimationGif> gif;
  if (o.GifPath) {
    if (TResult opened = gifFile.emplace().Open(*o.GifPath, "--gif", out); !opened.Ok())
      return Report(err, opened);
    const TAnimationGif::TWrite write = [&](std::string_view bytes) {
      gifFile->Write(bytes);
      return gifFile->Written();
    };
    if (TResult opened = gif.emplace(run.Editor()).Open(write, *o.GifPath); !opened.Ok())
      return Report(err, opened);
  }
  std::optional<TLoopScoresOutput> loopScores;
  if (o.LoopScoresPath)
    if (TResult opened = loopScores.emplace(run.Editor(), std::move(loops->List.Loops))
                             .Open(*o.LoopScoresPath, out);
        !opened.Ok())
      return Report(err, opened);

  // Every output after the run is tried; each that fails is told, the first decides.
  int status = kExitSuccess;
  auto report = [&](const TResult &written) {
    if (!written.Ok() && status == kExitSuccess)
      status = Report(err, written);
    else if (!written.Ok())
      Report(err, written);
  };
  // The first write that fails during the run ends it: no tick is spent for an output that
  // cannot be written, and the outputs of the end of the run are not made of a part of it.
  TResult failed;
  const auto fail = [&](const TResult &written) {
    if (failed.Ok())
      failed = written;
    run.Stop();
  };
  if (gif || loopScores) {
    TGifFrameClock clock(run.Editor().Run.Interval(), o.GifEvery);
    run.OnTick = [&, clock](long long tick) mutable {
      if (gif && failed.Ok() && tick % o.GifEvery == 0)
        if (TResult added = gif->AddFrame(clock.Next()); !added.Ok())
          fail(added);
      if (loopScores && failed.Ok())
        if (TResult scored = loopScores->Tick(tick); !scored.Ok())
          fail(scored);
    };
  }

  std::string rows;
  if (csv)
    rows = run.Header("");
  run.Animate("", csv ? &rows : nullptr, [&] {
    if (!csv->Write(rows))
      fail(csv->Written());
    rows.clear();
    return failed.Ok();
  });
  if (!failed.Ok()) {
    // The outputs not yet committed leave their files as they were.
    report(failed);
    report(exported);
    return status;
  }
  if (csv) {
    csv->Write(rows);
    if (TResult committed = csv->Commit(); !committed.Ok())
      return Report(err, committed);
  }
  if (loopScores)
    if (TResult committed = loopScores->Commit(); !committed.Ok())
      return Report(err, committed);

  if (gif) {
    TResult gifWritten = gif->Commit();
    if (gifWritten.Ok())
      gifWritten = gifFile->Commit();
    report(gifWritten);
    if (gifWritten.Ok() && !gif->Exact())
      err << "causim: "
          << Fill(Tr("HeadlessRun", "%1: mais de 255 cores; as demais ficaram com a cor mais "
                                    "próxima"),
                  {*o.GifPath})
          << "\n";
  }
  report(exported);
  if (o.GraphPngPath)
    report(WritePng(run.Graph(), *o.GraphPngPath, "--png", out));
  if (o.ModelPngPath)
    report(WritePng(run.Area(), *o.ModelPngPath, "--model-png", out));
  if (o.ModelSvgPath)
    report(WriteOutput(*o.ModelSvgPath, "--model-svg",
                       ModelSvg(run.Editor(), run.Area().Width(), run.Area().Height()), out));
  if (o.GraphSvgPath) {
    const auto fonts = ApplicationIfNone(true);
    // A file: the same texts in every language.
    const QByteArray svg =
        ResultsChartSvg(run.Editor().Results, kGraphSvgSize,
                        FileChartTexts(QString::fromStdString(run.Editor().Run.TimeUnit()),
                                       QStringLiteral("Execução")));
    report(WriteOutput(*o.GraphSvgPath, "--graph-svg",
                       std::string_view(svg.constData(), std::size_t(svg.size())), out));
  }
  if (o.SavePath)
    report(WriteModel(run.Editor(), *o.SavePath, out));
  return status;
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
    for (const auto &[option, path] :
         {std::pair{"--png", o.GraphPngPath}, std::pair{"--model-png", o.ModelPngPath},
          std::pair{"--gif", o.GifPath}})
      if (path && IsStandardOutput(*path))
        return Report(
            err, TResult::Failure(TResultKind::BadUsage,
                                  Fill(Tr("HeadlessRun", "%1 - escreveria uma imagem no terminal; "
                                                         "redirecione a saída padrão"),
                                       {option})));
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
