// causim's entry point: the headless mode with --simulate, otherwise the window.
#include "cli/HeadlessRun.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (causim::IsHeadlessRun(args)) return causim::RunHeadless(args, std::cout, std::cerr);
  std::fprintf(stderr, "causim: the model window is not built yet; use the headless mode:\n"
                       "  causim --simulate MODEL.csm [--ticks N] [--csv OUT|-] ...\n");
  return 1;
}
