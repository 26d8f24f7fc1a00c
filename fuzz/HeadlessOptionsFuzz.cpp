// libFuzzer target: the values of the headless run's options. The first byte picks one of
// the example models; every following line is an option and its value:
//   set NAME.FIELD=VALUE      --set
//   sweep NAME.FIELD=A:B:N    --sweep (at most two, N up to 16, so that an input stays quick)
//   method VALUE              --method
//   summary                   --summary
//   model-svg, graph-svg      the pictures as SVG (into the run's folder)
// The run must end with status 0 or 2, say why when it fails and only then, write the CSV
// to standard output only when it succeeds, and leave no temporary file behind.
#include "cli/HeadlessRun.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/HeadlessInput.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using causim::fuzz::Folder;
using causim::fuzz::ForEachLine;
using causim::fuzz::RequireNoTemporaries;
using causim::fuzz::RequireSaneEnd;

namespace {

const char *const kModels[] = {CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm",
                               CAUSIM_EXAMPLES_DIR "/preco-e-procura.csm",
                               CAUSIM_EXAMPLES_DIR "/termostato.csm"};

constexpr int kMaxSweeps = 2;
constexpr long kMaxSweepCount = 16;

// The COUNT of a sweep value, when it can be told; a larger one makes the input too slow.
bool SweepTooLarge(std::string_view value) {
  const size_t colon = value.rfind(':');
  if (colon == std::string_view::npos)
    return false;
  const std::string count(value.substr(colon + 1));
  char *end = nullptr;
  const long n = std::strtol(count.c_str(), &end, 10);
  return end != count.c_str() && n > kMaxSweepCount;
}

// The arguments the input's lines ask for, or false for an input left out.
bool Arguments(std::string_view lines, std::vector<std::string> &args) {
  int sweeps = 0;
  return ForEachLine(lines, [&](std::string_view word, const std::string &value) {
    if (word == "set") {
      args.insert(args.end(), {"--set", value});
    } else if (word == "sweep") {
      if (++sweeps > kMaxSweeps || SweepTooLarge(value))
        return false;
      args.insert(args.end(), {"--sweep", value});
    } else if (word == "method") {
      args.insert(args.end(), {"--method", value});
    } else if (word == "summary") {
      args.push_back("--summary");
    } else if (word == "model-svg") {
      args.insert(args.end(), {"--model-svg", Folder() + "/m.svg"});
    } else if (word == "graph-svg") {
      args.insert(args.end(), {"--graph-svg", Folder() + "/g.svg"});
    }
    return true;
  });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  std::vector<std::string> args = {
      "--simulate", kModels[data[0] % 3], "--ticks", "3", "--jobs", "2", "--csv", "-"};
  if (!Arguments(std::string_view(reinterpret_cast<const char *>(data) + 1, size - 1), args))
    return 0;
  std::ostringstream out, err;
  RequireSaneEnd(causim::RunHeadless(args, out, err), out.str(), err.str(), true);
  RequireNoTemporaries();
  return 0;
}
