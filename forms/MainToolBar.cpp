#include "forms/MainToolBar.h"

#include "editor/TimeUnits.h"
#include "forms/DialogLayout.h"
#include "forms/TimeControls.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace causim {

namespace {

constexpr int kToolBarHeight = 31;
constexpr int kButtonSide = 23;
constexpr int kGroupGap = 4;

// The gap, bevel line and gap between two groups of the tool bar.
void AddGroupSeparator(QHBoxLayout *row, QWidget *bar) {
  // The row has no spacing of its own, so a separator takes exactly 4 + 2 + 4 = 10 pixels.
  row->addSpacing(kGroupGap);
  auto *bevel = new QFrame(bar);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setLineWidth(1);
  bevel->setFixedSize(2, kButtonSide);
  row->addWidget(bevel);
  row->addSpacing(kGroupGap);
}

// The 14 buttons in their order.
struct TButton {
  // A pointer to member, so the table can be constant and is resolved against the actions the
  // constructor is given.
  QAction *TWindowActions::*Action;
  const char *Name;
  bool EndsGroup; // a separator follows
};
const TButton kButtons[] = {
    {&TWindowActions::New, "bNovo", false},
    {&TWindowActions::Open, "bAbrir", false},
    {&TWindowActions::Save, "bSalvar", false},
    {&TWindowActions::Print, "bImprimir", true},
    {&TWindowActions::Selection, "bSelecao", false},
    {&TWindowActions::ContinuousVariable, "bVarContinua", false},
    {&TWindowActions::OnOffVariable, "bVarLigaDesliga", false},
    {&TWindowActions::RateRelationship, "bRelacionamentoTaxa", false},
    {&TWindowActions::ProportionRelationship, "bRelacionamentoProporcao", true},
    {&TWindowActions::Play, "bPlay", false},
    {&TWindowActions::Pause, "bPause", false},
    {&TWindowActions::Restore, "bReinicializar", false},
    {&TWindowActions::Zero, "bZerar", true},
    {&TWindowActions::ZeroClock, "bRelogio", false},
};

} // namespace

TMainToolBar::TMainToolBar(const TWindowActions &actions, QWidget *parent) : QFrame(parent) {
  setObjectName(QStringLiteral("pBarraOpcoes"));
  setFixedHeight(kToolBarHeight);
  setStyleSheet(QStringLiteral(
      "QFrame#pBarraOpcoes { background-color: rgb(192, 192, 192);"
      " border-top: 1px solid rgb(255, 255, 255); border-bottom: 1px solid rgb(128, 128, 128); }"));
  // While printing the bar is hidden and its band shows the title and date lines.
  QSizePolicy policy = sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  setSizePolicy(policy);

  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(kGroupGap, 0, 0, 0);
  row->setSpacing(0);
  for (const TButton &b : kButtons) {
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(b.Name));
    button->setDefaultAction(actions.*b.Action);
    button->setIconSize(QSize(kToolPictureSize, kToolPictureSize));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setAutoRaise(true);
    // Tab reaches every button (after the drawing area); a screen reader says its caption,
    // and the rest of its hint as its description.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(button->defaultAction()->text());
    button->setAccessibleDescription(button->toolTip().section(QLatin1Char('\n'), 1));
    row->addWidget(button);
    if (b.EndsGroup)
      AddGroupSeparator(row, this);
  }

  pTempo = new TClockPanel(this);
  pTempo->setObjectName(QStringLiteral("pTempo"));
  auto *clock = new QHBoxLayout(pTempo);
  clock->setContentsMargins(0, 0, 0, 0);
  clock->setSpacing(0);
  Label2 = new QLabel(tr("TEMPO:"), pTempo);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(ArialFont(12, true));
  Label2->setFixedWidth(53);
  Label2->setAlignment(Qt::AlignCenter);
  clock->addWidget(Label2);
  lTempo = new QLabel(QStringLiteral("0"), pTempo);
  lTempo->setObjectName(QStringLiteral("lTempo"));
  lTempo->setFixedWidth(56);
  lTempo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  clock->addWidget(lTempo);
  row->addWidget(pTempo);

  cBoxUnidades = new TTimeUnitBox(this);
  cBoxUnidades->setObjectName(QStringLiteral("cBoxUnidades"));
  cBoxUnidades->setEditable(true);
  cBoxUnidades->setInsertPolicy(QComboBox::NoInsert);
  cBoxUnidades->setFont(ArialFont(9));
  // The edit field keeps the application's larger font unless told, and a unit such as
  // "segundos" would then be cut at its left.
  cBoxUnidades->lineEdit()->setFont(cBoxUnidades->font());
  cBoxUnidades->setFixedWidth(72);
  for (const char *unit : kTimeUnits)
    cBoxUnidades->addItem(QString::fromStdString(ShownTimeUnit(unit)));
  cBoxUnidades->setAccessibleName(tr("Unidade de tempo"));
  row->addWidget(cBoxUnidades);
  row->addStretch(1);
}

QList<QToolButton *> TMainToolBar::Buttons() const {
  // Children are found in the order they were created, which is the table's; the window's Tab
  // order relies on it. Tool buttons nested deeper are left out.
  return findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
}

} // namespace causim
