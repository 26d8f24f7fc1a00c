// TfRelacionamento: the relationship dialog. A thin view over TRelationshipDialogModel:
// the widgets hold the state between uses, the model loads and stores it.
#pragma once

#include "editor/DialogPorts.h"
#include "editor/RelationshipDialogModel.h"

#include "forms/PropertyDialog.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace causim {

class TfRelacionamento : public TPropertyDialog, public TRelationshipDialogPort {
  Q_OBJECT
public:
  explicit TfRelacionamento(QWidget *parent = nullptr);

  // TRelationshipDialogPort.
  void SetRelationship(TRelacionamento *r) override { Model.Relationship = r; }
  bool ShowModal() override { return Execute(); }
  void StoreIntoRelationship() override { Model.StoreIntoRelationship(); }

  // A click on the second line of an option selects the option.
  void lTipo1Click();
  void lTipo2Click();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void BuildControls();
  void LoadModel() override;
  void PushToWidgets() override;
  void PullFromWidgets() override;
  QWidget *FirstField() const override; // the chosen kind
  // The layout holds names of nine letters; longer ones widen the type group and the
  // dialog (the buttons keep to its right edge), so that no caption is cut.
  void WidenForTheNames();

  TRelationshipDialogModel Model;

  QButtonGroup *Tipo = nullptr;     // 0 bTipo1, 1 bTipo2
  QButtonGroup *Direcao = nullptr;  // 0 bMesma, 1 bOposta
  QButtonGroup *Situacao = nullptr; // 0 bAcordado, 1 bDormindo
  QButtonGroup *Efeito = nullptr;   // 0 bFraco, 1 bNormal, 2 bForte
  QGroupBox *grpTipo = nullptr;
  QLabel *lTipo1 = nullptr;
  QLabel *lTipo2 = nullptr;
  QPushButton *bOk = nullptr;
  QPushButton *bCancelar = nullptr;
};

} // namespace causim
