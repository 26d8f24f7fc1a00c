// The speed dialog's controls and the position/interval conversions.
#include "forms/Fveloc.h"

#include "forms/DialogLayout.h"
#include "forms/PictureButton.h"
#include "platform/Rounding.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace causim {

namespace {
// Converts between a speed position of 0 to 100 and a timer interval, and builds the dialog around
// a bar that holds the position. Each position takes 9.99 ms off 1000, so the fastest one still
// leaves 1 ms and not 0. The dialog applies nothing itself: OK and Cancel only close it with their
// result, and the choice stays in scrVelocidade.
constexpr long double kMillisecondsPerStep = 9.99L;
constexpr int kSlowestInterval = 1000;
} // namespace

int SpeedPositionFromInterval(int milliseconds) {
  const int position = RoundHalfEven((kSlowestInterval - milliseconds) / kMillisecondsPerStep);
  // An interval of 1500 gives -50 before the clamp and 0 after it.
  return std::clamp(position, 0, 100);
}

int IntervalFromSpeedPosition(int position) {
  // Nothing is clamped here; the bar's range keeps the result within 1000 to 1. Position 101 would
  // give -9.
  return RoundHalfEven(kSlowestInterval - position * kMillisecondsPerStep);
}

TfVelocidade::TfVelocidade(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fVelocidade"));
  MakeFixedDialog(*this, tr("Velocidade"), 169, 90);

  GroupBox1 = AddGroupBox(this, "GroupBox1", tr("Velocidade da Animação"), QRect(5, 4, 159, 48));
  scrVelocidade = new QScrollBar(Qt::Horizontal, GroupBox1);
  scrVelocidade->setObjectName(QStringLiteral("scrVelocidade"));
  scrVelocidade->setGeometry(8, 20, 99, 17);
  scrVelocidade->setRange(0, 100);
  scrVelocidade->setSingleStep(1);
  scrVelocidade->setPageStep(1);
  // The right arrow key speeds up, as the thumb moves right. Tab reaches the bar; a click
  // leaves the keyboard on OK.
  scrVelocidade->setInvertedControls(false);
  scrVelocidade->setFocusPolicy(Qt::TabFocus);
  lIntervalo = new QLabel(GroupBox1);
  lIntervalo->setObjectName(QStringLiteral("lIntervalo"));
  lIntervalo->setFont(DialogFont(false));
  lIntervalo->setGeometry(109, 20, 44, 17);
  lIntervalo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto showInterval = [this](int position) {
    lIntervalo->setText(QStringLiteral("%1 ms").arg(IntervalFromSpeedPosition(position)));
  };
  connect(scrVelocidade, &QScrollBar::valueChanged, lIntervalo, showInterval);
  // The bar emits nothing until it moves from 0, so the label gets its first text, 1000 ms, here.
  showInterval(0);

  OKBtn = new TPictureButton(tr("OK"), QStyle::SP_DialogOkButton,
                             TPictureButton::Layout::PictureAtLeft, this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(5, 58, 77, 27);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

  // Escape and the close box reject, as this button does.
  CancelBtn = new TPictureButton(tr("Cancel"), QStyle::SP_DialogCancelButton,
                                 TPictureButton::Layout::PictureAtLeft, this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(89, 58, 77, 27);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  ChainTabOrder({scrVelocidade, OKBtn, CancelBtn});
}

void TfVelocidade::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  // The arrows move the speed at once; Enter still answers OK.
  scrVelocidade->setFocus();
}

} // namespace causim
