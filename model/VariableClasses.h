// The four classes of variable in one table: whether they switch, their level range, and
// the code the variable dialog gives the choice of class.
#pragma once

#include <array>
#include <memory>

namespace causim {

class TVariavel;

enum class TVariableClass : int {
  Continuous = 11,         // TVarContinua
  ContinuousAnyValue = 12, // TVarContinuaQualquerValor
  OnOff = 21,              // TVarLigaDesliga
  OnOffAnyValue = 22,      // TVarLigaDesligaQualquerValor
};

struct TVariableClassInfo {
  TVariableClass Class;
  bool OnOff;
  bool AnyValue; // level in -1..1 and any value; otherwise level in 0..1, value floored at 0
  std::unique_ptr<TVariavel> (*Create)();
};

extern const std::array<TVariableClassInfo, 4> kVariableClasses;

const TVariableClassInfo &ClassInfo(TVariableClass c);
TVariableClass ClassOf(const TVariavel &v);
TVariableClass ClassFor(bool onOff, bool anyValue);
// A new variable of the class; null for a number that names none.
std::unique_ptr<TVariavel> NewVariable(TVariableClass c);

} // namespace causim
