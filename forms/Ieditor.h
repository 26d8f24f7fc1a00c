// TfEditor: the main window. Tool bar, menus, drawing area, clock, animation timer and
// graph panel around the one TEditor of the run; the file commands and printing
// (IeditorFile.cpp). The globals reach each window of the program.
#pragma once

#include "editor/EditRecorder.h"
#include "editor/EditorHost.h"
#include "editor/ModelAutosave.h"
#include "editor/uEditor.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include <functional>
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
class QPrinter;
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

// The questions the window asks through standard dialogs. Each defaults to the real
// dialog; tests put in their own answers.
struct TWindowDialogs {
  // A message box with one OK button; `detail` (may be empty) goes under the text.
  std::function<void(QMessageBox::Icon icon, const QString &text, const QString &detail)>
      ShowMessage;
  // A question with the information icon and the buttons Yes and No; true for Yes.
  std::function<bool(const QString &question)> AskYesNo;
  // The save-confirmation dialog: a TfConfirma::Answer.
  std::function<int()> ConfirmSave;
  // "Abrir": the chosen file's path, or empty when cancelled.
  std::function<QString()> ChooseFileToOpen;
  // "Gravar", proposing the model's file name: the chosen path, or empty when cancelled.
  std::function<QString(const QString &proposed)> ChooseFileToSave;
  // "Imprimir": the printer-selection dialog on this printer; true when confirmed.
  std::function<bool(QPrinter &printer)> ChoosePrinter;
  // "Exportar imagem...": the chosen path and in `factor` the picture: a PNG at 1, 2 or 4
  // times the size, or 0 for the SVG; empty when cancelled.
  std::function<QString(int &factor)> ChooseImageFile;
  // "Exportar animação...": the ticks to record, a frame every `every` ticks, then the GIF
  // file; empty when cancelled.
  std::function<QString(long long &ticks, long long &every)> ChooseAnimationFile;
  // "Exportar para Insight Maker...": the chosen path, or empty when cancelled.
  std::function<QString()> ChooseInsightMakerFile;
};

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

  // Event handlers: the window activated or resized, the clock's tick, and the tool buttons'
  // and menu commands' clicks.
  void FormActivate();
  void FormResize();
  void pGraficoResize();
  void RelogioTimer();
  void bSelecaoClick();
  void SpeedButton29Click();
  void bVarLigaDesligaClick();
  void bRelacionamentoTaxaClick();
  void bRelacionamentoProporcaoClick();
  void bPlayClick();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void bRelogioClick();
  void Velocidade2Click();
  void MetodoEulerClick();
  void MetodoHangeKutaClick();
  void Sobre1Click();
  // "Ajuda > Guia" (F1): the short guide, in a window of its own.
  void Guia1Click();

  // File commands and printing.
  void bNovoClick();
  void bAbrirClick();
  void bSalvarClick();
  void SalvarComo1Click();
  void bImprimirClick();
  void Imprimir1Click();
  // Where the parts of the printed page go, in pixels of 96 per inch: the title and date
  // lines, the model from its origin to its farthest object, the graph panel under it.
  struct TPrintLayout {
    QRectF Title, Date, Model, Graph;
    QSizeF Size;
  };
  TPrintLayout PrintLayout() const;
  void Sair1Click();
  void OpenModelFile(const QString &path);

  // Results and pictures (IeditorResults.cpp).
  void Resultados1Click();
  void Lacos1Click();
  void ExportarImagem1Click();
  void ExportarInsightMaker1Click();
  void CopiarImagem1Click();
  // The model area as a PNG enlarged `factor` times, or as SVG for factor 0.
  bool ExportModelImage(const QString &path, int factor);
  // "Exportar animação..." (IeditorAnimation.cpp).
  void ExportarAnimacao1Click();
  // Records the model area and the graph from their present state into a GIF, on a copy of
  // the model, under a progress dialog whose "Cancelar" leaves no file; false when
  // cancelled or failed (the failure told).
  bool ExportAnimation(const QString &path, long long ticks, long long every);
  // The model for Insight Maker; false, having said why, when it cannot be written.
  bool ExportInsightMaker(const QString &path);

  // The model's file name (that of "Gravar"); empty while the model has none.
  QString ModelFileName() const { return fileName_; }
  // Whether Relogio is running (enabled with an interval that fires).
  bool TimerRunning() const;

  // Undo history, shortcuts, zoom, recent files, drops, autosave (IeditorHabits.cpp).
  void DesfazerClick();
  void RefazerClick();
  // Puts the step of an edit just made onto the undo stack.
  void RecordStep(std::unique_ptr<TEditStep> step);
  // Opens a file of "Arquivos recentes" (asking to save first).
  void OpenRecentFile(const QString &path);
  // Writes the model to this window's autosave when it is modified. A failure is told in
  // the window once (again only after a write that worked), and so is an autosave folder
  // that is not the usual one; the next minute tries again.
  void AutosaveNow();
  // Restores the place and size of the last run; false when there is none.
  bool RestoreWindowPlace();

  // Tells assistive technology what the animation changed since the last call: the clock,
  // the graph, the drawing area's values (IeditorAccess.cpp; a timer runs it every second).
  void DescribeForAccessibility();

  TEditor Editor;
  TWindowDialogs Dialogs;
  std::unique_ptr<QPrinter> Printer;
  // Every edit goes through it, so that each becomes an undo step.
  TEditRecorder Recorder{Editor};
  QUndoStack *Historico = nullptr;
  std::unique_ptr<TModelAutosave> Autosave;
  QTimer *AutosaveTimer = nullptr;
  bool AutosaveFailureTold = false;
  bool AutosaveFallbackTold = false;

  // Controls.
  QFrame *pBarraOpcoes;
  QToolButton *bNovo, *bAbrir, *bSalvar, *bImprimir;
  QToolButton *bSelecao, *bVarContinua, *bVarLigaDesliga, *bRelacionamentoTaxa,
      *bRelacionamentoProporcao;
  QToolButton *bPlay, *bPause, *bReinicializar, *bZerar, *bRelogio;
  QLabel *Label2, *lTempo;
  // Holds Label2 and lTempo: the clock as one label for a screen reader.
  QWidget *pTempo;
  QComboBox *cBoxUnidades;
  TModelArea *iModelo;
  QSplitter *Splitter1;
  QWidget *pGrafico;
  TGraphView *iGrafico;
  QLabel *lNomeImprimir, *lDataImprimir;
  QTimer *Relogio;
  QAction *Abrir1, *Abrir2, *Gravar1, *SalvarComo1, *Imprimir1, *Sair1;
  QAction *Velocidade2, *MetodoEuler, *MetodoHangeKuta, *Sobre1, *Guia1;
  // The guide, made when first asked for.
  TfGuia *Guia = nullptr;
  TZoomView *ZoomView;
  QMenu *Editar1 = nullptr, *ArquivosRecentes1 = nullptr, *MenuObjeto = nullptr;
  QAction *Desfazer1 = nullptr, *Refazer1 = nullptr, *Ampliar1 = nullptr, *Reduzir1 = nullptr,
          *TamanhoNormal1 = nullptr, *Propriedades1 = nullptr, *Apagar1 = nullptr;
  QAction *ExportarImagem1, *CopiarImagem1, *ExportarInsightMaker1, *Resultados1, *Lacos1,
      *AjustarJanela1;
  QAction *ExportarAnimacao1 = nullptr;
  // The "Resultados" and "Laços" windows, made when first asked for.
  TfResultados *Resultados = nullptr;
  TfLacos *Lacos = nullptr;

protected:
  bool event(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;  // FormClose
  void keyPressEvent(QKeyEvent *event) override; // FormKeyDown
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void CreateToolBar();
  void CreateMenus();
  void CreateClientArea();
  void CreateDefaultDialogs();
  // Edit menu, shortcuts, recent files, drops, the object menu and the autosave.
  void CreateDesktopHabits();
  // Tab reaches the tool buttons and the drawing area; accessible names (IeditorAccess.cpp).
  void CreateKeyboardAccess();
  void CreateEditMenu();
  void CreateShortcuts();
  void CreateRecentFilesMenu();
  void FillRecentFilesMenu();
  // Puts the file at the head of "Arquivos recentes", in the settings and in the menu.
  void RememberFile(const QString &path);
  void ShowHistoryActions();
  void ShowZoomActions();
  void AfterHistoryMove();
  void ShowObjectMenu(QPoint global);
  // A new or opened model: the history, the autosave and the graph start afresh, and the
  // drawing area takes the model's size.
  void ModelReplaced();
  // The model went to the user's file.
  void ModelSaved(const QString &path);
  // Before "Animar" runs: the autosave, and undo can no longer reach the saved state.
  void BeforeAnimation();
  // Offers the autosaves of windows that died.
  void OfferRecovery();
  bool RecoverAutosave(const TLostAutosave &lost);
  void SaveWindowPlace();
  void AddPictureItems(QMenu *arquivo);
  void AddAnimationItem(QMenu *arquivo);
  void AddViewMenu(QMenuBar *mainMenu);

  // Enabled states of the animation's two states (Editing or Animating).
  void ShowAnimationButtons(bool animating);
  // Starts or stops the QTimer behind Relogio: an interval of 0 never fires.
  void ApplyTimer();
  // Repaints the pixels a tick may have drawn: the awake variables and the graph cursor.
  void ShowTick();
  void SetCaptionFileName(const QString &name);
  void SetGraphPanelHeight(int height);
  // Blanks the graph on screen: the clock reset, a new or an opened model.
  void ShowBlankGraph();

  // Asking to save (new, open, closing): false abandons the command.
  bool AskToSave();
  // Saves the model to the file; reports a failure (Modified then stays as it was).
  bool WriteModelTo(const QString &path);
  // Prints the whole model, with the title, the date and the graph, on one page.
  void PrintModel();

  // Historico; not a child of the window, so that it goes (emitting its last signals) while
  // the window is still whole.
  std::unique_ptr<QUndoStack> history_;
  QStringList commandLine_;
  bool activated_ = false;
  bool timerEnabled_ = false;
  QString fileName_;
  // The unit the box was last set to show: while the box shows it, the run keeps it as
  // stored (StoredTimeUnit).
  std::string timeUnit_;
};

// The windows of the program, set as they are created (ProgramStart).
extern TfEditor *fEditor;
extern TfVariavel *fVariavel;
extern TfRelacionamento *fRelacionamento;
extern TfVelocidade *fVelocidade;
extern TfConfirma *fConfirma;
extern TfrmSobre *frmSobre;

// The caption's file name while the model has none, and its translation.
inline constexpr const char *kUnnamedModel = QT_TRANSLATE_NOOP("causim::TfEditor", "SemNome.CSM");
QString UnnamedModel();

// Adds the default extension "CSM" to a file name that has none.
QString WithDefaultExtension(const QString &path);

} // namespace causim
