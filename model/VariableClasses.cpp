// The table of variable classes and the look-ups through it.
#include "model/VariableClasses.h"

#include "model/uVar.h"

namespace causim {

namespace {

template <class T> std::unique_ptr<TVariavel> Create() {
  return std::make_unique<T>();
}

} // namespace

const std::array<TVariableClassInfo, 4> kVariableClasses = {{
    {TVariableClass::Continuous, false, false, Create<TVarContinua>},
    {TVariableClass::ContinuousAnyValue, false, true, Create<TVarContinuaQualquerValor>},
    {TVariableClass::OnOff, true, false, Create<TVarLigaDesliga>},
    {TVariableClass::OnOffAnyValue, true, true, Create<TVarLigaDesligaQualquerValor>},
}};

const TVariableClassInfo &ClassInfo(TVariableClass c) {
  for (const TVariableClassInfo &info : kVariableClasses)
    if (info.Class == c)
      return info;
  return kVariableClasses[0];
}

TVariableClass ClassFor(bool onOff, bool anyValue) {
  for (const TVariableClassInfo &info : kVariableClasses)
    if (info.OnOff == onOff && info.AnyValue == anyValue)
      return info.Class;
  return TVariableClass::Continuous;
}

TVariableClass ClassOf(const TVariavel &v) {
  return ClassFor(Is<TVarLigaDesliga>(&v),
                  Is<TVarContinuaQualquerValor>(&v) || Is<TVarLigaDesligaQualquerValor>(&v));
}

std::unique_ptr<TVariavel> NewVariable(TVariableClass c) {
  for (const TVariableClassInfo &info : kVariableClasses)
    if (info.Class == c)
      return info.Create();
  return nullptr;
}

} // namespace causim
