// causim outside the window: --help, --version, and the headless mode, which reads a model,
// animates it for some ticks exactly as the window's "Animar" would, and writes a CSV of the
// values, pictures and the model file; or runs a sweep of variants of the model.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace causim {

// True when the arguments are for this mode rather than the window: any of them is an
// option of ours ("--..." or -h). The window takes one model path and Qt's own -options.
bool IsHeadlessRun(const std::vector<std::string> &args);

// Runs causim with `args` (without the program name). Standard output gets only what was
// asked for (the CSV with --csv -, the help, the version); messages go to `err`, and with
// `progressToErr` (a terminal) a sweep's progress. Returns the exit status: 0 done; 2 a
// usage error, a model that cannot be read, a name, field or value that does not fit the
// model, or an output that cannot be written (which then stays on disk as it was); 1 any
// other failure.
int RunHeadless(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                bool progressToErr = false);

} // namespace causim
