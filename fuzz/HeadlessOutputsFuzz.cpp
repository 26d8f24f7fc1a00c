// libFuzzer target: the picture, loop and export options of the headless run. The first
// byte picks one of the example models; every following line is an option and its value:
//   ticks N, area-size WxH, graph-size WxH, gif-every N, set NAME.FIELD=VALUE
//   as they are given (ticks up to 40 and sides up to 300, so that an input stays quick)
//   gif, png, model-png, save, loops, loop-scores, export-insightmaker, csv
//   an output into the run's folder, or "OPTION -" into standard output
// The run must end with status 0 or 2, say why when it fails and only then; after a
// success every file output is there and a whole file of its kind (a GIF that ends, a PNG,
// a model, an export), what went to standard output likewise; after a failure none is
// written; and no temporary file is left behind.
#include "cli/HeadlessRun.h"
#include "fuzz/FuzzFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using causim::fuzz::Folder;
using causim::fuzz::kExampleModels;
using causim::fuzz::RequireNoTemporaries;

namespace {

constexpr long kMaxTicks = 40;
constexpr long kMaxSide = 300;

// Outputs by their option, with the bytes their files start with ("" for any).
struct TOutputKind {
  const char *Word, *Start;
};
constexpr TOutputKind kOutputs[] = {
    {"gif", "GIF89a"},
    {"png", "\x89PNG\r\n"},
    {"model-png", "\x89PNG\r\n"},
    {"save", "CAUSIM"},
    {"loops", ""},
    {"loop-scores", ""},
    {"csv", ""},
    {"export-insightmaker", "<InsightMakerModel>"},
};

// A number the option would take, when it can be told: too large ones make an input slow.
long LeadingNumber(const std::string &value) {
  char *end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  return end == value.c_str() ? 0 : n;
}
bool TooLarge(std::string_view word, const std::string &value) {
  if (word == "ticks" || word == "gif-every")
    return word == "ticks" && LeadingNumber(value) > kMaxTicks;
  const size_t x = value.find('x');
  return LeadingNumber(value) > kMaxSide ||
         (x != std::string::npos && LeadingNumber(value.substr(x + 1)) > kMaxSide);
}

struct TAsked {
  std::vector<std::string> Args;
  std::vector<std::pair<std::string, const char *>> Files; // path, start
  const char *StandardOutput = nullptr;                    // its start, when one goes there
};

// The arguments the input's lines ask for, or false for an input left out.
bool Arguments(std::string_view lines, TAsked &asked) {
  bool ticks = false;
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    const size_t blank = line.find(' ');
    const std::string_view word = line.substr(0, blank);
    const std::string value(blank == std::string_view::npos ? "" : line.substr(blank + 1));
    if (word == "ticks" || word == "area-size" || word == "graph-size" || word == "gif-every" ||
        word == "set") {
      if (word != "set" && TooLarge(word, value))
        return false;
      ticks = ticks || word == "ticks";
      asked.Args.insert(asked.Args.end(), {"--" + std::string(word), value});
      continue;
    }
    for (const TOutputKind &kind : kOutputs) {
      if (word != kind.Word)
        continue;
      const bool out = value == "-";
      const std::string path = out ? "-" : Folder() + "/" + kind.Word;
      asked.Args.insert(asked.Args.end(), {"--" + std::string(word), path});
      if (out)
        asked.StandardOutput = kind.Start;
      else
        asked.Files.emplace_back(path, kind.Start);
    }
  }
  if (!ticks)
    asked.Args.insert(asked.Args.end(), {"--ticks", "3"});
  if (std::find(asked.Args.begin(), asked.Args.end(), "--area-size") == asked.Args.end())
    asked.Args.insert(asked.Args.end(), {"--area-size", "120x90"});
  if (std::find(asked.Args.begin(), asked.Args.end(), "--graph-size") == asked.Args.end())
    asked.Args.insert(asked.Args.end(), {"--graph-size", "120x30"});
  return true;
}

std::string Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A whole output of its kind: its start, and a GIF's trailer.
bool Whole(const std::string &bytes, const char *start) {
  if (bytes.rfind(start, 0) != 0)
    return false;
  return std::string_view(start) != "GIF89a" || (!bytes.empty() && bytes.back() == ';');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  TAsked asked;
  asked.Args = {"--simulate", kExampleModels[data[0] % 3]};
  if (!Arguments(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1), asked))
    return 0;
  for (const auto &[path, start] : asked.Files)
    std::filesystem::remove(path);
  std::ostringstream out, err;
  const int status = causim::RunHeadless(asked.Args, out, err);
  if (status != 0 && status != 2)
    std::abort();
  if ((status == 2) == err.str().empty() && err.str().find("255 cores") == std::string::npos)
    std::abort(); // failures say why; successes stay silent
  for (const auto &[path, start] : asked.Files) {
    const bool there = std::filesystem::exists(path);
    if (there != (status == 0) || (there && !Whole(Bytes(path), start)))
      std::abort();
  }
  if (status == 0 && asked.StandardOutput && !Whole(out.str(), asked.StandardOutput))
    std::abort();
  if (status != 0 && !out.str().empty() && asked.StandardOutput == nullptr)
    std::abort();
  RequireNoTemporaries();
  return 0;
}
