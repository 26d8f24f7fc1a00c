// The four classes of variable in one table: whether they switch, their level range, the
// size of their box, and the code the variable dialog gives the choice of class. A
// variable carries its class as a field; everything that differs between the classes is
// read from its row here.
#pragma once

#include <array>

namespace causim {

class TVariavel;

enum class TVariableClass : int {
  Continuous = 11,         // "Contínua", "Valores Positivos"
  ContinuousAnyValue = 12, // "Contínua", "Qualquer Valor"
  OnOff = 21,              // "Liga-Desliga", "Valores Positivos"
  OnOffAnyValue = 22,      // "Liga-Desliga", "Qualquer Valor"
};

struct TVariableClassInfo {
  TVariableClass Class;
  // A switch strip with a threshold left of the level scale; the output follows the switch.
  bool OnOff;
  // Level and threshold in -1..1 on a scale centred in the box, and any value; otherwise
  // level and threshold in 0..1 on a scale from the bottom row, and values floored at 0.
  bool AnyValue;
  int HalfWidth;
  int HalfHeight;

  double LowestLevel() const { return AnyValue ? -1.0 : 0.0; }
};

extern const std::array<TVariableClassInfo, 4> kVariableClasses;

// The row of a class; the first row for a number that names none.
const TVariableClassInfo &ClassInfo(TVariableClass c);
TVariableClass ClassOf(const TVariavel &v);
TVariableClass ClassFor(bool onOff, bool anyValue);

} // namespace causim
