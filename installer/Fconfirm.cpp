// The confirmation window: "&Sim" registers the model type, says so and closes; "Cancelar",
// Escape and the close box close without writing.
#include "Fconfirm.h"

#include "AssociationRoot.h"
#include "FileTypeRegistration.h"
#include "ModelFileType.h"

#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <utility>

namespace extreg {

namespace {

QPushButton *MakeButton(QWidget *parent, const QString &text, QStyle::StandardPixmap picture,
                        const QRect &geometry) {
  auto *button = new QPushButton(parent->style()->standardIcon(picture), text, parent);
  button->setGeometry(geometry);
  return button;
}

} // namespace

TfConfirma::TfConfirma(ProgramLocation program, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ShowError(ShowFailureBox), ShowRegistered(ShowFailureBox), Program(std::move(program)) {
  setWindowTitle(tr("Confirme:"));
  setFixedSize(317, 77);

  QFont face = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  face.setPixelSize(11);
  setFont(face);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  colours.setColor(QPalette::WindowText, Qt::black);
  colours.setColor(QPalette::ButtonText, Qt::black);
  setPalette(colours);
  setAutoFillBackground(true);

  Label1 = new QLabel(tr("Confirme a instalação do Causim"), this);
  Label1->setGeometry(0, 0, 317, 37);
  Label1->setAlignment(Qt::AlignCenter);
  QFont bold = face;
  bold.setBold(true);
  Label1->setFont(bold);

  // The style's own yes picture is a plain green dot; its check mark says yes.
  btnSim = MakeButton(this, tr("&Sim"), QStyle::SP_DialogApplyButton, QRect(37, 40, 77, 27));
  btnSim->setDefault(true);
  btnCancelar =
      MakeButton(this, tr("Cancelar"), QStyle::SP_DialogCancelButton, QRect(205, 40, 77, 27));
  setTabOrder(btnSim, btnCancelar);

  connect(btnSim, &QPushButton::clicked, this, &TfConfirma::SimClick);
  // QDialog answers Escape and the close box with reject() as well.
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Left unplaced, a window without a parent is centred on the screen when first shown.
}

void TfConfirma::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  FormShow();
}

void TfConfirma::FormShow() {
  btnSim->setFocus();
}

void TfConfirma::SimClick() {
  if (Program.path.isEmpty())
    return Fail(Program.failure);
  QString launchable;
  if (causim::TResult found = AssociationRoot::LaunchablePath(Program.path, launchable);
      !found.Ok())
    return Fail(found);
  QStringList places;
  if (causim::TResult registered =
          RegisterFileType(kModelExtension, kModelDescription, launchable, &places);
      !registered.Ok())
    return Fail(registered);
  failed_ = false;
  if (launchable != Program.path) // the link the desktop starts it through
    places.append(QDir::toNativeSeparators(launchable));
  ShowRegistered(this, RegisteredBox(kModelExtension, Program.path, places));
  accept();
}

void TfConfirma::Fail(const causim::TResult &failure) {
  failed_ = true;
  ShowError(this, FailureBoxFor(failure));
}

} // namespace extreg
