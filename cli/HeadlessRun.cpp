// The headless run: the same TEditor, surfaces and model file code as the window, driven
// from the command line; a sweep runs many variants of the model on a pool of threads.
#include "cli/HeadlessRun.h"

#include "cli/HeadlessOptions.h"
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
#include <memory>
#include <optional>
#include <ostream>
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

constexpr int kExitBadInput = 2;
constexpr int kExitFailure = 1;
// The results chart of --graph-svg, the size of the results window's chart.
constexpr QSize kGraphSvgSize(800, 500);

// Every file the run writes, named by its option; "-" (standard output) is none.
std::vector<std::pair<const char *, std::string>> OutputFiles(const THeadlessOptions &o) {
  std::vector<std::pair<const char *, std::string>> files;
  if (o.CsvPath && *o.CsvPath != "-")
    files.emplace_back("--csv", *o.CsvPath);
  if (o.GraphPngPath)
    files.emplace_back("--png", *o.GraphPngPath);
  if (o.ModelPngPath)
    files.emplace_back("--model-png", *o.ModelPngPath);
  if (o.ModelSvgPath)
    files.emplace_back("--model-svg", *o.ModelSvgPath);
  if (o.GraphSvgPath)
    files.emplace_back("--graph-svg", *o.GraphSvgPath);
  if (o.GifPath)
    files.emplace_back("--gif", *o.GifPath);
  if (o.SavePath)
    files.emplace_back("--save", *o.SavePath);
  if (o.LoopsPath && *o.LoopsPath != "-")
    files.emplace_back("--loops", *o.LoopsPath);
  if (o.LoopScoresPath && *o.LoopScoresPath != "-")
    files.emplace_back("--loop-scores", *o.LoopScoresPath);
  if (o.InsightMakerPath)
    files.emplace_back("--export-insightmaker", *o.InsightMakerPath);
  return files;
}

// Checked before the run, so that no ticks are spent for outputs that would be refused: an
// output that is the model itself, or another output of the run, would destroy what the
// run reads or writes (compared by what the paths name on disk, not by their text); and
// what may not be replaced is left alone. A character device is written into.
bool OutputsMayBeWritten(const THeadlessOptions &o, std::string &error) {
  TFileIdentity model;
  if (!IdentifyFile(o.ModelPath, model, error)) {
    error = Fill(Tr("HeadlessRun", "Não foi possível abrir %1"), {error});
    return false;
  }
  const auto files = OutputFiles(o);
  std::vector<TFileIdentity> seen;
  for (const auto &[option, path] : files) {
    TFileIdentity id;
    if (!IdentifyFile(path, id, error)) {
      error = Fill(Tr("HeadlessRun", "Não foi possível gravar %1"), {error});
      return false;
    }
    if (!MayReplace(path, error))
      return false;
    if (id == model) {
      error = Fill(Tr("HeadlessRun", "%1 \"%2\" é o próprio modelo lido"), {option, path});
      return false;
    }
    // Outputs into one device (two discarded into /dev/null) do not destroy each other.
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == id && !id.CharacterDevice) {
        error = Fill(Tr("HeadlessRun", "%1 \"%2\" é o mesmo arquivo que %3 \"%4\""),
                     {option, path, files[i].first, files[i].second});
        return false;
      }
    seen.push_back(id);
  }
  return true;
}

// A CSV goes to standard output as it is made, or to an atomic output file in pieces.
class TCsvSink {
public:
  // False with the reason when the file cannot be started.
  bool Open(const std::string &path, std::ostream &out, std::string &error) {
    if (path == "-") {
      out_ = &out;
      return true;
    }
    return file_.Open(path, error);
  }
  void Write(const std::string &bytes) {
    if (out_)
      *out_ << bytes;
    else
      file_.Write(bytes);
  }
  // Where a sweep's rows wait for their turn: beside the file they go to, or in the
  // temporary folder for standard output or a device.
  std::string SpillFolder() const {
    if (!out_ && !file_.WritesIntoDevice())
      return file_.TargetFolder();
    const char *temporary = std::getenv("TMPDIR");
    return temporary && *temporary == '/' ? temporary : "/tmp";
  }
  bool Commit(std::string &error) {
    if (!out_)
      return file_.Commit(error);
    if (out_->flush())
      return true;
    error = Tr("HeadlessRun", "não foi possível gravar o CSV na saída padrão");
    return false;
  }

private:
  std::ostream *out_ = nullptr;
  TOutputFile file_;
};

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

bool WriteLoops(const TModelLoops &loops, const std::string &path, std::ostream &out,
                std::string &error) {
  TCsvSink csv;
  if (!csv.Open(path, out, error))
    return false;
  csv.Write(LoopsCsv(loops.Structure, loops.List));
  return csv.Commit(error);
}

// --loop-scores: the model's loops scored after every tick, one row each from tick 1.
class TLoopScoresOutput {
public:
  TLoopScoresOutput(const TEditor &editor, std::vector<TFeedbackLoop> loops)
      : scores_(editor, std::move(loops)) {}
  bool Open(const std::string &path, std::ostream &out, std::string &error) {
    if (!sink_.Open(path, out, error))
      return false;
    rows_ = LoopScoresHeader(scores_.Loops());
    return true;
  }
  void Tick(long long tick) {
    if (tick == 0) {
      scores_.Start();
      return;
    }
    scores_.Tick();
    AppendLoopScoresRow(rows_, tick, scores_.Relative());
    if (rows_.size() >= kFlushBytes) {
      sink_.Write(rows_);
      rows_.clear();
    }
  }
  bool Commit(std::string &error) {
    sink_.Write(rows_);
    rows_.clear();
    return sink_.Commit(error);
  }

private:
  static constexpr std::size_t kFlushBytes = 65536;
  TLoopScores scores_;
  TCsvSink sink_;
  std::string rows_;
};

int Fail(std::ostream &err, const std::string &error) {
  err << "causim: " << error << "\n";
  return kExitBadInput;
}

// A bad line is named after its file, as compilers do; the system's reasons name the file.
int Fail(std::ostream &err, const TModelFileResult &read, const std::string &path) {
  if (read.Line == 0)
    return Fail(err, read.Message());
  err << path << ": " << read.Message() << "\n";
  return kExitBadInput;
}

int RunOnce(const THeadlessOptions &o, std::ostream &out, std::ostream &err) {
  std::string error;
  TVariantRun run(o, TPictures::Drawn);
  const TModelFileResult read = run.Editor().OpenFile(o.ModelPath);
  if (!read.Ok())
    return Fail(err, read, o.ModelPath);
  if (!OutputsMayBeWritten(o, error))
    return Fail(err, error);
  if (!run.Apply(o.Sets, {}, {}, error))
    return Fail(err, error);
  // The model as the run starts it, with the run's method, for another tool to run alike.
  if (o.Method)
    run.Editor().Run.SetMethod(*o.Method);
  std::string exportError;
  const bool exported = !o.InsightMakerPath ||
                        WriteFileAtomically(*o.InsightMakerPath,
                                            InsightMakerModel(run.Editor(), o.Ticks), exportError);

  std::optional<TModelLoops> loops;
  if (o.LoopsPath || o.LoopScoresPath)
    loops = FindModelLoops(run.Editor(), err);
  if (o.LoopsPath && !WriteLoops(*loops, *o.LoopsPath, out, error))
    return Fail(err, error);

  std::optional<TCsvSink> csv;
  if (o.CsvPath && !csv.emplace().Open(*o.CsvPath, out, error))
    return Fail(err, error);
  std::optional<TAnimationGif> gif;
  if (o.GifPath && !gif.emplace(run.Editor()).Open(*o.GifPath, error))
    return Fail(err, error);
  std::optional<TLoopScoresOutput> loopScores;
  if (o.LoopScoresPath && !loopScores.emplace(run.Editor(), std::move(loops->List.Loops))
                               .Open(*o.LoopScoresPath, out, error))
    return Fail(err, error);
  bool gifOk = true;
  std::string gifError;
  if (gif || loopScores) {
    const int delay = gif ? GifFrameDelay(run.Editor().Run.Interval()) : 0;
    run.OnTick = [&, delay](long long tick) {
      if (gif && gifOk && tick % o.GifEvery == 0)
        gifOk = gif->AddFrame(delay, gifError);
      if (loopScores)
        loopScores->Tick(tick);
    };
  }

  std::string rows;
  if (csv)
    rows = run.Header("");
  run.Animate("", csv ? &rows : nullptr, [&] {
    csv->Write(rows);
    rows.clear();
  });
  if (csv) {
    csv->Write(rows);
    if (!csv->Commit(error))
      return Fail(err, error);
  }
  if (loopScores && !loopScores->Commit(error))
    return Fail(err, error);

  bool ok = true;
  auto report = [&](bool written) {
    if (!written) {
      err << "causim: " << error << "\n";
      ok = false;
    }
  };
  if (gif) {
    if (gifOk) {
      gifOk = gif->Commit(gifError);
    } else {
      gif->Abort();
    }
    error = gifError;
    report(gifOk);
    if (gifOk && !gif->Exact())
      err << "causim: "
          << Fill(Tr("HeadlessRun", "%1: mais de 255 cores; as demais ficaram com a cor mais "
                                    "próxima"),
                  {*o.GifPath})
          << "\n";
  }
  error = exportError;
  report(exported);
  if (o.GraphPngPath)
    report(SaveSurfacePng(run.Graph(), *o.GraphPngPath, error));
  if (o.ModelPngPath)
    report(SaveSurfacePng(run.Area(), *o.ModelPngPath, error));
  if (o.ModelSvgPath)
    report(WriteFileAtomically(
        *o.ModelSvgPath, ModelSvg(run.Editor(), run.Area().Width(), run.Area().Height()), error));
  if (o.GraphSvgPath) {
    const auto fonts = ApplicationIfNone(true);
    // A file: the same texts in every language.
    const QByteArray svg =
        ResultsChartSvg(run.Editor().Results, kGraphSvgSize,
                        FileChartTexts(QString::fromStdString(run.Editor().Run.TimeUnit()),
                                       QStringLiteral("Execução")));
    report(WriteFileAtomically(*o.GraphSvgPath,
                               std::string_view(svg.constData(), std::size_t(svg.size())), error));
  }
  if (o.SavePath) {
    const TModelFileResult saved = run.Editor().SaveFile(*o.SavePath);
    error = saved.Message();
    report(saved.Ok());
  }
  return ok ? 0 : kExitBadInput;
}

// The model is read once, as far as its reader goes (a file refused at its first line is
// not read on); its lines are read again from memory by every variant's editor.
int RunSweepCommand(const THeadlessOptions &o, std::ostream &out, std::ostream &err,
                    bool progressToErr) {
  std::string error;
  std::string model;
  // Every name, field and both ends of every range are checked before any variant runs.
  TVariantRun probe(o, TPictures::None);
  TModelFileLines file;
  if (!file.Open(o.ModelPath, error))
    return Fail(err, error);
  TKeepingLines keeping(file, model);
  const TModelFileResult read = probe.Editor().ReadModel(keeping);
  // A disk that failed part-way explains a short read better than the line it cut.
  if (!file.ReadWell(error))
    return Fail(err, error);
  if (!read.Ok())
    return Fail(err, read, o.ModelPath);
  if (!OutputsMayBeWritten(o, error))
    return Fail(err, error);
  std::vector<double> from, to;
  for (const TSweep &s : o.Sweeps) {
    from.push_back(s.From);
    to.push_back(s.To);
  }
  if (!probe.Apply(o.Sets, o.Sweeps, from, error) || !probe.Apply({}, o.Sweeps, to, error))
    return Fail(err, error);

  TCsvSink csv;
  if (!csv.Open(*o.CsvPath, out, error))
    return Fail(err, error);
  csv.Write(probe.Header(SweepColumns(o.Sweeps)));
  RunSweep(
      o, model, csv.SpillFolder(), [&](const std::string &rows) { csv.Write(rows); },
      [&](long long done, long long total) {
        if (progressToErr)
          err << "\rcausim: "
              << Fill(Tr("HeadlessRun", "variante %1 de %2"),
                      {std::to_string(done), std::to_string(total)})
              << (done == total ? "\n" : "") << std::flush;
      });
  if (!csv.Commit(error))
    return Fail(err, error);
  return 0;
}

int Run(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
        bool progressToErr) {
  const TCommandLine line = ParseCommandLine(args);
  switch (line.Command) {
  case TCommand::Help:
  case TCommand::Version:
    out << (line.Command == TCommand::Help ? HelpText() : VersionText());
    return out.flush() ? 0 : kExitFailure;
  case TCommand::BadUsage:
    err << "causim: " << line.Error << "\n" << Tr("CommandLine", kHeadlessUsage);
    return kExitBadInput;
  case TCommand::Run:
    break;
  }
  const THeadlessOptions &o = line.Options;
  if (const std::string problem = FontEngine::FaceProblem(); !problem.empty())
    return Fail(err, problem);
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
  if (language.Problem != TLanguageOption::TProblem::None) {
    err << "causim: " << language.ErrorText().toStdString() << "\n"
        << Tr("CommandLine", kHeadlessUsage);
    return kExitBadInput;
  }
  try {
    return Run(args, out, err, progressToErr);
  } catch (const std::exception &e) {
    err << "causim: " << e.what() << "\n";
  } catch (...) {
    err << "causim: " << Tr("HeadlessRun", "falha inesperada") << "\n";
  }
  return kExitFailure;
}

} // namespace causim
