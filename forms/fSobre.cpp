// The about box's controls.
#include "forms/fSobre.h"

#include "forms/DialogLayout.h"
#include "forms/PictureButton.h"
#include "forms/ToolBarPictures.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace causim {

namespace {

// Builds a fixed-size dialog of hand-placed labels, a separator and one OK button, all owned by
// the dialog or a child of it, so Qt frees them with it. The constructor does the whole layout in
// pixel coordinates; showing the dialog then centres it and gives the button the focus, and key
// presses pass through a filter that swallows Escape. The credit text is only marked for
// translation here: tr() looks it up when the constructor runs.
constexpr const char *kCreditedTeam = QT_TRANSLATE_NOOP("causim::TfrmSobre", "Equipe causim");

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, QPoint at, int pixelHeight,
                 bool bold) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = DialogFont(bold);
  font.setPixelSize(pixelHeight);
  label->setFont(font);
  label->move(at);
  // No layout manages the label, so it is fitted to its text here, once the font that decides the
  // size is set.
  label->adjustSize();
  return label;
}

} // namespace

TfrmSobre::TfrmSobre(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSobre"));
  MakeFixedDialog(*this, QStringLiteral("Causim"), 235, 203);
  setFont(DialogFont(false));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, 8, 32, 32);
  Image1->setPixmap(ProgramPicture(devicePixelRatio()));

  Label6 = AddLabel(this, "Label6", QStringLiteral("Causim"), {44, 9}, 32, false);
  Label1 = AddLabel(this, "Label1", tr("versão 1.0"), {44, 45}, 13, true);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(44, 60, 181, 9);
  // Bevel1 draws nothing itself: its child line, 2 pixels high at y 7, fills the last two of its 9
  // rows.
  Bevel1->setFrameShape(QFrame::NoFrame);
  auto *line = new QFrame(Bevel1); // the line along the bevel's bottom edge
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(0, 7, 181, 2);

  Label2 = AddLabel(this, "Label2", tr("Concepção e Modelagem:"), {44, 73}, 13, true);
  Label3 = AddLabel(this, "Label3", tr(kCreditedTeam), {64, 93}, 13, false);
  label10 = AddLabel(this, "label10", tr("Implementação:"), {44, 125}, 13, true);
  Label4 = AddLabel(this, "Label4", tr(kCreditedTeam), {64, 145}, 13, false);

  BitBtn1 = new TPictureButton(tr("OK"), QStyle::SP_DialogOkButton, TPictureButton::Layout::Centred,
                               this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(80, 176, 75, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSobre::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  BitBtn1->setFocus();
}

void TfrmSobre::keyPressEvent(QKeyEvent *event) {
  // QDialog's own handler would reject the dialog on Escape, so the key ends here; other keys,
  // such as Enter for the default button, still reach it.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace causim
