// The variable dialog's widgets, laid out at fixed places, and their exchange with the model.
#include "forms/Fvar.h"

#include "forms/ColorGlyph.h"
#include "forms/DialogLayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>

#include <iterator>
#include <tuple>

namespace causim {

// Builds the dialog's controls once, then copies state between them and Model in both directions.
// The groups' button ids carry the choices: PushToWidgets turns each model value into an id and
// PullFromWidgets turns it back, so a change to one of them, or to the order of a group's buttons,
// needs the matching change in the other. LoadModel fills Model from the variable, which reaches
// the screen only through PushToWidgets. BuildControls has to run first, since the control
// pointers are null until then.
TfVariavel::TfVariavel(QWidget *parent) : TPropertyDialog(parent) {
  setObjectName(QStringLiteral("fVariavel"));
  MakeFixedDialog(*this, tr("Variável"), 448, 276);
  QPalette silver = palette();
  // Only the Window role changes, so the fields and buttons keep their own background colours; the
  // dialog paints the silver itself through autoFillBackground.
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);
  BuildControls();
  // The form starts as its controls are in the model's initial state.
  PushToWidgets();
}

QWidget *TfVariavel::FirstField() const {
  return edtNome;
}

void TfVariavel::BuildControls() {
  Label2 = new QLabel(tr("Nome"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->move(4, 11);
  Label2->adjustSize();

  edtNome = new QLineEdit(this);
  edtNome->setObjectName(QStringLiteral("edtNome"));
  edtNome->setGeometry(42, 6, 235, 24);
  edtNome->setFont(ArialFont(13));
  Label2->setBuddy(edtNome); // screen readers name the field by its label

  QGroupBox *grpTipo = AddGroupBox(this, "grpTipo", tr("Tipo de variável"), {4, 38, 145, 55});
  Tipo = AddRadioButtons(
      grpTipo, {{"bContinua", tr("Contínua")}, {"bLigaDesliga", tr("Liga-Desliga")}}, 16, 17);
  // Checking a class button runs its handler, whoever checks it, so the on-off groups are
  // shown exactly while "Liga-Desliga" is checked.
  connect(Tipo->button(0), &QAbstractButton::toggled, this, [this](bool on) {
    // toggled also fires for the button that loses its check, so without this test a change of
    // class would run both handlers.
    if (on)
      bContinuaClick();
  });
  // Both handlers dereference grpLigar and grpEfeito, which are made further down, so no class
  // button may be checked between here and the creation of grpEfeito.
  connect(Tipo->button(1), &QAbstractButton::toggled, this, [this](bool on) {
    if (on)
      bLigaDesligaClick();
  });

  QGroupBox *grpFaixa = AddGroupBox(this, "grpFaixa", tr("Faixa de variação"), {156, 38, 120, 55});
  Faixa = AddRadioButtons(
      grpFaixa,
      {{"bValoresPositivos", tr("Valores Positivos")}, {"bQualquerValor", tr("Qualquer Valor")}},
      16, 17);

  grpLigar = AddGroupBox(this, "grpLigar", tr("Ligar"), {6, 98, 143, 55});
  Ligar = AddRadioButtons(
      grpLigar,
      {{"bValoresAcima", tr("Para valores acima")}, {"bValoresAbaixo", tr("Para valores abaixo")}},
      16, 17);
  // An explicit hide is needed: a child that is merely not shown yet would appear together with
  // the dialog.
  grpLigar->hide();

  QGroupBox *grpSituacao = AddGroupBox(this, "grpSituacao", tr("Situação"), {156, 98, 120, 55});
  Situacao = AddRadioButtons(
      grpSituacao, {{"bAcordada", tr("Acordada")}, {"bDormindo", tr("Dormindo")}}, 16, 17);

  grpEfeito = AddGroupBox(this, "grpEfeito", tr("Efeito quando ligada"), {6, 157, 143, 76});
  Efeito = AddRadioButtons(
      grpEfeito, {{"bIgualA", tr("Igual a...")}, {"bFraco", tr("Fraco")}, {"bForte", tr("Forte")}},
      16, 18);
  grpEfeito->hide();

  QGroupBox *grpAutomudanca =
      AddGroupBox(this, "grpAutomudanca", tr("Auto-mudança"), {156, 157, 121, 76});
  Automudanca = AddRadioButtons(grpAutomudanca,
                                {{"bDiminui", tr("Diminui")}, {"bAumenta", tr("Aumenta")}}, 16, 17);
  scrAutoMudanca = new QScrollBar(Qt::Horizontal, grpAutomudanca);
  scrAutoMudanca->setObjectName(QStringLiteral("scrAutoMudanca"));
  scrAutoMudanca->setGeometry(8, 53, 108, 17);
  scrAutoMudanca->setRange(0, TVariableDialogModel::kSelfChangeMax);
  scrAutoMudanca->setSingleStep(1);
  // With a page step of 1, a click beside the thumb moves the bar as little as an arrow key does.
  scrAutoMudanca->setPageStep(1);
  scrAutoMudanca->setFocusPolicy(Qt::StrongFocus);
  // Qt's scroll bars invert their controls for the wheel, which also turns the arrow keys
  // of a horizontal bar around; here Right and the wheel rolled down both mean more.
  scrAutoMudanca->setInvertedControls(false);
  lAutoMudanca = new QLabel(grpAutomudanca);
  lAutoMudanca->setObjectName(QStringLiteral("lAutoMudanca"));
  lAutoMudanca->setFont(DialogFont(false));
  // Over the bar's right end, on the row of "Aumenta", whose clicks pass through it.
  lAutoMudanca->setGeometry(84, 34, 32, 17);
  lAutoMudanca->setAttribute(Qt::WA_TransparentForMouseEvents);
  lAutoMudanca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Writes the rate with two decimals and the system's decimal sign: a rate of 0.5 reads "0,50"
  // where the comma is used.
  auto showRate = [this](int position) {
    lAutoMudanca->setText(
        QLocale::system().toString(TVariableDialogModel::SelfChangeRate(position), 'f', 2));
  };
  connect(scrAutoMudanca, &QScrollBar::valueChanged, lAutoMudanca, showRate);
  // The bar already stands at 0 and valueChanged fires only on a change, so without this call the
  // label would stay empty until the bar first moves.
  showRate(0);

  QGroupBox *grpCombinacao =
      AddGroupBox(this, "grpCombinacao", tr("Combinar relacionamentos"), {280, 38, 165, 71});
  Combinacao = AddRadioButtons(grpCombinacao,
                               {{"bSoma", tr("Soma")},
                                {"bMultiplicacao", tr("Multiplicação")},
                                {"bMedia", tr("Média Aritimética")}},
                               16, 17);

  QGroupBox *GroupBox1 = AddGroupBox(this, "GroupBox1", tr("Cor"), {280, 116, 165, 65});
  BuildColorButtons(GroupBox1);

  QGroupBox *GroupBox2 = AddGroupBox(this, "GroupBox2", tr("Gráfico"), {280, 188, 165, 45});
  bGrafico = new QCheckBox(tr("Desenhar"), GroupBox2);
  bGrafico->setObjectName(QStringLiteral("bGrafico"));
  bGrafico->setFont(DialogFont(false));
  bGrafico->setGeometry(8, 18, 155, 17);

  // bOk and bCancelar are null before this call, and the tab order below lists them.
  AddOkCancel(*this, {280, 246, 77, 27}, {368, 246, 77, 27}, bOk, bCancelar);

  // The tab order is not the order of creation: the bar follows the self-change options, the two
  // groups that can be hidden come after it, and "Desenhar" comes last, after the dialog's
  // buttons. Hidden groups can stay in the list because Qt passes over hidden widgets. A new
  // control has to be added here to get its place.
  std::vector<QWidget *> order{edtNome};
  for (QButtonGroup *group : {Tipo, Faixa, Situacao, Automudanca})
    for (QAbstractButton *button : group->buttons())
      order.push_back(button);
  order.push_back(scrAutoMudanca);
  for (QButtonGroup *group : {Ligar, Efeito, Combinacao, Cores})
    for (QAbstractButton *button : group->buttons())
      order.push_back(button);
  order.insert(order.end(), {bOk, bCancelar, bGrafico});
  ChainTabOrder(order);
}

namespace {

// What a screen reader calls each colour button, in the order of kColorButtons.
constexpr const char *kColorNames[] = {
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Preto"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Vermelho escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Amarelo escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Verde escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Ciano escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Azul escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Magenta escuro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Cinza"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Vermelho claro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Amarelo claro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Verde claro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Ciano claro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Azul claro"),
    QT_TRANSLATE_NOOP("causim::TfVariavel", "Magenta claro"),
};
// A colour added without a name stops the build here instead of making BuildColorButtons read past
// the end of the names. Only the counts are compared; the matching order must be kept by hand.
static_assert(std::size(kColorNames) == std::tuple_size_v<decltype(kColorButtons)>);

} // namespace

void TfVariavel::BuildColorButtons(QGroupBox *box) {
  Cores = new QButtonGroup(box);
  Cores->setExclusive(true);
  for (int i = 0; i < static_cast<int>(kColorButtons.size()); ++i) {
    auto *button = new QToolButton(box);
    button->setObjectName(QString::fromLatin1(kColorButtons[i].Name));
    // The button shows just a coloured glyph, so this name is its only wording. tr finds the
    // translation because the names are marked with this class as their context.
    button->setAccessibleName(tr(kColorNames[i]));
    button->setAutoRaise(true);
    button->setCheckable(true);
    // One stop of the tab chain for the group, as for the options; the arrows choose.
    button->setFocusPolicy(Qt::TabFocus);
    button->setIcon(ColorGlyphIcon(kColorButtons[i].Value));
    button->setIconSize(QSize(kColorGlyphSize, kColorGlyphSize));
    // Seven buttons to a row, 19 pixels apart: index 6 lies at x = 17 + 19 * 6 = 131 in the first
    // row (y 19), and index 7 starts the second at x = 17 (y 38). There are only two rows, so an
    // index of 14 would land on top of index 7.
    button->setGeometry(17 + 19 * (i % 7), i < 7 ? 19 : 38, 16, 16);
    // The id is the index in kColorButtons, which is what Model.ColorIndex holds.
    Cores->addButton(button, i);
  }
}

// With no variable set, the model keeps the state it already has.
void TfVariavel::LoadModel() {
  if (Model.Variable)
    Model.FormShow();
}

// Only the visibility changes: the options in the hidden groups keep their checks, and
// PullFromWidgets still reads them for a continuous variable.
void TfVariavel::bContinuaClick() {
  grpLigar->hide();
  grpEfeito->hide();
}

void TfVariavel::bLigaDesligaClick() {
  grpLigar->show();
  grpEfeito->show();
}

void TfVariavel::PushToWidgets() {
  edtNome->setText(QString::fromStdString(Model.Name));
  // When this changes the checked button, its toggled handler runs and shows or hides the on-off
  // groups, so they need no separate update here.
  CheckInGroup(*Tipo, Model.OnOff ? 1 : 0);
  CheckInGroup(*Faixa, Model.AnyValue ? 1 : 0);
  CheckInGroup(*Ligar, Model.SwitchBelow ? 1 : 0);
  // The first button is "Acordada", so true maps to id 0 here, the reverse of the groups above.
  CheckInGroup(*Situacao, Model.Awake ? 0 : 1);
  // The model counts effects from 1 and the ids from 0: an effect of 3 checks id 2, "Forte".
  // Combination is shifted the same way.
  CheckInGroup(*Efeito, Model.EffectWhenOn - 1);
  CheckInGroup(*Automudanca, Model.SelfChangeDecreases ? 0 : 1);
  // The bar limits the value to 0..kSelfChangeMax, so a position outside that range comes back
  // limited from PullFromWidgets.
  scrAutoMudanca->setValue(Model.SelfChangePosition);
  CheckInGroup(*Combinacao, Model.Combination - 1);
  CheckInGroup(*Cores, Model.ColorIndex);
  bGrafico->setChecked(Model.Plot);
}

// checkedId() is -1 while a group has no checked button; Efeito and Combinacao would then yield 0,
// and ColorIndex -1.
void TfVariavel::PullFromWidgets() {
  Model.Name = edtNome->text().toStdString();
  Model.OnOff = Tipo->checkedId() == 1;
  Model.AnyValue = Faixa->checkedId() == 1;
  Model.SwitchBelow = Ligar->checkedId() == 1;
  Model.Awake = Situacao->checkedId() == 0;
  Model.EffectWhenOn = Efeito->checkedId() + 1;
  Model.SelfChangeDecreases = Automudanca->checkedId() == 0;
  Model.SelfChangePosition = scrAutoMudanca->value();
  Model.Combination = Combinacao->checkedId() + 1;
  Model.ColorIndex = Cores->checkedId();
  Model.Plot = bGrafico->isChecked();
}

} // namespace causim
