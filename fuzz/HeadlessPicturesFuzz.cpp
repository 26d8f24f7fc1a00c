// libFuzzer target: the picture, loop and export options of the headless run. The first
// byte picks one of the example models; every following line is an option:
//   graph-size VALUE, area-size VALUE   --graph-size, --area-size (no side past 400, so
//                                       that an input stays quick)
//   gif-every VALUE                     --gif-every
//   png, model-png, model-svg, graph-svg, gif, export-insightmaker
//                                       that output, into the run's folder
//   loops, loop-scores                  that CSV into the run's folder; with " -" on
//                                       standard output
//   csv                                 the values' CSV on standard output
// The run must end with status 0 or 2, say why when it fails and only then, and leave no
// temporary file behind; when it succeeds every output asked for is there and of its kind:
// PNG and GIF by their signatures, SVG with its element, the Insight Maker model well-formed
// XML under its root element, the loop CSVs whole lines.
#include "cli/HeadlessRun.h"
#include "fuzz/FuzzFolder.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using causim::fuzz::Folder;
using causim::fuzz::kExampleModels;
using causim::fuzz::RequireHonestEnd;
using causim::fuzz::RequireNoTemporaries;

namespace {

constexpr long kMaxSide = 400;

enum class TKind { Png, Gif, Svg, InsightMaker, Csv };

struct TOutput {
  std::string Path;
  TKind Kind;
};

// Whether any run of digits in the value stands for more than kMaxSide.
bool SideTooLarge(std::string_view value) {
  for (std::size_t i = 0; i < value.size();) {
    if (!std::isdigit(static_cast<unsigned char>(value[i]))) {
      ++i;
      continue;
    }
    long n = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
      if ((n = n * 10 + (value[i] - '0')) > kMaxSide)
        return true;
  }
  return false;
}

// The arguments the input's lines ask for and the files to check, or false for an input
// left out.
bool Arguments(std::string_view lines, std::vector<std::string> &args,
               std::vector<TOutput> &outputs) {
  const struct {
    const char *Word, *Option, *File;
    TKind Kind;
  } files[] = {
      {"png", "--png", "g.png", TKind::Png},
      {"model-png", "--model-png", "m.png", TKind::Png},
      {"model-svg", "--model-svg", "m.svg", TKind::Svg},
      {"graph-svg", "--graph-svg", "g.svg", TKind::Svg},
      {"gif", "--gif", "a.gif", TKind::Gif},
      {"export-insightmaker", "--export-insightmaker", "m.InsightMaker", TKind::InsightMaker},
      {"loops", "--loops", "laços.csv", TKind::Csv},
      {"loop-scores", "--loop-scores", "pontos.csv", TKind::Csv}};
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string value(blank == std::string_view::npos ? "" : line.substr(blank + 1));
    if (word == "graph-size" || word == "area-size") {
      if (SideTooLarge(value))
        return false;
      args.insert(args.end(), {"--" + std::string(word), value});
    } else if (word == "gif-every") {
      args.insert(args.end(), {"--gif-every", value});
    } else if (word == "csv") {
      args.insert(args.end(), {"--csv", "-"});
    }
    for (const auto &f : files)
      if (word == f.Word) {
        const bool toStandardOutput = f.Kind == TKind::Csv && value == "-";
        const std::string path = toStandardOutput ? "-" : Folder() + "/" + f.File;
        args.insert(args.end(), {f.Option, path});
        if (!toStandardOutput)
          outputs.push_back({path, f.Kind});
      }
  }
  return true;
}

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool OfItsKind(const std::string &bytes, TKind kind) {
  switch (kind) {
  case TKind::Png:
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
  case TKind::Gif:
    return bytes.rfind("GIF89a", 0) == 0 && !bytes.empty() && bytes.back() == ';';
  case TKind::Svg:
    return bytes.find("<svg") != std::string::npos && bytes.find("</svg>") != std::string::npos;
  case TKind::InsightMaker: {
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("InsightMakerModel"))
      return false;
    while (!xml.atEnd())
      xml.readNext();
    return !xml.hasError();
  }
  case TKind::Csv:
    return bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0;
  }
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  std::vector<std::string> args = {"--simulate", kExampleModels[data[0] % 3], "--ticks", "3"};
  std::vector<TOutput> outputs;
  if (!Arguments(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1), args,
                 outputs))
    return 0;
  for (const TOutput &o : outputs)
    std::remove(o.Path.c_str());
  std::ostringstream out, err;
  const int status = causim::RunHeadless(args, out, err);
  RequireHonestEnd(status, err.str());
  RequireNoTemporaries();
  if (status == 0)
    for (const TOutput &o : outputs)
      if (!OfItsKind(Bytes(o.Path), o.Kind))
        std::abort();
  return 0;
}
