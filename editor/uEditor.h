// TEditor: the model. Owns the variables and relationships, paints them, keeps the
// selection and editing state, runs the animation and the graph, and turns the model into
// the lines of a model file and back. One instance lives as long as the main window.
//
// The methods are spread by concern: uEditorContainer.cpp (the lists, painting, selection,
// creating and deleting), uEditorTools.cpp (the editing tools, mouse and property
// dialogs), uEditorAnimation.cpp (starting, the tick, stopping), uEditorGraph.cpp (the
// graph panel) and uEditorFile.cpp (the model file's lines).
//
// A tick is computed by Simulate, without drawing: the compiled kernel (AnimationKernel.h)
// integrates it, from 2,000 awake variables split between the cores. Step is Simulate with
// the picture kept up to date around it (AnimationPainter.h).
#pragma once

#include "editor/EditorHost.h"
#include "editor/RunController.h"
#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/Result.h"
#include "platform/Surface.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace causim {

class TAnimationKernel;
class TLineSource;
class TRelationshipDialogPort;
class TResultsStore;
class TTickIntegrator;
struct TModelRecords;
class TVariableDialogPort;

// Positions of the variables in the editor's list, as IndexOfVariable gives them.
class TVariablePositions {
public:
  explicit TVariablePositions(const std::vector<std::unique_ptr<TVariavel>> &variables);
  int Of(const TVariavel *v) const; // or -1

private:
  std::unordered_map<const TVariavel *, int> positions_;
};

enum class TMode {
  Selecting = 0,
  PlacingContinuous = 1,
  PlacingOnOff = 2,
  PickingSource = 3,
  PickingTarget = 4,
  Pressed = 5,
  Dragging = 6,
  AfterDialog = 7,
};

class TEditor {
public:
  explicit TEditor(TEditorHost &host);
  ~TEditor();
  TEditor(const TEditor &) = delete;
  TEditor &operator=(const TEditor &) = delete;

  // Container.
  // Points the editor and every object at `surface` and draws the model there.
  void AttachCanvas(Surface *surface);
  // The same without drawing anything.
  void PointCanvasAt(Surface *surface);
  void Repaint();
  void ClearCanvas();
  void DrawAll();
  void ClearSelection();
  void SelectAt();
  void CreateVariable();
  void CreateRelationship();
  void DeleteRelationship(TRelacionamento *r);
  void Clear();

  // Animation; TRunController (Run) starts, holds and stops a run and drives these.
  void SaveValuesBeforeAnimation();
  // One tick: the values, then the levels from them; draws nothing.
  void Simulate();
  // One tick shown: Simulate with the level marks, switch strips and graph kept up to date.
  void Step();
  void RestoreValuesBeforeAnimation();
  void ZeroValues();

  // Graph.
  // Points the graph at `graph` (null: no graph panel), drawing nothing; the graph methods
  // draw there.
  void PointGraphAt(Surface *graph) { graphImage_ = graph; }
  Surface *GraphImage() const { return graphImage_; }
  void ResetGraph();
  void DrawGraphAxis();
  void PlotGraph();

  // Editing tools.
  void SetToolSelection();
  void SetToolContinuousVariable();
  void SetToolOnOffVariable();
  void SetToolRateRelationship();
  void SetToolProportionRelationship();
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp();
  void EditSelected();
  void DeleteSelected();

  // Model file: the format (uEditorFile.cpp). WriteModel and ReadModel clear Run.Modified(),
  // even when reading stops at the header. ReadModel answers Refused (line 1) for a first
  // line that is not this version's header, the model then as it was, or BadLine when a
  // line stops the reading, the records before it then kept.
  void WriteModel(std::vector<std::string> &lines);
  // The same lines, leaving Run.Modified() alone: copies that are not the user's file
  // (autosave).
  void WriteLines(std::vector<std::string> &lines) const;
  TResult ReadModel(const std::vector<std::string> &lines);
  TResult ReadModel(TLineSource &lines);

  // Opening and saving a model file (uEditorOpenSave.cpp): the way every caller does it.
  // Opening reads the records aside (editor/ModelRecords.h) and replaces this model, with the
  // environment values the file sets, only when the whole file was read; a file refused, cut
  // by a bad line or not reached leaves the model, its values and Run.Modified() as they
  // were; Run.Modified() is cleared when a model was opened or saved. Nothing is shown: the
  // caller reports the result: FileError (the file named in the reason), Refused or BadLine,
  // File the path as given.
  TResult OpenFile(const std::string &path);
  TResult SaveFile(const std::string &path);

  // Fields, in declaration order.
  Surface *Canvas = nullptr;
  TMode Mode = TMode::Selecting;
  std::vector<std::unique_ptr<TRelacionamento>> Relationships;
  std::vector<std::unique_ptr<TVariavel>> Variables;
  TObjGrafico *SelectedObject = nullptr;
  TVariavel *LinkSource = nullptr;
  TVariavel *LinkTarget = nullptr;
  TRelationshipKind LinkKind = TRelationshipKind::Proportion;
  int DownX = 0;
  int DownY = 0;
  int GraphZeroY = 0;
  int GraphColumn = 0;
  double GraphScale = 0;
  bool AnyPlotted = true;

  TEditorHost &Host;
  // The method, clock, interval and time unit, the run and its state as "Animar" and a
  // press run them, and whether the model was modified.
  TRunController Run{*this, Host};

  // Fixes the kernel's threads for every later tick (0: its own choice, by the model's size
  // and then by timing ticks both ways), for runs that must not vary and for benchmarks.
  void PinKernelThreads(int threads);
  // Integrates the ticks with `integrator` instead of the kernel (null: the kernel again);
  // the tests check the kernel against a reference this way. Not owned.
  void UseIntegrator(TTickIntegrator *integrator);

  // Decimal separator of the reals WriteModel writes: the user's regional setting.
  char DecimalSeparator;

private:
  // Behind a pointer, so that only those who read the results include their header (and the
  // loop scorer's).
  std::unique_ptr<TResultsStore> results_;

public:
  // The plotted variables at every tick since the last "Zerar relógio", and the kept runs;
  // the window feeds it, Clear (a new or opened model) empties it.
  TResultsStore &Results;

  // Position of a variable in Variables, or -1.
  int IndexOfVariable(const TVariavel *v) const;
  // The same for many lookups: every variable's position, found in one pass.
  TVariablePositions VariablePositions() const;

  // While set, the objects the editing tools take out of the model (deleting) are moved
  // into Removed instead of being freed, so that an undo step can take them over.
  bool KeepRemoved = false;
  std::vector<std::unique_ptr<TObjGrafico>> Removed;

  // A press made from the keyboard: while set, SelectAt finds this object instead of the
  // one under DownX, DownY.
  TObjGrafico *PressTarget = nullptr;

private:
  // The look and the structure a run starts from: the selection gone, the values from the
  // levels, the kernel built; only TRunController starts a run.
  friend class TRunController;
  void ShowAnimationStart();

  // Editing tools.
  void ReturnToSelectionTool();
  void PrepareDrag();
  void ApplyRelationshipDialog(TRelationshipDialogPort &dialog);
  void ApplyVariableDialog(TVariableDialogPort &dialog);
  void SetToolRelationship(TRelationshipKind kind);

  // Model file: the objects of records read (editor/ModelRecords.h) become the model's, as
  // they are (the model cleared first); the run values they hold are set, in the file's order.
  void TakeObjects(TModelRecords &records);
  void TakeRunValues(const TModelRecords &records);

  // Frees an object taken out of the model, or keeps it in Removed.
  void Discard(std::unique_ptr<TObjGrafico> object);

  // Moves an element of one of the lists to its end.
  template <class T> static void MoveToEnd(std::vector<std::unique_ptr<T>> &list, T *item);

  Surface *graphImage_ = nullptr;
  std::unique_ptr<TAnimationKernel> kernel_;
  TTickIntegrator *integrator_;
};

} // namespace causim
