// The main window's layout, menus and events, and the wiring of its parts.
#include "forms/Ieditor.h"

#include "editor/KeyboardEditing.h"
#include "editor/ResultsStore.h"
#include "forms/AnimatedLevelsNote.h"
#include "forms/AnimationController.h"
#include "forms/DialogLayout.h"
#include "forms/EditHistory.h"
#include "forms/Fconfirm.h"
#include "forms/FileDialogs.h"
#include "forms/Flacos.h"
#include "forms/Frel.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GatedKeyItem.h"
#include "forms/GraphView.h"
#include "forms/Guia.h"
#include "forms/MainToolBar.h"
#include "forms/ModelArea.h"
#include "forms/PictureButton.h"
#include "forms/PictureExports.h"
#include "forms/Printout.h"
#include "forms/ToolBarPictures.h"
#include "forms/WindowCaption.h"
#include "forms/ZoomView.h"
#include "forms/fSobre.h"

#include "editor/TimeUnits.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace causim {

namespace {

constexpr int kGraphPanelHeight = 100;

} // namespace

TfEditor::TfEditor(const QStringList &commandLine, QWidget *parent)
    : QMainWindow(parent), Editor(*this), commandLine_(commandLine) {
  setObjectName(QStringLiteral("fEditor"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(ArialFont(13));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  colours.setColor(QPalette::WindowText, Qt::black);
  setPalette(colours);
  setWindowIcon(QIcon(ProgramPicture(1.0)));
  resize(549, 433);

  history_ = std::make_unique<QUndoStack>();
  Historico = history_.get();
  CreateDefaultDialogs();
  CreateToolBar();
  // Before the client area, so that a screen reader meets the menus first.
  menuBar()->setObjectName(QStringLiteral("mainMenu"));
  CreateClientArea();
  CreateParts();
  CreateMenus();
  ConnectParts();

  SetCaptionFileName(UnnamedModel());
  CreateDesktopHabits();

  Editor.AttachCanvas(&iModelo->Picture());
  Editor.PointGraphAt(&iGrafico->Picture());
  Editor.ResetGraph();
  // Every run records its loops' scores, so that "Resultados", opened during or after a
  // run, charts its dominance from the start.
  Editor.Results.LoopScores().Ask();
}

TfEditor::~TfEditor() = default;

void TfEditor::CreateDefaultDialogs() {
  Dialogs.ShowMessage = [this](QMessageBox::Icon icon, const QString &text, const QString &detail) {
    ShowMessageBox(this, icon, text, detail);
  };
  Dialogs.AskYesNo = [this](const QString &question) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Causim"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    // The pictures of TfConfirma's answers.
    box.button(QMessageBox::Yes)->setIcon(style()->standardIcon(kYesPicture));
    box.button(QMessageBox::No)->setIcon(style()->standardIcon(kNoPicture));
    return box.exec() == QMessageBox::Yes;
  };
  Dialogs.ConfirmLoss = [this](const QString &question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Causim"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setIcon(style()->standardIcon(kYesPicture));
    box.button(QMessageBox::No)->setIcon(style()->standardIcon(kNoPicture));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  };
  Dialogs.ConfirmSave = [this] { return fConfirma->exec(); };
  Dialogs.ChooseFileToOpen = [this] {
    QFileDialog dialog(this, tr("Abrir"), QString(),
                       tr("Arquivos Causim (*.CSM)") + QStringLiteral(";;") +
                           tr("Todos os arquivos (*.*)"));
    // Qt's own dialog matches "*.CSM" in any letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("CSM"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  Dialogs.ChooseFileToSave = [this](const QString &proposed) {
    QFileDialog dialog(this, tr("Salvar como"), QString(), tr("Arquivos Causim (*.CSM)"));
    MakeSaveDialog(dialog, QStringLiteral("CSM"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!proposed.isEmpty())
      dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  Dialogs.ChoosePrinter = [this](QPrinter &printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
}

void TfEditor::CreateToolBar() {
  actions_ = CreateWindowActions(this);
  addAction(actions_.PlayOrPause);
  ToolBar = new TMainToolBar(actions_);
  QComboBox *units = ToolBar->cBoxUnidades;
  Editor.Run.SetTimeUnit(kTimeUnits[0]);
  // What the user types or chooses is the run's unit from then on.
  connect(units, &QComboBox::editTextChanged, this, [this](const QString &text) {
    Editor.Run.SetTimeUnit(StoredTimeUnit(text.toStdString(), timeUnit_));
  });
  // A unit chosen, or Enter in its text: the keyboard goes back to the model.
  connect(units, &QComboBox::activated, this, [this] { iModelo->setFocus(); });
  connect(units->lineEdit(), &QLineEdit::returnPressed, this, [this] { iModelo->setFocus(); });
}

// The whole menu bar, in the order it shows; the parts are made before it and give it their
// items.
void TfEditor::CreateMenus() {
  QMenuBar *mainMenu = menuBar();
  auto add = [this](QMenu *menu, const char *name, const QString &caption,
                    std::function<void()> command, const QAction *keyGate = nullptr,
                    const QKeySequence &key = {}) {
    QAction *action =
        keyGate ? new TGatedKeyItem(caption, *keyGate, menu) : new QAction(caption, menu);
    menu->addAction(action);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(command));
    return action;
  };

  QMenu *arquivo = mainMenu->addMenu(tr("&Arquivo"));
  // The file items run the clicks of bNovo, bAbrir, bSalvar and bImprimir even while an
  // animation disables the buttons; their keys rest with the buttons (TGatedKeyItem). F5 is
  // the window's own action.
  Abrir1 = add(
      arquivo, "Abrir1", tr("&Novo"), [this] { Document->bNovoClick(); }, actions_.New,
      QKeySequence(Qt::CTRL | Qt::Key_N));
  Abrir1->setIcon(ToolPictureIcon(TToolPicture::New));
  Abrir2 = add(
      arquivo, "Abrir2", tr("&Abrir"), [this] { Document->bAbrirClick(); }, actions_.Open,
      QKeySequence(Qt::CTRL | Qt::Key_O));
  Abrir2->setIcon(ToolPictureIcon(TToolPicture::Open));
  Gravar1 = add(
      arquivo, "Gravar1", tr("&Salvar"), [this] { Document->bSalvarClick(); }, actions_.Save,
      QKeySequence(Qt::CTRL | Qt::Key_S));
  Gravar1->setIcon(ToolPictureIcon(TToolPicture::Save));
  SalvarComo1 = add(
      arquivo, "SalvarComo1", tr("Salvar &como..."), [this] { Document->SalvarComo1Click(); },
      actions_.Save, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  arquivo->addMenu(Document->RecentFilesMenu());
  arquivo->addSeparator();
  arquivo->addActions({Exports->ExportarImagem1, Exports->ExportarAnimacao1,
                       Exports->ExportarInsightMaker1, Exports->CopiarImagem1});
  arquivo->addSeparator();
  Imprimir1 = add(
      arquivo, "Imprimir1", tr("&Imprimir..."), [this] { Imprimir1Click(); }, actions_.Print,
      QKeySequence(Qt::CTRL | Qt::Key_P));
  Imprimir1->setIcon(ToolPictureIcon(TToolPicture::Print));
  arquivo->addSeparator();
  Sair1 = add(
      arquivo, "Sair1", tr("Sai&r"), [this] { close(); }, nullptr,
      QKeySequence(Qt::CTRL | Qt::Key_Q));

  mainMenu->addMenu(CreateEditMenu());

  QMenu *configuracoes = mainMenu->addMenu(tr("&Configurações"));
  Velocidade2 = add(configuracoes, "Velocidade2", tr("&Velocidade..."),
                    [this] { Animation->Velocidade2Click(); });
  configuracoes->addSeparator();
  // Not an exclusive group: a method number other than 1 or 2 from a file clears both.
  MetodoEuler = add(configuracoes, "MetodoEuler", tr("Método de &Euler"),
                    [this] { Animation->MetodoEulerClick(); });
  MetodoEuler->setCheckable(true);
  MetodoHangeKuta = add(configuracoes, "MetodoHangeKuta", tr("Método &Runge Kutta"),
                        [this] { Animation->MetodoHangeKutaClick(); });
  MetodoHangeKuta->setCheckable(true);
  MetodoHangeKuta->setChecked(true);

  AddViewMenu(mainMenu);
  QMenu *ajuda = mainMenu->addMenu(tr("A&juda"));
  Guia1 = add(
      ajuda, "Guia1", tr("&Guia"), [this] { Guia1Click(); }, nullptr, QKeySequence(Qt::Key_F1));
  Sobre1 = add(ajuda, "Sobre1", tr("Sobre"), [this] { Sobre1Click(); });
}

void TfEditor::CreateClientArea() {
  auto *client = new QWidget;
  client->setObjectName(QStringLiteral("ClientArea"));
  auto *column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(ToolBar);

  Splitter1 = new QSplitter(Qt::Vertical, client);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setHandleWidth(4);
  Splitter1->setOpaqueResize(false); // a line follows the pointer while dragging
  Splitter1->setChildrenCollapsible(false);
  Splitter1->setStyleSheet(
      QStringLiteral("QSplitter#Splitter1::handle { background-color: rgb(192, 192, 192); }"));

  iModelo = new TModelArea(Editor, Recorder);
  ZoomView = new TZoomView(iModelo, Editor, Splitter1);
  // A click beside the drawing, where the view is larger than the area, also gives the
  // keyboard to the model.
  ZoomView->setFocusPolicy(Qt::ClickFocus);
  ZoomView->setFocusProxy(iModelo);
  Splitter1->addWidget(ZoomView);

  pGrafico = new QWidget(Splitter1);
  pGrafico->setObjectName(QStringLiteral("pGrafico"));
  pGrafico->setMinimumHeight(10);
  pGrafico->setAutoFillBackground(true);
  auto *panel = new QVBoxLayout(pGrafico);
  panel->setContentsMargins(0, 0, 0, 0);
  iGrafico = new TGraphView(Editor, pGrafico);
  iGrafico->OnResize = [this] { pGraficoResize(); };
  panel->addWidget(iGrafico);
  Splitter1->addWidget(pGrafico);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  Splitter1->setSizes({kGraphPanelHeight * 3, kGraphPanelHeight});
  column->addWidget(Splitter1, 1);

  Printout = new TPrintout(Editor, Dialogs, *this, *client, *ToolBar, *iGrafico);

  setCentralWidget(client);
}

// --- TEditorHost -----------------------------------------------------------------------

void TfEditor::ShowRunValue(TRunValue value) {
  const TRunController &run = Editor.Run;
  switch (value) {
  case TRunValue::Method:
    MetodoEuler->setChecked(run.MethodNumber() == MethodFileNumber(TMethod::Euler));
    MetodoHangeKuta->setChecked(run.MethodNumber() == MethodFileNumber(TMethod::RungeKutta));
    break;
  case TRunValue::Clock:
    ToolBar->lTempo->setText(QString::fromStdString(run.ClockCaption()));
    break;
  case TRunValue::TimeUnit:
    // The box already shows a unit typed or chosen in it; a unit set by a file, a new
    // model or the program is shown afresh, in the interface's language.
    if (StoredTimeUnit(ToolBar->cBoxUnidades->currentText().toStdString(), timeUnit_) !=
        run.TimeUnit()) {
      timeUnit_ = run.TimeUnit();
      ToolBar->cBoxUnidades->setEditText(QString::fromStdString(ShownTimeUnit(timeUnit_)));
    }
    break;
  case TRunValue::Interval:
    if (Animation) // made after the run's first interval
      Animation->ApplyTimer();
    break;
  case TRunValue::Modified:
    setWindowModified(run.Modified());
    break;
  }
}

void TfEditor::ShowInformation(const std::string &text) {
  Dialogs.ShowMessage(QMessageBox::Information, QString::fromStdString(text), QString());
}

void TfEditor::ShowSelectionToolDown() {
  actions_.Selection->setChecked(true);
}

TVariableDialogPort *TfEditor::VariableDialog() {
  return fVariavel;
}

TRelationshipDialogPort *TfEditor::RelationshipDialog() {
  return fRelacionamento;
}

// --- Window events ----------------------------------------------------------------------

bool TfEditor::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate)
    FormActivate();
  return QMainWindow::event(event);
}

// The first activation only: activation also follows every modal dialog and every return
// from another program, and the command line names a model to open once.
void TfEditor::FormActivate() {
  if (activated_)
    return;
  activated_ = true;
  if (commandLine_.size() == 1)
    Document->OpenModelFile(commandLine_.front());
  iModelo->setFocus();
  // Outside the activation event: the question is a modal dialog.
  QTimer::singleShot(0, Document, &TDocumentController::OfferRecovery);
}

void TfEditor::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// The graph panel has already followed the window (pGraficoResize).
void TfEditor::FormResize() {
  iGrafico->FitPictureWidth();
  if (Editor.GraphImage())
    Editor.DrawGraphAxis();
  iGrafico->update();
}

void TfEditor::pGraficoResize() {
  iGrafico->FitPicture();
  if (Editor.GraphImage())
    Editor.ResetGraph();
  iGrafico->update();
}

// Delete with the keyboard on a tool button still deletes the selected object (the drawing
// area handles its own keys); Escape there gives the drawing area the keyboard back.
void TfEditor::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && ToolBar->isAncestorOf(focusWidget())) {
    event->accept();
    iModelo->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  if (event->key() != Qt::Key_Delete) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  History->RecordStep(Recorder.DeleteSelected());
  iModelo->update();
}

// --- The parts ------------------------------------------------------------------------

void TfEditor::CreateParts() {
  fVariavel = new TfVariavel(this);
  fRelacionamento = new TfRelacionamento(this);
  fVelocidade = new TfVelocidade(this);
  fConfirma = new TfConfirma(this);
  frmSobre = new TfrmSobre(this);
  Animation = new TAnimationController(Editor, actions_, *iModelo, *iGrafico, *fVelocidade, this);
  Document = new TDocumentController(Editor, Dialogs, *Historico, *this);
  Exports = new TPictureExports(Editor, Dialogs, *this);
  Exports->ModelFile = [this] { return Document->ModelFileName(); };
  History = new TEditHistory(Editor, Recorder, *Historico, this);
}

void TfEditor::ConnectParts() {
  // The drawing tools; the area shows the pending tool's pointer.
  const std::pair<QAction *, void (TEditor::*)()> tools[] = {
      {actions_.Selection, &TEditor::SetToolSelection},
      {actions_.ContinuousVariable, &TEditor::SetToolContinuousVariable},
      {actions_.OnOffVariable, &TEditor::SetToolOnOffVariable},
      {actions_.RateRelationship, &TEditor::SetToolRateRelationship},
      {actions_.ProportionRelationship, &TEditor::SetToolProportionRelationship},
  };
  for (const auto &[action, tool] : tools)
    connect(action, &QAction::triggered, this, [this, tool] {
      (Editor.*tool)();
      iModelo->update();
    });
  connect(actions_.New, &QAction::triggered, Document, &TDocumentController::bNovoClick);
  connect(actions_.Open, &QAction::triggered, Document, &TDocumentController::bAbrirClick);
  connect(actions_.Save, &QAction::triggered, Document, &TDocumentController::bSalvarClick);
  connect(actions_.Print, &QAction::triggered, Printout, &TPrintout::bImprimirClick);

  connect(Document, &TDocumentController::CaptionChanged, this, &TfEditor::SetCaptionFileName);
  connect(Document, &TDocumentController::ModelReplaced, this, &TfEditor::ShowReplacedModel);
  connect(Document, &TDocumentController::SaveAsStarting, Animation,
          &TAnimationController::SpeedButton2Click);
  connect(Animation, &TAnimationController::AboutToStart, this, [this] {
    Document->AutosaveNow();
    // The animation moves the levels: the saved state is out of the history's reach.
    Historico->resetClean();
  });
  // The levels are no longer the saved ones.
  connect(Animation, &TAnimationController::ValuesZeroed, Historico, &QUndoStack::resetClean);
  connect(Animation, &TAnimationController::AnimatingChanged, History,
          [this](bool animating) { History->ShowEditing(!animating); });
  connect(History, &TEditHistory::Moved, iModelo, [this] { iModelo->update(); });
  new TAnimatedLevelsNote(*statusBar(), *Animation, *Document, *actions_.Restore);
}

void TfEditor::ShowReplacedModel(bool fromFile) {
  if (fromFile)
    SetGraphPanelHeight(kGraphPanelHeight);
  Animation->ShowBlankGraph();
  ZoomView->FitModel();
  if (Lacos)
    Lacos->ModelReplaced();
  actions_.Restore->setEnabled(false);
  iModelo->update();
}

void TfEditor::Imprimir1Click() {
  Animation->SpeedButton2Click();
  Printout->bImprimirClick();
}

void TfEditor::Sobre1Click() {
  frmSobre->exec();
}

// The guide stays open beside the window, to be read while trying what it says.
void TfEditor::Guia1Click() {
  if (!Guia)
    Guia = new TfGuia(this);
  Guia->show();
  Guia->raise();
  Guia->activateWindow();
}

void TfEditor::closeEvent(QCloseEvent *event) {
  Animation->SpeedButton2Click();
  if (Document->AskToSave()) {
    event->accept();
    SaveWindowPlace();
    Document->Closed();
  } else {
    event->ignore();
  }
}

// --- Captions and layout ----------------------------------------------------------------

void TfEditor::SetCaptionFileName(const QString &name) {
  setWindowTitle(WindowCaption(name));
}

void TfEditor::SetGraphPanelHeight(int height) {
  const QList<int> sizes = Splitter1->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (sizes.value(1) == height || total <= height)
    return;
  Splitter1->setSizes({total - height, height});
}

} // namespace causim
