// The headless run: the same TEditor, surfaces and model file code as the window, driven
// from the command line.
#include "cli/HeadlessRun.h"

#include "cli/HeadlessOptions.h"
#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "editor/ResultsCsv.h"
#include "editor/uEditor.h"
#include "image/ResultsChart.h"
#include "image/SurfaceImage.h"
#include "platform/FontEngine.h"
#include "platform/NumberFormat.h"
#include "platform/OutputFile.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>

namespace causim {

namespace {

constexpr int kExitBadInput = 2;
// The results chart of --graph-svg, the size of the results window's chart.
constexpr QSize kGraphSvgSize(800, 500);

void WriteCsvHeader(std::ostream &csv, const TEditor &editor) {
  csv << "tick";
  for (auto &v : editor.Variables)
    csv << ',' << CsvField(v->Name + ".value") << ',' << CsvField(v->Name + ".level");
  csv << "\r\n";
}

void WriteCsvRow(std::ostream &csv, long long tick, const TEditor &editor) {
  csv << tick;
  for (auto &v : editor.Variables)
    csv << ',' << FormatRealC17(v->Value) << ',' << FormatRealC17(v->Level);
  csv << "\r\n";
}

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
  if (o.SavePath)
    files.emplace_back("--save", *o.SavePath);
  return files;
}

// Checked before the run, so that no ticks are spent for outputs that would be refused: an
// output that is the model itself, or another output of the run, would destroy what the
// run reads or writes (compared by what the paths name on disk, not by their text); and
// what may not be replaced is left alone.
bool OutputsMayBeWritten(const THeadlessOptions &o, std::string &error) {
  TFileIdentity model;
  if (!IdentifyFile(o.ModelPath, model, error)) {
    error = "Não foi possível abrir " + error;
    return false;
  }
  const auto files = OutputFiles(o);
  std::vector<TFileIdentity> seen;
  for (const auto &[option, path] : files) {
    TFileIdentity id;
    if (!IdentifyFile(path, id, error)) {
      error = "Não foi possível gravar " + error;
      return false;
    }
    if (!MayReplace(path, error))
      return false;
    if (id == model) {
      error = std::string(option) + " \"" + path + "\" é o próprio modelo lido";
      return false;
    }
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == id) {
        error = std::string(option) + " \"" + path + "\" é o mesmo arquivo que " + files[i].first +
                " \"" + files[i].second + "\"";
        return false;
      }
    seen.push_back(id);
  }
  return true;
}

// The CSV goes to standard output as it is made, or to an atomic output file in pieces.
class TCsvSink {
public:
  TCsvSink(std::ostream *out, TOutputFile *file) : out_(out), file_(file) {}
  std::ostream &Row() { return buffer_; }
  void EndRow() {
    if (buffer_.tellp() >= 65536)
      Flush();
  }
  void Flush() {
    if (file_)
      file_->Write(buffer_.str());
    else
      *out_ << buffer_.str();
    buffer_.str("");
  }

private:
  std::ostream *out_;
  TOutputFile *file_;
  std::ostringstream buffer_;
};

// The chart's text needs Qt's fonts, and they need a GUI application object: a run without
// one makes a display-free one for the while.
std::unique_ptr<QGuiApplication> FontsForTheChart() {
  if (QCoreApplication::instance())
    return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "causim";
  static char *argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

bool IsHeadlessRun(const std::vector<std::string> &args) {
  return std::find(args.begin(), args.end(), "--simulate") != args.end();
}

int RunHeadless(const std::vector<std::string> &args, std::ostream &out, std::ostream &err) {
  std::string error;
  std::optional<THeadlessOptions> parsed = ParseHeadlessOptions(args, error);
  if (!parsed) {
    err << "causim: " << error << "\n" << kHeadlessUsage;
    return kExitBadInput;
  }
  const THeadlessOptions &o = *parsed;
  if (const std::string problem = FontEngine::FaceProblem(); !problem.empty()) {
    err << "causim: " << problem << "\n";
    return kExitBadInput;
  }

  Surface area(o.AreaWidth, o.AreaHeight);
  Surface graph(o.GraphWidth, o.GraphHeight);
  TPlainEditorHost host; // the environment values a new window starts with
  TEditor editor(host);
  editor.AttachCanvas(&area);
  editor.GraphImage = &graph;
  editor.ResetGraph();

  TModelFileLines file;
  if (!file.Open(o.ModelPath, error) || !OutputsMayBeWritten(o, error)) {
    err << "causim: " << error << "\n";
    return kExitBadInput;
  }
  TReadResult read = editor.ReadModel(file);
  if (!file.ReadWell(error)) {
    err << "causim: " << error << "\n";
    return kExitBadInput;
  }
  if (!read.Ok()) {
    err << o.ModelPath << ": " << read.Message() << "\n";
    return kExitBadInput;
  }
  if (o.Method) {
    editor.SetIntegrationMethod(*o.Method);
    host.SetMethodNumber(MethodFileNumber(*o.Method));
  }

  TOutputFile csvFile;
  std::optional<TCsvSink> csv;
  if (o.CsvPath) {
    if (*o.CsvPath == "-") {
      csv.emplace(&out, nullptr);
    } else {
      if (!csvFile.Open(*o.CsvPath, error)) {
        err << "causim: " << error << "\n";
        return kExitBadInput;
      }
      csv.emplace(nullptr, &csvFile);
    }
  }

  editor.StartAnimation();
  editor.SaveValuesBeforeAnimation();
  editor.Results.RecordStart(editor, 0);
  if (csv) {
    WriteCsvHeader(csv->Row(), editor);
    WriteCsvRow(csv->Row(), 0, editor);
    csv->EndRow();
  }
  for (long long tick = 1; tick <= o.Ticks; ++tick) {
    editor.Step();
    host.ClockTicks = NextClock(host.ClockTicks);
    host.ClockCaption = std::to_string(host.ClockTicks);
    editor.Results.RecordTick(editor, tick);
    if (csv) {
      WriteCsvRow(csv->Row(), tick, editor);
      csv->EndRow();
    }
  }
  editor.StopAnimation();

  if (csv) {
    csv->Flush();
    if (*o.CsvPath == "-" ? !out.flush() : !csvFile.Commit(error)) {
      err << "causim: "
          << (*o.CsvPath == "-" ? "não foi possível gravar o CSV na saída padrão" : error) << "\n";
      return kExitBadInput;
    }
  }
  bool ok = true;
  auto report = [&](bool written) {
    if (!written) {
      err << "causim: " << error << "\n";
      ok = false;
    }
  };
  if (o.GraphPngPath)
    report(SaveSurfacePng(graph, *o.GraphPngPath, error));
  if (o.ModelPngPath)
    report(SaveSurfacePng(area, *o.ModelPngPath, error));
  if (o.ModelSvgPath)
    report(
        WriteFileAtomically(*o.ModelSvgPath, ModelSvg(editor, area.Width(), area.Height()), error));
  if (o.GraphSvgPath) {
    const auto fonts = FontsForTheChart();
    const QByteArray svg =
        ResultsChartSvg(editor.Results, kGraphSvgSize,
                        {QString::fromStdString(host.TimeUnitText()), QStringLiteral("Execução")});
    report(WriteFileAtomically(*o.GraphSvgPath,
                               std::string_view(svg.constData(), std::size_t(svg.size())), error));
  }
  if (o.SavePath) {
    std::vector<std::string> lines;
    editor.WriteModel(lines);
    report(SaveModelLines(*o.SavePath, lines, error));
  }
  return ok ? 0 : kExitBadInput;
}

} // namespace causim
