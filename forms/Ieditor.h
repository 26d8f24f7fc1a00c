// TfEditor: the main window, a shell around the one TEditor of the run: it lays out the tool
// bar, the drawing area and the graph panel, makes the menus, takes the window's events and
// drops, remembers its place, and wires its parts: the tool bar (MainToolBar.h), the
// document (DocumentController.h), the animation (AnimationController.h), the printout
// (Printout.h), the exports (PictureExports.h) and the undo history (EditHistory.h). The
// "Editar" and "Exibir" menus, the "Resultados" and "Laços" windows and what a screen
// reader hears of the animation are its own (IeditorHabits.cpp, IeditorResults.cpp,
// IeditorAccess.cpp).
#pragma once

#include "editor/EditRecorder.h"
#include "editor/EditorHost.h"
#include "editor/uEditor.h"
#include "forms/DocumentController.h"
#include "forms/WindowActions.h"
#include "forms/WindowDialogs.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <string>

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QSplitter;
class QTimer;
class QToolButton;
class QUndoStack;

namespace causim {

class TGraphView;
class TModelArea;
class TfVariavel;
class TfRelacionamento;
class TfVelocidade;
class TfConfirma;
class TfrmSobre;
class TfGuia;
class TZoomView;
class TfResultados;
class TfLacos;
class TMainToolBar;
class TAnimationController;
class TPrintout;
class TPictureExports;
class TEditHistory;

class TfEditor : public QMainWindow, public TEditorHost {
  Q_OBJECT
public:
  // FormCreate. `commandLine` holds the program's arguments without its name.
  explicit TfEditor(const QStringList &commandLine = {}, QWidget *parent = nullptr);
  ~TfEditor() override;

  // TEditorHost.
  // The run's values (Editor.Run) in the check marks, lTempo, the unit box and the timer.
  void ShowRunValue(TRunValue value) override;
  void ShowInformation(const std::string &text) override;
  void ShowSelectionToolDown() override;
  TVariableDialogPort *VariableDialog() override;
  TRelationshipDialogPort *RelationshipDialog() override;

  // Restores the place and size of the last run; false when there is none.
  bool RestoreWindowPlace();
  // Tells assistive technology what the animation changed since the last call: the clock,
  // the graph, the drawing area's values (IeditorAccess.cpp; a timer runs it every second).
  void DescribeForAccessibility();

  // "Resultados" and "Laços" (IeditorResults.cpp).
  void Resultados1Click();
  void Lacos1Click();

  TEditor Editor;
  TWindowDialogs Dialogs;
  // Every edit goes through it, so that each becomes an undo step.
  TEditRecorder Recorder{Editor};
  QUndoStack *Historico = nullptr;

  // The window's parts (each also found by its object name).
  TMainToolBar *ToolBar = nullptr;           // pBarraOpcoes
  TDocumentController *Document = nullptr;   // Documento
  TAnimationController *Animation = nullptr; // Animacao
  TPrintout *Printout = nullptr;             // Impressao
  TPictureExports *Exports = nullptr;        // Exportacao
  TEditHistory *History = nullptr;           // Historia

protected:
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;  // FormClose
  void keyPressEvent(QKeyEvent *event) override; // FormKeyDown
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void CreateDefaultDialogs();
  void CreateToolBar();
  void CreateMenus();
  void CreateClientArea();
  void CreateParts();
  void ConnectParts();
  // The undo history's steps, drops, the object menu and the divider's place.
  void CreateDesktopHabits();
  // Tab reaches the tool buttons and the drawing area; accessible names (IeditorAccess.cpp).
  void CreateKeyboardAccess();
  // "Editar": undo, redo and zoom.
  QMenu *CreateEditMenu();
  void AddViewMenu(QMenuBar *mainMenu);
  // The window-wide keys also in a tool window ("Resultados", "Laços").
  void ShareWindowKeys(QWidget &tool);

  // Event handlers: the window activated or resized, the tools, printing from the menu.
  void FormActivate();
  void FormResize();
  void pGraficoResize();
  void Imprimir1Click();
  void Sobre1Click();
  // "Ajuda > Guia" (F1): the short guide, in a window of its own.
  void Guia1Click();

  // A new, opened or recovered model: the graph and the zoom start afresh.
  void ShowReplacedModel(bool fromFile);
  void ShowZoomActions();
  void ShowObjectMenu(QPoint global);
  void SaveWindowPlace();
  void SetCaptionFileName(const QString &name);
  void SetGraphPanelHeight(int height);

  // The dialogs of the window, made with it.
  TfVariavel *fVariavel;
  TfRelacionamento *fRelacionamento;
  TfVelocidade *fVelocidade;
  TfConfirma *fConfirma;
  TfrmSobre *frmSobre;
  // The guide, made when first asked for.
  TfGuia *Guia = nullptr;
  // The "Resultados" and "Laços" windows, made when first asked for.
  TfResultados *Resultados = nullptr;
  TfLacos *Lacos = nullptr;

  TWindowActions actions_;
  TModelArea *iModelo;
  TZoomView *ZoomView;
  QSplitter *Splitter1;
  QWidget *pGrafico;
  TGraphView *iGrafico;
  QAction *Abrir1 = nullptr, *Abrir2 = nullptr, *Gravar1 = nullptr, *SalvarComo1 = nullptr,
          *Imprimir1 = nullptr, *Sair1 = nullptr;
  QAction *Velocidade2 = nullptr, *MetodoEuler = nullptr, *MetodoHangeKuta = nullptr,
          *Sobre1 = nullptr, *Guia1 = nullptr;
  QMenu *Editar1 = nullptr, *MenuObjeto = nullptr;
  QAction *Ampliar1 = nullptr, *Reduzir1 = nullptr, *TamanhoNormal1 = nullptr,
          *Propriedades1 = nullptr, *Apagar1 = nullptr;
  QAction *Resultados1 = nullptr, *Lacos1 = nullptr, *AjustarJanela1 = nullptr;

  // Historico; not a child of the window, so that it goes (emitting its last signals) while
  // the window is still whole.
  std::unique_ptr<QUndoStack> history_;
  QStringList commandLine_;
  bool activated_ = false;
  // The unit the box was last set to show: while the box shows it, the run keeps it as
  // stored (StoredTimeUnit).
  std::string timeUnit_;
};

} // namespace causim
