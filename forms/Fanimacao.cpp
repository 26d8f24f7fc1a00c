// The choice of ticks for an animation export.
#include "forms/Fanimacao.h"

#include "image/AnimationGif.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace causim {

namespace {
constexpr int kDefaultTicks = 100;
constexpr int kMostTicks = 100000;
constexpr int kMostEvery = 1000;
} // namespace

TfAnimacao::TfAnimacao(int intervalMs, QWidget *parent) : QDialog(parent), intervalMs_(intervalMs) {
  setObjectName(QStringLiteral("fAnimacao"));
  setWindowTitle(tr("Exportar animação"));
  auto *form = new QFormLayout;
  edtPassos = new QSpinBox(this);
  edtPassos->setObjectName(QStringLiteral("edtPassos"));
  // Zero is allowed: ShowResult then still counts one frame.
  edtPassos->setRange(0, kMostTicks);
  edtPassos->setValue(kDefaultTicks);
  form->addRow(tr("&Passos a gravar:"), edtPassos);
  edtQuadro = new QSpinBox(this);
  edtQuadro->setObjectName(QStringLiteral("edtQuadro"));
  // The minimum of 1 matters beyond the input itself: ShowResult divides by this value.
  edtQuadro->setRange(1, kMostEvery);
  edtQuadro->setValue(1);
  form->addRow(tr("Um &quadro a cada (passos):"), edtQuadro);
  lResultado = new QLabel(this);
  lResultado->setObjectName(QStringLiteral("lResultado"));

  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(lResultado);
  column->addWidget(buttons);

  // Connected only once both boxes and the label exist, since ShowResult uses all three. The
  // values set above therefore emitted nothing to it, and the direct call below fills the label
  // for the first time.
  connect(edtPassos, &QSpinBox::valueChanged, this, &TfAnimacao::ShowResult);
  connect(edtQuadro, &QSpinBox::valueChanged, this, &TfAnimacao::ShowResult);
  ShowResult();
}

long long TfAnimacao::Ticks() const {
  return edtPassos->value();
}

long long TfAnimacao::Every() const {
  return edtQuadro->value();
}

void TfAnimacao::ShowResult() {
  // Whole division drops an incomplete last group of ticks, and one frame is added to the count:
  // 100 ticks with a frame every 30 give 3 + 1 = 4, and every 1 give 101.
  const long long frames = Ticks() / Every() + 1;
  // The time per frame depends on the model's interval and Every(), not on how many ticks are
  // recorded.
  lResultado->setText(
      tr("Quadros: %1, de %2 s cada um (a velocidade do modelo)")
          .arg(QLocale().toString(frames))
          .arg(QLocale().toString(TGifFrameClock(intervalMs_, Every()).FrameSeconds(), 'f', 2)));
}

} // namespace causim
