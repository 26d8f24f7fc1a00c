/*
 * Builds the window's commands from one table and switches them between editing and animating.
 * CreateWindowActions turns each table row into an action and stores it through the row's member
 * pointer, then adds the F5 action, which has no row. ShowAnimationState afterwards only enables
 * and disables those actions. That enabled state is also what F5 reads to choose between starting
 * and stopping, so no separate record of the animation is kept here.
 */
#include "forms/WindowActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>

namespace causim {

namespace {

struct TActionInfo {
  // The member of TWindowActions that receives the action, so one loop can fill them all; a new
  // member needs a row here or its own code, or it stays null.
  QAction *TWindowActions::*Field;
  const char *Name;
  const char *Hint; // translated when made
  TToolPicture Picture;
  // A drawing tool: its action is checkable and joins the exclusive group.
  bool Tool;
  QKeyCombination Key;
};

// Marks a command without a shortcut of its own.
constexpr QKeyCombination kNoKey{};

// The hints are the tool bar's texts.
const TActionInfo kActions[] = {
    {&TWindowActions::New, "acNovo", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Novo"),
     TToolPicture::New, false, Qt::CTRL | Qt::Key_N},
    {&TWindowActions::Open, "acAbrir", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Abrir"),
     TToolPicture::Open, false, Qt::CTRL | Qt::Key_O},
    {&TWindowActions::Save, "acSalvar", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Salvar"),
     TToolPicture::Save, false, Qt::CTRL | Qt::Key_S},
    {&TWindowActions::Print, "acImprimir", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Imprimir"),
     TToolPicture::Print, false, Qt::CTRL | Qt::Key_P},
    {&TWindowActions::Selection, "acSelecao", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Seleção"),
     TToolPicture::Selection, true, kNoKey},
    {&TWindowActions::ContinuousVariable, "acVarContinua",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Variável contínua"),
     TToolPicture::ContinuousVariable, true, kNoKey},
    {&TWindowActions::OnOffVariable, "acVarLigaDesliga",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Variável liga-desliga"),
     TToolPicture::OnOffVariable, true, kNoKey},
    {&TWindowActions::RateRelationship, "acRelacionamentoTaxa",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Relacionamento de taxa"),
     TToolPicture::RateRelationship, true, kNoKey},
    {&TWindowActions::ProportionRelationship, "acRelacionamentoProporcao",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Relacionamento de proporção"),
     TToolPicture::ProportionRelationship, true, kNoKey},
    {&TWindowActions::Play, "acPlay", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Animar"),
     TToolPicture::Play, false, kNoKey},
    {&TWindowActions::Pause, "acPause", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Parar"),
     TToolPicture::Pause, false, kNoKey},
    {&TWindowActions::Restore, "acReinicializar",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Valores antes de animar"), TToolPicture::Restore,
     false, kNoKey},
    {&TWindowActions::Zero, "acZerar", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Zerar valores"),
     TToolPicture::Zero, false, kNoKey},
    {&TWindowActions::ZeroClock, "acRelogio",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Zerar relógio"), TToolPicture::Clock, false,
     kNoKey},
};

} // namespace

TWindowActions CreateWindowActions(QObject *owner) {
  TWindowActions actions{};
  actions.Tools = new QActionGroup(owner);
  actions.Tools->setExclusive(true);
  for (const TActionInfo &info : kActions) {
    // The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup falls
    // back to the Portuguese source text. A translator installed after this call does not change
    // these texts.
    const QString hint = QCoreApplication::translate("causim::TMainToolBar", info.Hint);
    auto *action = new QAction(ToolPictureIcon(info.Picture), hint, owner);
    action->setObjectName(QString::fromLatin1(info.Name));
    action->setToolTip(hint);
    action->setCheckable(info.Tool);
    if (info.Key != kNoKey)
      action->setShortcut(QKeySequence(info.Key));
    if (info.Tool)
      actions.Tools->addAction(action);
    actions.*info.Field = action;
  }
  // This waits for the loop, which sets the pointer and makes the action checkable; an exclusive
  // group checks no action by itself.
  actions.Selection->setChecked(true);
  actions.PlayOrPause = new QAction(owner);
  actions.PlayOrPause->setObjectName(QStringLiteral("acAnimarParar"));
  actions.PlayOrPause->setShortcut(QKeySequence(Qt::Key_F5));
  // The struct is captured by value because the local one ends with this function; its pointers to
  // Play and Pause are already filled. One press triggers at most one of them, even if starting
  // the animation changes which is enabled.
  QObject::connect(actions.PlayOrPause, &QAction::triggered, owner, [actions] {
    if (actions.Play->isEnabled())
      actions.Play->trigger();
    else if (actions.Pause->isEnabled())
      actions.Pause->trigger();
  });
  return actions;
}

// PlayOrPause is left alone because it must work in both states. Disabling a tool does not uncheck
// it, so the same tool is current after the animation.
void ShowAnimationState(const TWindowActions &actions, bool animating) {
  for (QAction *a : {actions.New, actions.Open, actions.Save, actions.Print, actions.Selection,
                     actions.ContinuousVariable, actions.OnOffVariable, actions.RateRelationship,
                     actions.ProportionRelationship, actions.Play})
    a->setEnabled(!animating);
  actions.Pause->setEnabled(animating);
  actions.Restore->setEnabled(!animating);
  actions.Zero->setEnabled(!animating);
}

} // namespace causim
