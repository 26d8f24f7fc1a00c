// TfLacos: the non-modal "Laços" window, a dialog to assistive technology (Escape closes
// it). Lists the model's feedback loops with their polarity and variables, and shows the
// chosen one over the drawing area; while the model is animated it also shows which loop
// dominates, and tells a screen reader calmly when that changes. Finding the loops of a
// model of 200 variables takes about a tenth of a second, so it is done at once, on the
// window's own thread, after each edit.
#pragma once

#include "editor/FeedbackLoops.h"
#include "editor/LiveDominance.h"
#include "editor/LoopStructure.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QTimer;

namespace causim {

class TEditor;
class TObjGrafico;
struct TLoopHighlight;

class TfLacos : public QDialog {
  Q_OBJECT
public:
  TfLacos(TEditor &editor, QWidget *parent = nullptr);

  // Shows a loop over the model, or takes it away (no loop).
  std::function<void(const TLoopHighlight *highlight)> ShowLoop;
  // What the drawing area says of the loop it shows; empty when it shows none.
  std::function<void(const QString &description)> DescribeLoop;

  // Looks at the model after an edit, an undo or another model: searches again when its
  // structure changed, and shows the chosen loop again as it now is. Does nothing while
  // the window is hidden (showing it looks).
  void Refresh();
  // Another model: the dominance of the last one goes, then the list follows the new one.
  void ModelReplaced();
  const TLoopList &Loops() const { return loops_; }

  // The spoken name of a loop: "Laço de reforço R1: Chuva, Represa".
  static QString Describe(const TLoopStructure &structure, const TFeedbackLoop &loop);

  // The animation, as the main window runs it: the dominant loop is followed while this
  // window is visible, and only then.
  void AnimationStarted();
  void AnimationTicked();
  void AnimationStopped();
  // Whether the loop scores are being computed.
  bool FollowingDominance() const { return dominance_.Running(); }
  // Shows the loop that dominates at the last tick, and tells it when its turn comes; a
  // timer runs it every 250 ms while the animation runs.
  void ShowDominance();
  // The clock of the calm telling, in milliseconds; tests put in their own.
  std::function<qint64()> Now;

  QLabel *lSituacao;
  // What R, B (and U, when the model has such loops) stand for.
  QLabel *lLegenda;
  QListWidget *lstLacos;
  // "Domina agora B1: Represa, Rio": shown at once, its accessible name changed (what a
  // screen reader speaks) at most once a second. While nothing along the loops changes
  // (values at rest or at their limit) it names the loop that dominated last instead.
  QLabel *lDominante;

signals:
  // The dominant loop told to assistive technology, with the text told.
  void DominanceTold(const QString &text);

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private:
  // Fills the list from loops_; chooses again the loop of these objects if it is there.
  void FillList(const std::vector<const TObjGrafico *> &chosen);
  void Choose(int row);
  // Draws loop `index` of the list over the model (none for -1); `describe`: the drawing
  // area says so at once.
  void Highlight(int index, bool describe = true);
  void DescribeDrawn();
  std::vector<const TObjGrafico *> ObjectsOf(int index) const;
  void TellDominance();
  // No dominance shown, told or scored.
  void ForgetDominance();

  TEditor &editor_;
  // The structure of the last search and its loops.
  TLoopStructure searched_;
  bool searchedAny_ = false;
  TLoopList loops_;
  // The loop drawn over the model, by its place in loops_; -1 for none.
  int drawn_ = -1;

  TLiveDominance dominance_;
  QTimer *dominanceTimer_;
  QElapsedTimer clock_;
  // What the dominance line says: a loop by its place in loops_ (-1 none, -2 nothing yet),
  // and whether the loops stand still, the loop then being the one that dominated last.
  struct TDominanceShown {
    int Loop = -2;
    bool Still = false;
    friend bool operator==(const TDominanceShown &, const TDominanceShown &) = default;
  };
  QString DominanceText(TDominanceShown shown) const;
  // The dominance shown and the one last told, and when it was told.
  TDominanceShown shown_, told_;
  qint64 toldAt_ = 0;
  bool toldOnce_ = false;
};

} // namespace causim
