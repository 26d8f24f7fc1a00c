/*
 * Builds the window's commands from one constant table and switches them between editing and
 * animating. CreateWindowActions walks the table, makes an action per row and stores it in the
 * TWindowActions field that the row points to, so later code reaches a command by field rather
 * than by name. The enabled state set by ShowAnimationState is also what the F5 action reads to
 * choose between starting and stopping. Call ShowAnimationState after creation, because new
 * actions start out enabled, Pause among them.
 */
#include "forms/WindowActions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>

namespace causim {

namespace {

// One row of the command table. Field is a pointer to member, which lets the creation loop fill
// the struct without a switch over commands.
struct TActionInfo {
  QAction *TWindowActions::*Field;
  const char *Name;
  const char *Caption; // translated when made, as every text here
  // Null when the hint names no key. The text goes into the hint and sets no shortcut by itself.
  const char *Key;     // the key the hint names (held by the menu item or the window)
  const char *Use;     // how to use the command, in a few words
  TToolPicture Picture;
  // True for a drawing tool: its action is checkable and joins the exclusive group.
  bool Tool;
};

const char kPlaceVariable[] =
    QT_TRANSLATE_NOOP("causim::TMainToolBar", "Clique onde a variável deve ficar (ou Enter).");
const char kJoinVariables[] = QT_TRANSLATE_NOOP(
    "causim::TMainToolBar", "Clique na variável de origem, depois na de destino.");

// QT_TRANSLATE_NOOP just marks a string for extraction and leaves it untranslated here. Its
// context must stay the same as the one ToolText looks up, or the translation is not found. A new
// TWindowActions command needs a row here or its own code below, else its pointer stays null.
const TActionInfo kActions[] = {
    {&TWindowActions::New, "acNovo", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Novo"), "Ctrl+N",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Começa um modelo em branco."), TToolPicture::New,
     false},
    {&TWindowActions::Open, "acAbrir", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Abrir"), "Ctrl+O",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Abre um modelo gravado."), TToolPicture::Open,
     false},
    {&TWindowActions::Save, "acSalvar", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Salvar"),
     "Ctrl+S", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Grava o modelo no seu arquivo."),
     TToolPicture::Save, false},
    {&TWindowActions::Print, "acImprimir", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Imprimir"),
     "Ctrl+P", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Imprime o modelo inteiro."),
     TToolPicture::Print, false},
    {&TWindowActions::Selection, "acSelecao", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Seleção"),
     nullptr,
     QT_TRANSLATE_NOOP(
         "causim::TMainToolBar",
         "Clique num objeto para escolhê-lo, arraste-o para movê-lo; clique duas vezes "
         "para mudar suas propriedades."),
     TToolPicture::Selection, true},
    {&TWindowActions::ContinuousVariable, "acVarContinua",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Variável contínua"), nullptr, kPlaceVariable,
     TToolPicture::ContinuousVariable, true},
    {&TWindowActions::OnOffVariable, "acVarLigaDesliga",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Variável liga-desliga"), nullptr, kPlaceVariable,
     TToolPicture::OnOffVariable, true},
    {&TWindowActions::RateRelationship, "acRelacionamentoTaxa",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Relacionamento de taxa"), nullptr, kJoinVariables,
     TToolPicture::RateRelationship, true},
    {&TWindowActions::ProportionRelationship, "acRelacionamentoProporcao",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Relacionamento de proporção"), nullptr,
     kJoinVariables, TToolPicture::ProportionRelationship, true},
    {&TWindowActions::Play, "acPlay", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Animar"), "F5",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Anima o modelo, tique a tique."),
     TToolPicture::Play, false},
    {&TWindowActions::Pause, "acPause", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Parar"), "F5",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Para a animação."), TToolPicture::Pause, false},
    {&TWindowActions::Restore, "acReinicializar",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Valores antes de animar"), nullptr,
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Devolve os níveis de antes da última animação."),
     TToolPicture::Restore, false},
    {&TWindowActions::Zero, "acZerar", QT_TRANSLATE_NOOP("causim::TMainToolBar", "Zerar valores"),
     nullptr, QT_TRANSLATE_NOOP("causim::TMainToolBar", "Põe em zero o nível de cada variável."),
     TToolPicture::Zero, false},
    {&TWindowActions::ZeroClock, "acRelogio",
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Zerar relógio"), nullptr,
     QT_TRANSLATE_NOOP("causim::TMainToolBar", "Põe o relógio em zero; os resultados recomeçam."),
     TToolPicture::Clock, false},
};

// Translates at the moment of the call, so a translator has to be installed before the actions are
// made for their texts to use it.
QString ToolText(const char *text) {
  return QCoreApplication::translate("causim::TMainToolBar", text);
}

// "Animar (F5)" on the first line, how to use it on the second.
QString Hint(const TActionInfo &info) {
  QString hint = ToolText(info.Caption);
  // Without a key the first line is the caption alone: Save gives "Salvar (Ctrl+S)", Selection
  // just "Seleção".
  if (info.Key)
    hint += QStringLiteral(" (%1)").arg(
        QKeySequence(QString::fromLatin1(info.Key)).toString(QKeySequence::NativeText));
  return hint + QLatin1Char('\n') + ToolText(info.Use);
}

} // namespace

TWindowActions CreateWindowActions(QObject *owner) {
  // Value initialisation makes the pointers null until they are filled below.
  TWindowActions actions{};
  actions.Tools = new QActionGroup(owner);
  actions.Tools->setExclusive(true);
  for (const TActionInfo &info : kActions) {
    auto *action = new QAction(ToolPictureIcon(info.Picture), ToolText(info.Caption), owner);
    action->setObjectName(QString::fromLatin1(info.Name));
    action->setToolTip(Hint(info));
    action->setCheckable(info.Tool);
    if (info.Tool)
      actions.Tools->addAction(action);
    actions.*info.Field = action;
  }
  actions.Selection->setChecked(true);
  // Play and Pause both name F5 in their hints, but the shortcut sits on this one action, since Qt
  // treats a key shared by two enabled actions as ambiguous and triggers neither.
  actions.PlayOrPause = new QAction(owner);
  actions.PlayOrPause->setObjectName(QStringLiteral("acAnimarParar"));
  actions.PlayOrPause->setShortcut(QKeySequence(Qt::Key_F5));
  // The struct is captured by copy because the local one ends with this function; Play and Pause
  // must therefore be filled before this point. Play is tested first, so F5 starts the animation
  // if both are enabled.
  QObject::connect(actions.PlayOrPause, &QAction::triggered, owner, [actions] {
    if (actions.Play->isEnabled())
      actions.Play->trigger();
    else if (actions.Pause->isEnabled())
      actions.Pause->trigger();
  });
  return actions;
}

// Disabling a tool does not uncheck it, so the drawing tool chosen before the animation is still
// chosen afterwards.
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
