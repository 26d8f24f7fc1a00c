// Changing a value of a model just read, as --set and --sweep name it.
#pragma once

#include "cli/HeadlessOptions.h"
#include "platform/Result.h"

#include <string>

namespace causim {

class TEditor;

// Sets the field the parameter names to `value`: a variable's level, selfchange or (on-off
// variables) threshold, or a relationship's strength, the relationship named by its source
// and target ("Chuva>Rio"). BadInput, the reason naming the parameter, for a name that is
// no object or more than one, a field the object does not have, or a value out of range.
TResult ApplyOverride(TEditor &editor, const TParameter &parameter, double value);

} // namespace causim
