// TEditor's model file on the disk: opening streams the file's lines into a model of its
// own, which replaces this one only once the whole file was read; saving writes the model's
// lines atomically. Both answer with a TModelFileResult.
#include "editor/uEditor.h"

#include "editor/ModelFileIO.h"

#include <optional>
#include <utility>

namespace causim {

namespace {

// The environment values a file sets, held back until the file proved whole: a file that
// fails leaves the window's clock, unit, interval and method as they were.
class TPendingEnvironment : public TEditorHost {
public:
  explicit TPendingEnvironment(const TEditorHost &host) : host_(host) {}

  int MethodNumber() const override { return method_.value_or(host_.MethodNumber()); }
  long long Clock() const override { return clock_ ? clock_->first : host_.Clock(); }
  std::string TimeUnitText() const override { return unit_.value_or(host_.TimeUnitText()); }
  int TimerInterval() const override { return interval_.value_or(host_.TimerInterval()); }
  void SetMethodNumber(int method) override { method_ = method; }
  void SetClock(long long clock, const std::string &caption) override {
    clock_.emplace(clock, caption);
  }
  void SetTimeUnitText(const std::string &text) override { unit_ = text; }
  void SetTimerInterval(int milliseconds) override { interval_ = milliseconds; }
  // Reading shows nothing and presses no button.
  void ShowInformation(const std::string &) override {}
  void ShowSelectionToolDown() override {}

  // Sets what the file set, and only that, as reading straight into the model would have.
  void HandTo(TEditor &editor) const {
    if (method_) {
      editor.Host.SetMethodNumber(*method_);
      if (const std::optional<TMethod> m = MethodOfFileNumber(*method_))
        editor.SetIntegrationMethod(*m);
    }
    if (clock_)
      editor.Host.SetClock(clock_->first, clock_->second);
    if (unit_)
      editor.Host.SetTimeUnitText(*unit_);
    if (interval_)
      editor.Host.SetTimerInterval(*interval_);
  }

private:
  const TEditorHost &host_;
  std::optional<int> method_;
  std::optional<std::pair<long long, std::string>> clock_;
  std::optional<std::string> unit_;
  std::optional<int> interval_;
};

} // namespace

TModelFileResult TEditor::OpenFile(const std::string &path) {
  using Status = TModelFileResult::Status;
  TModelFileLines file;
  std::string error;
  if (!file.Open(path, error))
    return {Status::FileError, path, 0, error};
  // Read without a surface, so that nothing is drawn over this model meanwhile.
  TPendingEnvironment environment(Host);
  TEditor opened(environment);
  opened.DecimalSeparator = DecimalSeparator;
  TModelFileResult read = opened.ReadLines(file);
  read.File = path;
  // A disk that failed part-way explains a short read better than the line it cut.
  if (!file.ReadWell(error))
    read = {Status::FileError, path, 0, error};
  if (!read.Ok())
    return read;
  TakeModelOf(opened);
  environment.HandTo(*this);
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

TModelFileResult TEditor::SaveFile(const std::string &path) {
  std::vector<std::string> lines;
  WriteLines(lines);
  std::string error;
  if (!SaveModelLines(path, lines, error))
    return {TModelFileResult::Status::FileError, path, 0, error};
  Modified = false;
  return {TModelFileResult::Status::Ok, path, 0, {}};
}

} // namespace causim
