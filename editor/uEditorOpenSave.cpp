// TEditor's model file on the disk: opening streams the file's lines into a model of its
// own, which replaces this one only once the whole file was read; saving writes the model's
// lines atomically. Both answer with a TResult.
#include "editor/uEditor.h"

#include "editor/ModelFileIO.h"

#include <array>
#include <optional>
#include <utility>

namespace causim {

namespace {

// Notes which of the run's values a file sets, so that they are handed over only once the
// file proved whole: a file that fails leaves the window's clock, unit, interval and method
// as they were.
class TPendingEnvironment : public TEditorHost {
public:
  void ShowRunValue(TRunValue value) override { set_[static_cast<int>(value)] = true; }
  // Reading shows nothing and presses no button.
  void ShowInformation(const std::string &) override {}
  void ShowSelectionToolDown() override {}

  // Sets what the file set, and only that, as reading straight into the model would have.
  void HandTo(const TRunController &read, TRunController &run) const {
    if (Set(TRunValue::Method))
      run.SetMethodNumber(read.MethodNumber());
    if (Set(TRunValue::Clock))
      run.SetClock(read.Clock(), read.ClockCaption());
    if (Set(TRunValue::TimeUnit))
      run.SetTimeUnit(read.TimeUnit());
    if (Set(TRunValue::Interval))
      run.SetInterval(read.Interval());
  }

private:
  bool Set(TRunValue value) const { return set_[static_cast<int>(value)]; }
  std::array<bool, kRunValueCount> set_{};
};

} // namespace

TResult TEditor::OpenFile(const std::string &path) {
  TModelFileLines file;
  if (TResult opened = file.Open(path); !opened.Ok())
    return opened;
  // Read without a surface, so that nothing is drawn over this model meanwhile.
  TPendingEnvironment environment;
  TEditor opened(environment);
  opened.DecimalSeparator = DecimalSeparator;
  TResult read = opened.ReadLines(file);
  read.File = path;
  // A disk that failed part-way explains a short read better than the line it cut.
  if (TResult disk = file.ReadWell(); !disk.Ok())
    read = disk;
  if (!read.Ok())
    return read;
  TakeModelOf(opened);
  environment.HandTo(opened.Run, Run);
  return read;
}

void TEditor::TakeModelOf(TEditor &other) {
  Clear();
  Variables = std::move(other.Variables);
  Relationships = std::move(other.Relationships);
  other.Variables.clear();
  other.Relationships.clear();
  for (auto &r : Relationships)
    r->SetCanvas(Canvas);
  for (auto &v : Variables) {
    v->SetCanvas(Canvas);
    v->SetName(v->Name); // measured on this surface
  }
  DrawAll();
}

TResult TEditor::SaveFile(const std::string &path) {
  std::vector<std::string> lines;
  WriteLines(lines);
  TResult saved = SaveModelLines(path, lines);
  if (saved.Ok())
    Run.SetModified(false);
  saved.File = path;
  return saved;
}

} // namespace causim
