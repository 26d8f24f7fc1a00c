// The "Laços" window: the list of loops following the model, the chosen loop over the
// drawing, and the dominant loop of a running animation.
#include "forms/Flacos.h"

#include "editor/MadeOrder.h"
#include "editor/uEditor.h"
#include "forms/LoopHighlight.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace causim {

namespace {

// Often enough to follow a run by eye; a tick may come every millisecond.
constexpr int kDominanceInterval = 250; // ms
// A screen reader hears of a new dominant loop at most this often.
constexpr qint64 kTellInterval = 1000; // ms

QString PolarityWords(TLoopPolarity polarity) {
  switch (polarity) {
  case TLoopPolarity::Reinforcing:
    return TfLacos::tr("Laço de reforço");
  case TLoopPolarity::Balancing:
    return TfLacos::tr("Laço de equilíbrio");
  case TLoopPolarity::Undetermined:
    break;
  }
  return TfLacos::tr("Laço indeterminado");
}

} // namespace

TfLacos::TfLacos(TEditor &editor, QWidget *parent) : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("fLacos"));
  setWindowTitle(tr("Laços"));
  resize(420, 360);
  auto *column = new QVBoxLayout(this);
  lSituacao = new QLabel(this);
  lSituacao->setObjectName(QStringLiteral("lSituacao"));
  lSituacao->setWordWrap(true);
  column->addWidget(lSituacao);
  lLegenda = new QLabel(this);
  lLegenda->setObjectName(QStringLiteral("lLegenda"));
  lLegenda->setWordWrap(true);
  column->addWidget(lLegenda);
  lstLacos = new QListWidget(this);
  lstLacos->setObjectName(QStringLiteral("lstLacos"));
  lstLacos->setAccessibleName(tr("Laços de realimentação"));
  lstLacos->setSelectionMode(QAbstractItemView::SingleSelection);
  column->addWidget(lstLacos);
  connect(lstLacos, &QListWidget::currentRowChanged, this, &TfLacos::Choose);
  lDominante = new QLabel(this);
  lDominante->setObjectName(QStringLiteral("lDominante"));
  lDominante->setWordWrap(true);
  // A name of its own: a label without one would tell every new text as it is shown.
  lDominante->setAccessibleName(tr("Laço dominante"));
  column->addWidget(lDominante);
  lDominante->hide();

  dominanceTimer_ = new QTimer(this);
  dominanceTimer_->setObjectName(QStringLiteral("DominanceTimer"));
  dominanceTimer_->setInterval(kDominanceInterval);
  connect(dominanceTimer_, &QTimer::timeout, this, &TfLacos::ShowDominance);
  clock_.start();
  Now = [this] { return clock_.elapsed(); };
}

QString TfLacos::Describe(const TLoopStructure &structure, const TFeedbackLoop &loop) {
  return tr("%1 %2: %3")
      .arg(PolarityWords(loop.Polarity), QString::fromStdString(loop.Name),
           QString::fromStdString(LoopMemberNames(structure, loop, ", ")));
}

// The list has the keyboard, on its first loop: Up and Down walk the loops at once.
void TfLacos::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  Refresh();
  if (lstLacos->currentRow() < 0 && lstLacos->count() > 0)
    lstLacos->setCurrentRow(0);
  lstLacos->setFocus(Qt::OtherFocusReason);
}

// Hidden, the window neither follows the model nor leaves a loop drawn, and no scores run.
void TfLacos::hideEvent(QHideEvent *event) {
  ForgetDominance();
  {
    const QSignalBlocker quiet(lstLacos);
    lstLacos->setCurrentRow(-1);
  }
  Highlight(-1);
  QDialog::hideEvent(event);
}

void TfLacos::Refresh() {
  if (!isVisible())
    return;
  TLoopStructure now = TakeLoopStructure(editor_);
  if (searchedAny_ && now == searched_) {
    // The same loops; their objects may have been replaced by equal ones.
    Highlight(drawn_);
    return;
  }
  const std::vector<const TObjGrafico *> chosen = ObjectsOf(lstLacos->currentRow());
  searched_ = std::move(now);
  searchedAny_ = true;
  loops_ = FindFeedbackLoops(editor_);
  // Scores of the old loops mean nothing now; a running animation starts them afresh.
  ForgetDominance();
  drawn_ = -1;
  FillList(chosen);
}

void TfLacos::ModelReplaced() {
  ForgetDominance();
  {
    const QSignalBlocker quiet(lstLacos);
    lstLacos->setCurrentRow(-1); // a loop of the last model is none of this one's
  }
  Highlight(-1);
  Refresh();
}

void TfLacos::ForgetDominance() {
  dominance_.Stop();
  dominanceTimer_->stop();
  lDominante->hide();
  lDominante->clear();
  shown_ = told_ = {};
}

void TfLacos::FillList(const std::vector<const TObjGrafico *> &chosen) {
  int again = -1;
  {
    const QSignalBlocker quiet(lstLacos);
    lstLacos->clear();
    for (std::size_t i = 0; i < loops_.Loops.size(); ++i) {
      const TFeedbackLoop &loop = loops_.Loops[i];
      const QString members = QString::fromStdString(LoopMemberNames(searched_, loop, " → "));
      auto *item = new QListWidgetItem(
          QStringLiteral("%1  %2").arg(QString::fromStdString(loop.Name), members), lstLacos);
      item->setData(Qt::AccessibleTextRole, Describe(searched_, loop));
      if (again < 0 && !chosen.empty() && ObjectsOf(static_cast<int>(i)) == chosen)
        again = static_cast<int>(i);
    }
  }
  const auto count = static_cast<int>(loops_.Loops.size());
  QString situation = count == 0 ? tr("O modelo não tem laços de realimentação.")
                                 : tr("Laços de realimentação: %1.").arg(count);
  if (loops_.Capped)
    situation = QString::fromStdString(CappedLoopsText());
  lSituacao->setText(situation);
  const bool undetermined =
      std::any_of(loops_.Loops.begin(), loops_.Loops.end(), [](const TFeedbackLoop &loop) {
        return loop.Polarity == TLoopPolarity::Undetermined;
      });
  lLegenda->setText(undetermined ? tr("R: reforço, B: equilíbrio, U: indeterminado")
                                 : tr("R: reforço, B: equilíbrio"));
  lLegenda->setVisible(count > 0);
  if (again >= 0)
    lstLacos->setCurrentRow(again); // draws it, under its new name
  else
    Highlight(-1);
}

std::vector<const TObjGrafico *> TfLacos::ObjectsOf(int index) const {
  std::vector<const TObjGrafico *> objects;
  if (index < 0 || index >= static_cast<int>(loops_.Loops.size()))
    return objects;
  const TFeedbackLoop &loop = loops_.Loops[static_cast<std::size_t>(index)];
  const TMadeOrder order(editor_);
  // The loops of a search before an edit may name objects that have gone since.
  for (int v : loop.Variables)
    if (static_cast<std::size_t>(v) < order.Variables.size())
      objects.push_back(order.Variables[static_cast<std::size_t>(v)]);
  for (int r : loop.Relationships)
    if (static_cast<std::size_t>(r) < order.Relationships.size())
      objects.push_back(order.Relationships[static_cast<std::size_t>(r)]);
  return objects;
}

void TfLacos::Choose(int row) {
  Highlight(row);
}

void TfLacos::Highlight(int index, bool describe) {
  drawn_ = index >= 0 && index < static_cast<int>(loops_.Loops.size()) ? index : -1;
  if (describe)
    DescribeDrawn();
  if (drawn_ < 0) {
    if (ShowLoop)
      ShowLoop(nullptr);
    return;
  }
  const TFeedbackLoop &loop = loops_.Loops[static_cast<std::size_t>(drawn_)];
  TLoopHighlight highlight;
  const TMadeOrder order(editor_);
  for (int v : loop.Variables)
    highlight.Variables.push_back(order.Variables[static_cast<std::size_t>(v)]);
  for (int r : loop.Relationships)
    highlight.Relationships.push_back(order.Relationships[static_cast<std::size_t>(r)]);
  highlight.Label = QString::fromStdString(loop.Name);
  if (ShowLoop)
    ShowLoop(&highlight);
}

void TfLacos::DescribeDrawn() {
  if (DescribeLoop)
    DescribeLoop(drawn_ < 0 ? QString()
                            : Describe(searched_, loops_.Loops[static_cast<std::size_t>(drawn_)]));
}

// --- The dominant loop of a run ---------------------------------------------------------

void TfLacos::AnimationStarted() {
  if (!isVisible())
    return;
  Refresh();
  dominance_.Start(editor_, loops_.Loops, true);
  shown_ = {};
  dominanceTimer_->start();
}

// Opened during a run, or searched again, the window starts its scores at the next tick.
void TfLacos::AnimationTicked() {
  if (!isVisible())
    return;
  if (!dominance_.Running()) {
    dominance_.Start(editor_, loops_.Loops, false);
    dominanceTimer_->start();
    return;
  }
  dominance_.Tick();
}

// The last dominant loop stays drawn and is still told if its turn had not come.
void TfLacos::AnimationStopped() {
  if (!dominance_.Running())
    return;
  ShowDominance();
  dominance_.Stop();
}

void TfLacos::ShowDominance() {
  std::optional<TDominanceShown> now;
  if (dominance_.Running())
    if (const std::optional<int> dominant = dominance_.Dominant())
      now = dominance_.Still() ? TDominanceShown{dominance_.LastDominant(), true}
                               : TDominanceShown{*dominant, false};
  if (now && *now != shown_) {
    shown_ = *now;
    // The drawing changes at once; what the area says, when the change is told.
    Highlight(shown_.Loop, false);
    lDominante->setText(DominanceText(shown_));
    lDominante->show();
  }
  TellDominance();
  if (!dominance_.Running() && told_ == shown_)
    dominanceTimer_->stop();
}

QString TfLacos::DominanceText(TDominanceShown shown) const {
  if (shown.Loop < 0)
    return shown.Still ? tr("Nada muda agora (valores parados ou no limite de 6); nenhum laço "
                            "dominou ainda.")
                       : tr("Nenhum laço domina agora.");
  const TFeedbackLoop &loop = loops_.Loops[static_cast<std::size_t>(shown.Loop)];
  const QString name = QString::fromStdString(loop.Name);
  const QString members = QString::fromStdString(LoopMemberNames(searched_, loop, ", "));
  if (shown.Still)
    return tr("Nada muda agora (valores parados ou no limite de 6); dominou por último %1: %2")
        .arg(name, members);
  return tr("Domina agora %1: %2").arg(name, members);
}

void TfLacos::TellDominance() {
  if (shown_.Loop == -2 || shown_ == told_)
    return;
  const qint64 now = Now();
  if (toldOnce_ && now - toldAt_ < kTellInterval)
    return;
  told_ = shown_;
  toldAt_ = now;
  toldOnce_ = true;
  lDominante->setAccessibleName(lDominante->text());
  if (drawn_ == shown_.Loop)
    DescribeDrawn();
  emit DominanceTold(lDominante->text());
}

} // namespace causim
