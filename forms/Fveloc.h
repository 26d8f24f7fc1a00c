// TfVelocidade: the speed dialog, a scroll bar from slowest (0) to fastest (100), and the
// conversions between its position and the interval of the animation timer.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QScrollBar;

namespace causim {

class TPictureButton;

// Scroll-bar position shown for a timer interval: (1000 - interval) / 9.99 rounded half to
// even, kept within 0..100 (an interval above 1000 ms, possible only from a model file,
// shows the slowest position).
int SpeedPositionFromInterval(int milliseconds);
// Timer interval chosen by a position: 1000 - position * 9.99 rounded half to even.
int IntervalFromSpeedPosition(int position);

class TfVelocidade : public QDialog {
  Q_OBJECT
public:
  explicit TfVelocidade(QWidget *parent = nullptr);

  QGroupBox *GroupBox1;
  QScrollBar *scrVelocidade;
  QLabel *lIntervalo; // the timer interval the bar stands at
  TPictureButton *OKBtn;
  TPictureButton *CancelBtn;

protected:
  void showEvent(QShowEvent *event) override;
};

} // namespace causim
