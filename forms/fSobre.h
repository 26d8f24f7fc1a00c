// TfrmSobre: the about box: the program's picture, name and version, and the people
// credited for its conception and its implementation.
#pragma once

#include <QDialog>

class QLabel;
class QFrame;

namespace causim {

class TPictureButton;

class TfrmSobre : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSobre(QWidget *parent = nullptr);

  QLabel *Image1;
  QLabel *Label6;
  QLabel *Label1;
  QFrame *Bevel1;
  QLabel *Label2;
  QLabel *Label3;
  QLabel *label10;
  QLabel *Label4;
  TPictureButton *BitBtn1;

protected:
  void showEvent(QShowEvent *event) override;
  // The box has no cancel button, so Escape does not close it.
  void keyPressEvent(QKeyEvent *event) override;
};

} // namespace causim
