// The save-confirmation dialog's controls and keys.
#include "forms/Fconfirm.h"

#include "forms/DialogLayout.h"
#include "forms/PictureButton.h"

#include <QKeyEvent>
#include <QLabel>

namespace causim {

namespace {

// Builds a fixed question box whose three buttons each end the dialog with a result code of their
// own. AddAnswerButton ties a click to done() with that code, so exec() returns Yes, No or Cancel
// without passing through accept(). Showing the dialog centres it and then moves the focus to
// btnCancelar. Escape ends in done(Cancel) as well.
TPictureButton *AddAnswerButton(TfConfirma &dialog, const char *name, const QString &caption,
                                QStyle::StandardPixmap picture, int left, int answer) {
  auto *button =
      new TPictureButton(caption, picture, TPictureButton::Layout::PictureAtLeft, &dialog);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 40, 77, 27);
  QObject::connect(button, &QPushButton::clicked, &dialog,
                   [&dialog, answer] { dialog.done(answer); });
  return button;
}

} // namespace

TfConfirma::TfConfirma(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fConfirma"));
  MakeFixedDialog(*this, tr("Confirme:"), 317, 77);
  setFont(DialogFont(false));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);

  Label1 = new QLabel(tr("Deseja gravar o modelo antes de fechá-lo?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(DialogFont(true));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(0, 0, 317, 37);

  // The left edges 37, 121 and 205 are 84 apart: a button of 77 and a gap of 7.
  btnSim = AddAnswerButton(*this, "btnSim", tr("&Sim"), kYesPicture, 37, Yes);
  // The default mark stays on btnSim, but FormShow moves the focus away from it each time the
  // dialog is shown.
  btnSim->setDefault(true);
  btnNao = AddAnswerButton(*this, "btnNao", tr("&Não"), kNoPicture, 121, No);
  btnCancelar = AddAnswerButton(*this, "btnCancelar", tr("Cancelar"), QStyle::SP_DialogCancelButton,
                                205, Cancel);
  ChainTabOrder({btnSim, btnNao, btnCancelar});
}

void TfConfirma::FormShow() {
  btnCancelar->setFocus();
}

void TfConfirma::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  FormShow();
}

// Escape means "take me back": the command is abandoned and the model stays. It never
// answers "Não", which would throw the changes away.
void TfConfirma::keyPressEvent(QKeyEvent *event) {
  // Escape with a modifier and all other keys go on to QDialog, which handles Enter.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    done(Cancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

} // namespace causim
