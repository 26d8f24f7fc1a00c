// The variable dialog without its widgets: the state of its controls, loaded from a
// variable when the dialog is shown and stored back after OK. The state persists between
// uses, as the dialog's controls do.
#pragma once

#include "model/VariableClasses.h"
#include "platform/Color.h"

#include <array>
#include <string>

namespace causim {

class TVariavel;

// The fourteen colour buttons, in their places: upper row then lower row.
struct TColorButton {
  const char *Name; // control name, e.g. "bPreto"
  TColor Value;     // stored value, 0x00BBGGRR
};
extern const std::array<TColorButton, 14> kColorButtons;

class TVariableDialogModel {
public:
  // Loads the controls from `Variable` (the show handler's steps, without the centring).
  void FormShow();
  void ComputeChosenClass();
  void StoreIntoVariable();
  // "Ligar" and "Efeito quando ligada" are shown exactly while "Liga-Desliga" is checked.
  bool OnOffGroupsVisible() const { return OnOff; }

  TVariavel *Variable = nullptr;
  TVariableClass ShownClass = TVariableClass::Continuous;
  TVariableClass ChosenClass = TVariableClass::Continuous;

  // Control states, as the form starts.
  std::string Name;                // edtNome
  bool OnOff = false;              // bLigaDesliga (else bContinua)
  bool AnyValue = false;           // bQualquerValor (else bValoresPositivos)
  bool SwitchBelow = false;        // bValoresAbaixo (else bValoresAcima)
  bool Awake = true;               // bAcordada (else bDormindo)
  int EffectWhenOn = 2;            // 1 bIgualA, 2 bFraco, 3 bForte
  bool SelfChangeDecreases = true; // bDiminui (else bAumenta)
  int SelfChangePosition = 0;      // scrAutoMudanca, 0 to 20
  int Combination = 1;             // 1 bSoma, 2 bMultiplicacao, 3 bMedia, 0 none checked
  int ColorIndex = 0;              // index in kColorButtons of the button that is down
  bool Plot = false;               // bGrafico

  static constexpr int kSelfChangeMax = 20;
  // The self-change rate the bar stands for at this position: hundredths.
  static double SelfChangeRate(int position) { return position / 100.0; }
};

} // namespace causim
