// The headless mode of causim: read a model, animate it for some ticks exactly as the
// window's "Animar" would, and write a CSV of the values, pictures and the model file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace causim {

// True when the arguments ask for a headless run (they contain --simulate).
bool IsHeadlessRun(const std::vector<std::string> &args);

// Runs `causim --simulate MODEL.csm [options]` (args without the program name). Returns the
// exit status: 0 on success, 2 on a usage error, a model that cannot be read or an output
// that cannot be written (which then stays on disk as it was).
int RunHeadless(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);

} // namespace causim
