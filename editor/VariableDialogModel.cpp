// The variable dialog's controls as plain state: loading them from a variable, the class
// of the choice, and writing the choices back.
#include "editor/VariableDialogModel.h"

#include "model/VariableClasses.h"
#include "model/uVar.h"
#include "platform/Rounding.h"

#include <algorithm>

namespace causim {

const std::array<TColorButton, 14> kColorButtons = {{
    {"bPreto", 0},
    {"bVermelhoEscuro", 128},
    {"bAmareloEscuro", 32896},
    {"bVerdeEscuro", 32768},
    {"bCianoEscuro", 8421376},
    {"bAzulEscuro", 8388608},
    {"bMagentaEscuro", 8388736},
    {"bCinza", 8421504},
    {"bVermelhoClaro", 255},
    {"bAmareloClaro", 65535},
    {"bVerdeClaro", 65280},
    {"bCianoClaro", 16776960},
    {"bAzulClaro", 16711680},
    {"bMagentaClaro", 16711935},
}};

namespace {

// Where the bar stands for a rate. Rates outside 0..0.20 only come from a file; the bar
// shows them at its nearer end, and the same value decides whether the bar was moved.
int BarPosition(double selfChangeRate) {
  return std::clamp(RoundHalfEven(100.0L * selfChangeRate), 0,
                    TVariableDialogModel::kSelfChangeMax);
}

} // namespace

void TVariableDialogModel::FormShow() {
  const TVariavel &v = *Variable;
  Name = v.Name;
  Awake = v.Awake;
  const int combination = static_cast<int>(v.CombinationMode);
  Combination = combination >= 1 && combination <= 3 ? combination : 0;
  SelfChangeDecreases = v.SelfChangeDecreases;
  SelfChangePosition = BarPosition(v.SelfChangeRate);
  if (v.IsOnOff()) {
    OnOff = true;
    SwitchBelow = v.SwitchOnBelow;
    // Any other number checks none of the three, so the group stays as it was.
    const int effect = static_cast<int>(v.EffectWhenOn);
    if (effect >= 1 && effect <= 3)
      EffectWhenOn = effect;
  } else {
    // "Ligar" and "Efeito quando ligada" keep what the previous use left in them.
    OnOff = false;
  }
  AnyValue = v.AnyValue();
  ShownClass = v.Class;
  const auto button = std::find_if(kColorButtons.begin(), kColorButtons.end(),
                                   [&v](const TColorButton &b) { return b.Value == v.Color; });
  if (button != kColorButtons.end())
    ColorIndex = static_cast<int>(button - kColorButtons.begin());
  Plot = v.PlotInGraph;
}

void TVariableDialogModel::ComputeChosenClass() {
  ChosenClass = ClassFor(OnOff, AnyValue);
}

void TVariableDialogModel::StoreIntoVariable() {
  TVariavel &v = *Variable;
  v.SetName(Name);
  v.Awake = Awake;
  if (Combination != 0)
    v.CombinationMode = static_cast<TCombination>(Combination);
  v.SelfChangeDecreases = SelfChangeDecreases;
  // A rate that is not a whole number of hundredths survives unless the bar was moved.
  if (SelfChangePosition != BarPosition(v.SelfChangeRate))
    v.SelfChangeRate = SelfChangeRate(SelfChangePosition);
  if (v.IsOnOff()) {
    v.SwitchOnBelow = SwitchBelow;
    v.EffectWhenOn = static_cast<TOnOffOutput>(EffectWhenOn);
  }
  v.Color = kColorButtons[ColorIndex].Value;
  v.PlotInGraph = Plot;
}

} // namespace causim
