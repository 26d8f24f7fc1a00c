// The relationship dialog's widgets, laid out at fixed places, and their exchange with the
// model.
#include "forms/Frel.h"

#include "forms/DialogLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include <QMouseEvent>
#include <QShowEvent>
#include <algorithm>

namespace causim {

namespace {

// The written layout: the dialog's width, the type group's and its options'.
constexpr int kDialogWidth = 217;
constexpr int kDialogHeight = 248;
constexpr int kTipoWidth = 210;
// The two options start at 17 and 16, so with widths 191 and 192 both end at 208, inside the 210
// of the group.
constexpr int kTipo1Width = 191;
constexpr int kTipo2Width = 192;
constexpr int kOkLeft = 49;
constexpr int kCancelLeft = 134;
constexpr int kButtonsTop = 216;

// Radio captions take '&' as a mnemonic mark; a variable's name shows as it is written.
QString LiteralCaption(const std::string &utf8) {
  // "A&B" becomes "A&&B", which Qt draws as "A&B"; a single mark would vanish and underline the B
  // as a shortcut.
  return QString::fromStdString(utf8).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The position is relative to the box. Plain text keeps a name with "<" or tags in it from being
// read as rich text.
QLabel *AddOptionLabel(QWidget *box, const char *name, int x, int y) {
  auto *label = new QLabel(box);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(DialogFont(false));
  label->setTextFormat(Qt::PlainText);
  label->move(x, y);
  return label;
}

} // namespace

TfRelacionamento::TfRelacionamento(QWidget *parent) : TPropertyDialog(parent) {
  setObjectName(QStringLiteral("fRelacionamento"));
  MakeFixedDialog(*this, tr("Relacionamento"), kDialogWidth, kDialogHeight);
  BuildControls();
  // The form starts as its controls are in the model's initial state.
  PushToWidgets();
}

// Makes the widgets that PushToWidgets() and WidenForTheNames() use without a null check, so the
// constructor runs it first.
void TfRelacionamento::BuildControls() {
  grpTipo = AddGroupBox(this, "grpTipo", tr("Tipo de Relacionamento"), {4, 2, 210, 87});
  Tipo = AddRadioButtons(grpTipo, {{"bTipo1", QString()}, {"bTipo2", QString()}}, 17, 34);
  // The 34 pixels between the tops of the two options leave room for the label that sits under
  // each.
  Tipo->button(0)->setGeometry(17, 17, 191, 17);
  Tipo->button(1)->setGeometry(16, 51, 192, 17);
  lTipo1 = AddOptionLabel(grpTipo, "lTipo1", 33, 32);
  lTipo2 = AddOptionLabel(grpTipo, "lTipo2", 32, 66);
  // A label is no part of its radio button and ignores clicks by itself; eventFilter() turns them
  // into a choice.
  lTipo1->installEventFilter(this);
  lTipo2->installEventFilter(this);

  QGroupBox *grpDirecao = AddGroupBox(this, "grpDirecao", tr("Direção"), {4, 93, 120, 55});
  Direcao =
      AddRadioButtons(grpDirecao, {{"bMesma", tr("Mesma")}, {"bOposta", tr("Oposta")}}, 16, 17);

  QGroupBox *grpSituacao = AddGroupBox(this, "grpSituacao", tr("Situação"), {4, 153, 120, 55});
  Situacao = AddRadioButtons(
      grpSituacao, {{"bAcordado", tr("Acordado")}, {"bDormindo", tr("Dormindo")}}, 16, 17);

  QGroupBox *grpEfeito = AddGroupBox(this, "grpEfeito", tr("Efeito"), {131, 93, 83, 74});
  Efeito = AddRadioButtons(
      grpEfeito, {{"bFraco", tr("Fraco")}, {"bNormal", tr("Normal")}, {"bForte", tr("Forte")}}, 16,
      18);

  AddOkCancel(*this, {kOkLeft, kButtonsTop, 77, 27}, {kCancelLeft, kButtonsTop, 77, 27}, bOk,
              bCancelar);

  // Keyboard order: the options group by group, then OK and Cancel, which must exist by now.
  std::vector<QWidget *> order;
  for (QButtonGroup *group : {Tipo, Direcao, Situacao, Efeito})
    for (QAbstractButton *button : group->buttons())
      order.push_back(button);
  order.insert(order.end(), {bOk, bCancelar});
  ChainTabOrder(order);
}

void TfRelacionamento::LoadModel() {
  if (Model.Relationship)
    Model.FormShow();
}

QWidget *TfRelacionamento::FirstField() const {
  // With nothing checked, checkedButton() is null and the first option takes the focus.
  return Tipo->checkedButton() ? Tipo->checkedButton() : Tipo->button(0);
}

void TfRelacionamento::lTipo1Click() {
  // setChecked() does not move the focus; the second call does, so that the arrow keys go on from
  // the option clicked.
  Tipo->button(0)->setChecked(true);
  Tipo->button(0)->setFocus(Qt::MouseFocusReason);
}

void TfRelacionamento::lTipo2Click() {
  Tipo->button(1)->setChecked(true);
  Tipo->button(1)->setFocus(Qt::MouseFocusReason);
}

bool TfRelacionamento::eventFilter(QObject *watched, QEvent *event) {
  if (watched != lTipo1 && watched != lTipo2)
    return QDialog::eventFilter(watched, event);
  // False lets the label handle the event as usual, painting included.
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return false;
  // The type was checked above, so the cast holds.
  auto *mouse = static_cast<QMouseEvent *>(event);
  if (mouse->button() != Qt::LeftButton)
    return false;
  // A click: pressed and released over the label.
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint())) {
    if (watched == lTipo1)
      lTipo1Click();
    else
      lTipo2Click();
  }
  // Press and release of the left button both stop here, even when the release falls outside the
  // label and selects nothing. Qt sends the release to the widget that was pressed, wherever the
  // pointer is by then, hence the test of the position.
  return true;
}

// The order matters: the texts go in first, then the labels take their size, and only then can
// WidenForTheNames() measure them.
void TfRelacionamento::PushToWidgets() {
  Tipo->button(0)->setText(LiteralCaption(Model.Tipo1Caption));
  Tipo->button(1)->setText(LiteralCaption(Model.Tipo2Caption));
  lTipo1->setText(QString::fromStdString(Model.Tipo1Label));
  lTipo2->setText(QString::fromStdString(Model.Tipo2Label));
  lTipo1->adjustSize();
  lTipo2->adjustSize();
  // Each option is one sentence, its caption and the label under it; before the first
  // relationship the group's title names them.
  auto sentence = [](const std::string &caption, const std::string &label) {
    return caption.empty() ? QString() : QString::fromStdString(caption + " " + label);
  };
  Tipo->button(0)->setAccessibleName(sentence(Model.Tipo1Caption, Model.Tipo1Label));
  Tipo->button(1)->setAccessibleName(sentence(Model.Tipo2Caption, Model.Tipo2Label));
  WidenForTheNames();
  // Button 0 stands for true in these three groups: Same == false checks id 1, bOposta.
  // PullFromWidgets() reads them by the same rule.
  CheckInGroup(*Tipo, Model.Rate ? 0 : 1);
  CheckInGroup(*Direcao, Model.Same ? 0 : 1);
  CheckInGroup(*Situacao, Model.Awake ? 0 : 1);
  CheckInGroup(*Efeito, Model.StrengthIndex);
}

void TfRelacionamento::WidenForTheNames() {
  // Starts at 0, so short names never make the dialog narrower than the written layout.
  int wider = 0;
  for (int i = 0; i < 2; ++i) {
    QAbstractButton *option = Tipo->button(i);
    const QStyle *look = option->style();
    const int caption = look->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                        look->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option) +
                        option->fontMetrics().horizontalAdvance(option->text().remove(u'&'));
    // The options end two pixels inside the group's right edge; so must the labels.
    const QLabel *label = i == 0 ? lTipo1 : lTipo2;
    // Takes the largest overflow of captions and labels. A label at x 33 that is 190 wide ends at
    // 223, 15 past the limit of 208, so everything grows by at least 15.
    wider = std::max({wider, caption - (i == 0 ? kTipo1Width : kTipo2Width),
                      label->x() + label->width() - (kTipoWidth - 2)});
  }
  // Each size and place is counted from the constants, not from the present one, so widening does
  // not add up between uses and shorter names bring the dialog back to its width.
  grpTipo->resize(kTipoWidth + wider, grpTipo->height());
  Tipo->button(0)->resize(kTipo1Width + wider, Tipo->button(0)->height());
  Tipo->button(1)->resize(kTipo2Width + wider, Tipo->button(1)->height());
  setFixedSize(kDialogWidth + wider, kDialogHeight);
  bOk->move(kOkLeft + wider, kButtonsTop);
  bCancelar->move(kCancelLeft + wider, kButtonsTop);
}

// The inverse of the CheckInGroup() calls in PushToWidgets(); the strength is the id itself, 0 to
// 2 for the three options.
void TfRelacionamento::PullFromWidgets() {
  Model.Rate = Tipo->checkedId() == 0;
  Model.Same = Direcao->checkedId() == 0;
  Model.Awake = Situacao->checkedId() == 0;
  Model.StrengthIndex = Efeito->checkedId();
}

} // namespace causim
