// The note on the animated levels at the foot of the main window.
#include "forms/AnimatedLevelsNote.h"

#include "forms/AnimationController.h"
#include "forms/DocumentController.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace causim {

TAnimatedLevelsNote::TAnimatedLevelsNote(QStatusBar &bar, TAnimationController &animation,
                                         TDocumentController &document, QAction &restore)
    : QObject(&bar), bar_(bar) {
  setObjectName(QStringLiteral("NotaNiveis"));
  bar.setObjectName(QStringLiteral("BarraEstado"));
  bar.setSizeGripEnabled(false);
  lNiveis = new QLabel(tr("Os níveis são os do fim da animação, e assim serão gravados; "
                          "\"Valores antes de animar\" traz de volta os do começo."),
                       &bar);
  lNiveis->setObjectName(QStringLiteral("lNiveis"));
  lNiveis->setWordWrap(true);
  bar.addWidget(lNiveis, 1);
  bar.hide();
  connect(&animation, &TAnimationController::Started, this, [this] {
    ran_ = true;
    Hide();
  });
  // A stop without a run (closing, "Salvar como") leaves the levels as they were.
  connect(&animation, &TAnimationController::Stopped, this, [this] {
    if (ran_)
      Show();
    ran_ = false;
  });
  // These come after the stop they begin with.
  connect(&restore, &QAction::triggered, this, &TAnimatedLevelsNote::Hide);
  connect(&animation, &TAnimationController::ValuesZeroed, this, &TAnimatedLevelsNote::Hide);
  connect(&document, &TDocumentController::ModelReplaced, this, &TAnimatedLevelsNote::Hide);
}

void TAnimatedLevelsNote::Show() {
  bar_.show();
}

void TAnimatedLevelsNote::Hide() {
  bar_.hide();
}

} // namespace causim
