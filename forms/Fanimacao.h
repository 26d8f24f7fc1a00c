// The first question of "Exportar animação...": how many ticks to record and a frame every
// how many ticks, with what that makes (the frames and the time of each).
#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

namespace causim {

class TfAnimacao : public QDialog {
  Q_OBJECT
public:
  // `intervalMs`: the speed's interval, which gives the time of a frame.
  explicit TfAnimacao(int intervalMs, QWidget *parent = nullptr);

  long long Ticks() const;
  long long Every() const;

  QSpinBox *edtPassos, *edtQuadro;
  QLabel *lResultado;

private:
  void ShowResult();
  int intervalMs_; // the model's speed
};

} // namespace causim
