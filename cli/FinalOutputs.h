// The outputs written once a single run is over, from what it left: the pictures and the
// model file. The table of options names the one each output option writes.
#pragma once

#include "platform/Result.h"

#include <iosfwd>
#include <string>

namespace causim {

class TVariantRun;

// Writes into `path` ("-": `out`); `option` names the output in messages.
using TFinalOutput = TResult (*)(TVariantRun &run, const std::string &path, const char *option,
                                 std::ostream &out);

TResult WriteGraphPng(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out);
TResult WriteModelPng(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out);
TResult WriteModelSvg(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out);
TResult WriteGraphSvg(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out);
TResult WriteModelFile(TVariantRun &run, const std::string &path, const char *option,
                       std::ostream &out);

} // namespace causim
