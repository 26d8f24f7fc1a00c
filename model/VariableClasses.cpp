// The table of variable classes and the look-ups through it.
#include "model/VariableClasses.h"

#include "model/uVar.h"

namespace causim {

// Continuous must stay first, because ClassInfo falls back to row 0; each pair of flags appears
// once, so ClassFor finds exactly one row.
const std::array<TVariableClassInfo, 4> kVariableClasses = {{
    {TVariableClass::Continuous, false, false, 15, 25},
    {TVariableClass::ContinuousAnyValue, false, true, 15, 50},
    {TVariableClass::OnOff, true, false, 20, 25},
    {TVariableClass::OnOffAnyValue, true, true, 20, 50},
}};

const TVariableClassInfo &ClassInfo(TVariableClass c) {
  for (const TVariableClassInfo &info : kVariableClasses)
    if (info.Class == c)
      return info;
  // A class cast from 13 ends here, and TVariavel's constructor then stores Continuous (11)
  // instead of 13.
  return kVariableClasses[0];
}

TVariableClass ClassFor(bool onOff, bool anyValue) {
  // For (true, false) the first two rows fail on OnOff and the third gives TVariableClass::OnOff.
  for (const TVariableClassInfo &info : kVariableClasses)
    if (info.OnOff == onOff && info.AnyValue == anyValue)
      return info.Class;
  return TVariableClass::Continuous;
}

TVariableClass ClassOf(const TVariavel &v) {
  return v.Class;
}

} // namespace causim
