// What TEditor needs of the main window, the things only a window does: showing the run's
// values as they change, the information message box, the selection tool button and the
// property dialogs. The window implements it; headless runs and tests use plain ones.
#pragma once

#include "editor/DialogPorts.h"
#include "editor/RunController.h"

#include <limits>
#include <string>
#include <vector>

namespace causim {

class TEditorHost {
public:
  virtual ~TEditorHost() = default;

  // A value of the editor's run (TEditor::Run) changed: the window shows it (method check
  // marks, the clock's caption, the unit box, the timer's interval).
  virtual void ShowRunValue(TRunValue) {}

  // An information message box with a single OK button.
  virtual void ShowInformation(const std::string &text) = 0;
  // Show the selection tool button as down, without running its click.
  virtual void ShowSelectionToolDown() = 0;

  // The property dialogs opened by a double click; none where there are no windows.
  virtual TVariableDialogPort *VariableDialog() { return nullptr; }
  virtual TRelationshipDialogPort *RelationshipDialog() { return nullptr; }
};

// The clock after one more tick. It counts in 64 bits, as the model file holds it (a file
// from before, with a 32-bit clock, reads and writes the same bytes); at its largest value
// it stops instead of overflowing: 9,223,372,036,854,775,807 ticks are out of any run's
// reach, but a file may say so.
inline long long NextClock(long long clock) {
  return clock < std::numeric_limits<long long>::max() ? clock + 1 : clock;
}

// A host that records what it was asked to show: headless runs and tests.
class TPlainEditorHost : public TEditorHost {
public:
  void ShowInformation(const std::string &text) override { Messages.push_back(text); }
  void ShowSelectionToolDown() override { ++SelectionToolShown; }

  std::vector<std::string> Messages;
  int SelectionToolShown = 0;
};

} // namespace causim
