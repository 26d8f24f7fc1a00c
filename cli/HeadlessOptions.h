// Command-line options of a headless run.
#pragma once

#include "editor/uEditor.h"

#include <optional>
#include <string>
#include <vector>

namespace causim {

struct THeadlessOptions {
  std::string ModelPath;
  long long Ticks = 100;
  std::optional<TMethod> Method;      // when given
  std::optional<std::string> CsvPath; // "-" for standard output
  std::optional<std::string> GraphPngPath;
  std::optional<std::string> ModelPngPath;
  std::optional<std::string> ModelSvgPath; // the model area as SVG
  std::optional<std::string> GraphSvgPath; // the results chart of the run as SVG
  std::optional<std::string> SavePath;
  int GraphWidth = 800, GraphHeight = 100;
  int AreaWidth = 800, AreaHeight = 600;
};

// Parses the arguments after the program name; on a usage error returns nothing and puts
// the reason in `error`.
std::optional<THeadlessOptions> ParseHeadlessOptions(const std::vector<std::string> &args,
                                                     std::string &error);

extern const char *const kHeadlessUsage;

} // namespace causim
