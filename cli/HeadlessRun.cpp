// The headless run: the same TEditor, surfaces and model file code as the window, driven
// from the command line.
#include "cli/HeadlessRun.h"

#include "cli/HeadlessOptions.h"
#include "cli/SurfaceImage.h"
#include "editor/ModelFileIO.h"
#include "editor/uEditor.h"
#include "platform/FontEngine.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <fstream>
#include <ostream>

namespace causim {

namespace {

constexpr int kExitBadInput = 2;

// RFC 4180: fields with a comma, quote or line break are quoted, quotes doubled.
std::string CsvField(const std::string &text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"')
      quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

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

  std::vector<std::string> lines;
  if (!LoadModelLines(o.ModelPath, lines, error)) {
    err << "causim: " << error << "\n";
    return kExitBadInput;
  }
  TReadResult read = editor.ReadModel(lines);
  if (!read.Ok()) {
    err << o.ModelPath << ": " << read.Message() << "\n";
    return kExitBadInput;
  }
  if (o.Method) {
    editor.SetIntegrationMethod(*o.Method);
    host.SetMethodNumber(*o.Method == kEuler ? 1 : 2);
  }

  std::ofstream csvFile;
  std::ostream *csv = nullptr;
  if (o.CsvPath) {
    if (*o.CsvPath == "-") {
      csv = &out;
    } else {
      csvFile.open(*o.CsvPath, std::ios::binary | std::ios::trunc);
      if (!csvFile) {
        err << "causim: não foi possível gravar \"" << *o.CsvPath << "\"\n";
        return kExitBadInput;
      }
      csv = &csvFile;
    }
  }

  editor.StartAnimation();
  editor.SaveValuesBeforeAnimation();
  if (csv) {
    WriteCsvHeader(*csv, editor);
    WriteCsvRow(*csv, 0, editor);
  }
  for (long long tick = 1; tick <= o.Ticks; ++tick) {
    editor.Step();
    host.ClockTicks += 1;
    host.ClockCaption = std::to_string(host.ClockTicks);
    if (csv)
      WriteCsvRow(*csv, tick, editor);
  }
  editor.StopAnimation();

  if (csv) {
    csv->flush();
    if (!*csv) {
      err << "causim: falha ao gravar o CSV\n";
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
  if (o.SavePath) {
    editor.WriteModel(lines);
    report(SaveModelLines(*o.SavePath, lines, error));
  }
  return ok ? 0 : kExitBadInput;
}

} // namespace causim
