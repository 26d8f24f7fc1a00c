// libFuzzer target: the headless run's pictures, loops and exports. The first byte picks a
// copy of one of the example models; every following line is an option and its value:
//   png, model-png, model-svg, graph-svg, gif, save, export-insightmaker   the output, into
//       the run's folder; with the value "model", onto the model's own file; "same", onto
//       the file of the output before it
//   loops, loop-scores, csv    with "-" to standard output, else into the run's folder
//   graph-size, area-size, gif-every, ticks, method    the value as given (ticks up to 40)
// The run must end with status 0 or 2, say why when it fails and only then, write to
// standard output only when asked and it succeeds, leave the model's file as it was unless
// it saved over it (which it must refuse), and leave no temporary file behind.
#include "cli/HeadlessRun.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/HeadlessInput.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using causim::fuzz::Folder;

namespace {

const char *const kExamples[] = {CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm",
                                 CAUSIM_EXAMPLES_DIR "/preco-e-procura.csm",
                                 CAUSIM_EXAMPLES_DIR "/termostato.csm"};
const char *const kFiles[] = {"png", "model-png", "model-svg",          "graph-svg",
                              "gif", "save",      "export-insightmaker"};
const char *const kStreams[] = {"loops", "loop-scores", "csv"};
const char *const kValues[] = {"graph-size", "area-size", "gif-every", "method"};
constexpr long kMaxTicks = 40;

std::string ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

template <class List> bool Among(const List &list, std::string_view word) {
  for (const char *known : list)
    if (word == known)
      return true;
  return false;
}

struct TRun {
  std::vector<std::string> Args;
  bool OutputAsked = false;
};

// The arguments the lines ask for, or false for an input left out (too many ticks).
bool Arguments(std::string_view lines, const std::string &model, TRun &run) {
  std::string last = Folder() + "/first";
  return causim::fuzz::ForEachLine(lines, [&](std::string_view word, const std::string &value) {
    const std::string option = "--" + std::string(word);
    if (Among(kFiles, word)) {
      const std::string path = value == "model"  ? model
                               : value == "same" ? last
                                                 : Folder() + "/out-" + std::string(word);
      last = path;
      run.Args.insert(run.Args.end(), {option, path});
    } else if (Among(kStreams, word)) {
      run.OutputAsked |= value == "-";
      run.Args.insert(run.Args.end(),
                      {option, value == "-" ? value : Folder() + "/out-" + std::string(word)});
    } else if (Among(kValues, word)) {
      run.Args.insert(run.Args.end(), {option, value});
    } else if (word == "ticks") {
      char *end = nullptr;
      const long ticks = std::strtol(value.c_str(), &end, 10);
      if (end == value.c_str() || ticks > kMaxTicks || ticks < -kMaxTicks)
        return false;
      run.Args.insert(run.Args.end(), {option, value});
    }
    return true;
  });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const std::string model = Folder() + "/modelo.csm";
  static const std::string original[] = {ReadAll(kExamples[0]), ReadAll(kExamples[1]),
                                         ReadAll(kExamples[2])};
  const std::string &bytes = original[data[0] % 3];
  std::ofstream(model, std::ios::binary | std::ios::trunc) << bytes;
  TRun run;
  run.Args = {"--simulate", model, "--ticks", "3"};
  if (!Arguments(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1), model, run))
    return 0;
  std::ostringstream out, err;
  const int status = causim::RunHeadless(run.Args, out, err);
  causim::fuzz::RequireSaneEnd(status, out.str(), err.str(), run.OutputAsked);
  if (ReadAll(model) != bytes)
    std::abort();
  causim::fuzz::RequireNoTemporaries();
  return 0;
}
