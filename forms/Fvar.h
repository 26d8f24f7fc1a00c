// TfVariavel: the variable dialog. A thin view over TVariableDialogModel: the widgets hold
// the state between uses, the model loads it from and stores it into the variable.
#pragma once

#include "editor/DialogPorts.h"
#include "editor/VariableDialogModel.h"

#include "forms/PropertyDialog.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace causim {

class TfVariavel : public TPropertyDialog, public TVariableDialogPort {
  Q_OBJECT
public:
  explicit TfVariavel(QWidget *parent = nullptr);

  // TVariableDialogPort.
  void SetVariable(TVariavel *v) override { Model.Variable = v; }
  bool ShowModal() override { return Execute(); }
  void ComputeChosenClass() override { Model.ComputeChosenClass(); }
  TVariableClass ShownClass() const override { return Model.ShownClass; }
  TVariableClass ChosenClass() const override { return Model.ChosenClass; }
  void StoreIntoVariable() override { Model.StoreIntoVariable(); }

  void bContinuaClick();
  void bLigaDesligaClick();

  // The self-change bar and the rate it stands at.
  QScrollBar *SelfChangeBar() const { return scrAutoMudanca; }
  QLabel *SelfChangeRate() const { return lAutoMudanca; }

private:
  void BuildControls();
  void BuildColorButtons(QGroupBox *box);
  // The model and the widgets exchange the state of every control.
  void LoadModel() override;
  void PushToWidgets() override;
  void PullFromWidgets() override;
  QWidget *FirstField() const override; // the name

  TVariableDialogModel Model;

  QLabel *Label2 = nullptr;
  QLineEdit *edtNome = nullptr;
  QGroupBox *grpLigar = nullptr;
  QGroupBox *grpEfeito = nullptr;
  QButtonGroup *Tipo = nullptr;        // 0 bContinua, 1 bLigaDesliga
  QButtonGroup *Faixa = nullptr;       // 0 bValoresPositivos, 1 bQualquerValor
  QButtonGroup *Ligar = nullptr;       // 0 bValoresAcima, 1 bValoresAbaixo
  QButtonGroup *Situacao = nullptr;    // 0 bAcordada, 1 bDormindo
  QButtonGroup *Efeito = nullptr;      // 0 bIgualA, 1 bFraco, 2 bForte
  QButtonGroup *Automudanca = nullptr; // 0 bDiminui, 1 bAumenta
  QButtonGroup *Combinacao = nullptr;  // 0 bSoma, 1 bMultiplicacao, 2 bMedia
  QButtonGroup *Cores = nullptr;       // ids are indices of kColorButtons
  QScrollBar *scrAutoMudanca = nullptr;
  QLabel *lAutoMudanca = nullptr; // the self-change rate the bar stands at
  QCheckBox *bGrafico = nullptr;
  QPushButton *bOk = nullptr;
  QPushButton *bCancelar = nullptr;
};

} // namespace causim
