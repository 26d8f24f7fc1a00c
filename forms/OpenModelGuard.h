// An export from the window never replaces the file of the model open in it: the model would
// be gone from disk, and with nothing modified Sair would not ask. The rule is the headless
// run's for an output that is the model it read: the same file on disk (device and inode,
// through links), not the same text.
#pragma once

#include "platform/Result.h"

#include <QString>

namespace causim {

// A BadInput failure, whose reason names the file, when `output` is the file `model` (the
// window's model file; empty for a model without one); success otherwise, also when either
// cannot be found (the write then tells its own failure).
TResult NotTheOpenModel(const QString &output, const QString &model);

} // namespace causim
