// TfConfirma: asks whether to save a changed model before it is closed. Its result is
// Yes (save first), No (go on without saving) or Cancel (abandon the command).
#pragma once

#include <QDialog>

class QLabel;

namespace causim {

class TPictureButton;

class TfConfirma : public QDialog {
  Q_OBJECT
public:
  // Results of exec().
  enum Answer { Cancel = QDialog::Rejected, Yes = 10, No = 11 };

  explicit TfConfirma(QWidget *parent = nullptr);

  // Gives the keyboard focus to btnCancelar, so Enter right away answers "Cancelar".
  void FormShow();

  QLabel *Label1;
  TPictureButton *btnSim;
  TPictureButton *btnNao;
  TPictureButton *btnCancelar;

protected:
  void showEvent(QShowEvent *event) override;
  // Escape, like the close box, answers Cancel.
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace causim
