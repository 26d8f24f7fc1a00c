// One animation of a model as the headless mode runs it. Each has its own editor, host
// and surfaces, so the variants of a sweep run side by side on different threads.
#pragma once

#include "cli/HeadlessOptions.h"
#include "editor/EditorHost.h"
#include "editor/uEditor.h"
#include "platform/Result.h"
#include "platform/Surface.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace causim {

// A sweep writes no picture: its variants have no surfaces and draw nothing. The values
// do not depend on drawing, so they are those of a run with pictures.
enum class TPictures { Drawn, None };

class TVariantRun {
public:
  TVariantRun(const THeadlessOptions &options, TPictures pictures);
  TVariantRun(const TVariantRun &) = delete;
  TVariantRun &operator=(const TVariantRun &) = delete;

  // The lines of a model as TKeepingLines keeps them.
  TResult Read(const std::string &lines);
  // The --set values, then one value per sweep; BadInput naming the first that does not fit.
  TResult Apply(const std::vector<TOverride> &sets, const std::vector<TSweep> &sweeps,
                const std::vector<double> &sweepValues);

  // The CSV header after `prefix` ("tick" and every variable's value and level, or in
  // summary mode every variable's final value and level and its level's minimum and
  // maximum), with its line ending.
  std::string Header(const std::string &prefix) const;
  // Runs the ticks as the window's "Animar" would. With `rows`, every CSV row (one per
  // tick, or the summary's one) is appended to it after `prefix`; `flush`, when given, is
  // called whenever the rows pass 64 KiB, and ends the run early by answering false.
  void Animate(const std::string &prefix, std::string *rows, const std::function<bool()> &flush);

  // When set, called at tick 0, right after the start, and after every tick of Animate.
  std::function<void(long long tick)> OnTick;
  // Ends Animate after the tick in hand, as an output that failed asks.
  void Stop() { stopped_ = true; }

  TEditor &Editor() { return editor_; }
  // With TPictures::Drawn only.
  Surface &Area() { return *area_; }
  Surface &Graph() { return *graph_; }

private:
  const THeadlessOptions &options_;
  std::optional<Surface> area_;
  std::optional<Surface> graph_;
  TPlainEditorHost host_;
  TEditor editor_;
  bool stopped_ = false;
};

} // namespace causim
