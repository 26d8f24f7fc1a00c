// After an animation the levels on the drawing are where the animation left them, and
// "Gravar" writes them so. A line at the foot of the main window says so, and that
// "Valores antes de animar" brings the start back, until the levels are restored or zeroed,
// or another model comes. The line is hidden otherwise, so the window's layout is as
// before until an animation has run.
#pragma once

#include <QObject>

class QAction;
class QLabel;
class QStatusBar;

namespace causim {

class TAnimationController;
class TDocumentController;

class TAnimatedLevelsNote : public QObject {
  Q_OBJECT
public:
  TAnimatedLevelsNote(QStatusBar &bar, TAnimationController &animation,
                      TDocumentController &document, QAction &restore);

  QLabel *lNiveis;

private:
  void Show();
  void Hide();

  QStatusBar &bar_;
  bool ran_ = false;
};

} // namespace causim
