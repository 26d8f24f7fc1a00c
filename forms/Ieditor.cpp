// The main window's controls, the animation commands, the clock, the speed and the
// integration methods. The file commands and printing are in IeditorFile.cpp.
#include "forms/Ieditor.h"

#include "editor/KeyboardEditing.h"
#include "forms/DialogLayout.h"
#include "forms/Fconfirm.h"
#include "forms/FileDialogs.h"
#include "forms/Flacos.h"
#include "forms/Frel.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/Guia.h"
#include "forms/ModelArea.h"
#include "forms/PictureButton.h"
#include "forms/TimeControls.h"
#include "forms/ToolBarPictures.h"
#include "forms/ZoomView.h"
#include "forms/fSobre.h"

#include "editor/TimeUnits.h"

#include <QAction>
#include <QButtonGroup>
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
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace causim {

TfEditor *fEditor = nullptr;
TfVariavel *fVariavel = nullptr;
TfRelacionamento *fRelacionamento = nullptr;
TfVelocidade *fVelocidade = nullptr;
TfConfirma *fConfirma = nullptr;
TfrmSobre *frmSobre = nullptr;

namespace {

constexpr int kToolBarHeight = 31;
constexpr int kButtonSide = 23;
constexpr int kGroupGap = 4;
constexpr int kGraphPanelHeight = 100;
constexpr int kStartInterval = 1;
// Shorter intervals run a whole swing of a model before the eye sees it; they are served
// at this one, while the interval set (and saved with the model) stays as it is.
constexpr int kShortestServedInterval = 10;

// The gap, bevel line and gap between two groups of the tool bar.
void AddGroupSeparator(QHBoxLayout *row, QWidget *bar) {
  row->addSpacing(kGroupGap);
  auto *bevel = new QFrame(bar);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setLineWidth(1);
  bevel->setFixedSize(2, kButtonSide);
  row->addWidget(bevel);
  row->addSpacing(kGroupGap);
}

} // namespace

QString UnnamedModel() {
  return TfEditor::tr(kUnnamedModel);
}

TfEditor::TfEditor(const QStringList &commandLine, QWidget *parent)
    : QMainWindow(parent), Editor(*this),
      Printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), commandLine_(commandLine) {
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

  CreateDefaultDialogs();
  CreateToolBar();
  CreateMenus();
  CreateClientArea();

  Relogio = new QTimer(this);
  Relogio->setObjectName(QStringLiteral("Relogio"));
  Relogio->setTimerType(Qt::PreciseTimer);
  connect(Relogio, &QTimer::timeout, this, &TfEditor::RelogioTimer);
  Editor.Run.SetInterval(kStartInterval);

  SetCaptionFileName(UnnamedModel());
  ShowAnimationButtons(false);
  bReinicializar->setEnabled(false);
  CreateDesktopHabits();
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
  Dialogs.ConfirmSave = [] { return fConfirma ? fConfirma->exec() : int(TfConfirma::Cancel); };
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
  pBarraOpcoes = new QFrame;
  pBarraOpcoes->setObjectName(QStringLiteral("pBarraOpcoes"));
  pBarraOpcoes->setFixedHeight(kToolBarHeight);
  pBarraOpcoes->setStyleSheet(QStringLiteral(
      "QFrame#pBarraOpcoes { background-color: rgb(192, 192, 192);"
      " border-top: 1px solid rgb(255, 255, 255); border-bottom: 1px solid rgb(128, 128, 128); }"));
  // While printing the bar is hidden and its band shows the title and date lines.
  QSizePolicy policy = pBarraOpcoes->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  pBarraOpcoes->setSizePolicy(policy);

  auto *row = new QHBoxLayout(pBarraOpcoes);
  row->setContentsMargins(kGroupGap, 0, 0, 0);
  row->setSpacing(0);

  // The 14 buttons in their order; the drawing tools form one exclusive group.
  struct TButton {
    QToolButton *TfEditor::*Field;
    const char *Name;
    const char *Hint; // translated when shown
    TToolPicture Picture;
    void (TfEditor::*Handler)();
    bool Tool;
    bool EndsGroup; // a separator follows
  };
  static const TButton kButtons[] = {
      {&TfEditor::bNovo, "bNovo", QT_TRANSLATE_NOOP("causim::TfEditor", "Novo"), TToolPicture::New,
       &TfEditor::bNovoClick, false, false},
      {&TfEditor::bAbrir, "bAbrir", QT_TRANSLATE_NOOP("causim::TfEditor", "Abrir"),
       TToolPicture::Open, &TfEditor::bAbrirClick, false, false},
      {&TfEditor::bSalvar, "bSalvar", QT_TRANSLATE_NOOP("causim::TfEditor", "Salvar"),
       TToolPicture::Save, &TfEditor::bSalvarClick, false, false},
      {&TfEditor::bImprimir, "bImprimir", QT_TRANSLATE_NOOP("causim::TfEditor", "Imprimir"),
       TToolPicture::Print, &TfEditor::bImprimirClick, false, true},
      {&TfEditor::bSelecao, "bSelecao", QT_TRANSLATE_NOOP("causim::TfEditor", "Seleção"),
       TToolPicture::Selection, &TfEditor::bSelecaoClick, true, false},
      {&TfEditor::bVarContinua, "bVarContinua",
       QT_TRANSLATE_NOOP("causim::TfEditor", "Variável contínua"), TToolPicture::ContinuousVariable,
       &TfEditor::SpeedButton29Click, true, false},
      {&TfEditor::bVarLigaDesliga, "bVarLigaDesliga",
       QT_TRANSLATE_NOOP("causim::TfEditor", "Variável liga-desliga"), TToolPicture::OnOffVariable,
       &TfEditor::bVarLigaDesligaClick, true, false},
      {&TfEditor::bRelacionamentoTaxa, "bRelacionamentoTaxa",
       QT_TRANSLATE_NOOP("causim::TfEditor", "Relacionamento de taxa"),
       TToolPicture::RateRelationship, &TfEditor::bRelacionamentoTaxaClick, true, false},
      {&TfEditor::bRelacionamentoProporcao, "bRelacionamentoProporcao",
       QT_TRANSLATE_NOOP("causim::TfEditor", "Relacionamento de proporção"),
       TToolPicture::ProportionRelationship, &TfEditor::bRelacionamentoProporcaoClick, true, true},
      {&TfEditor::bPlay, "bPlay", QT_TRANSLATE_NOOP("causim::TfEditor", "Animar"),
       TToolPicture::Play, &TfEditor::bPlayClick, false, false},
      {&TfEditor::bPause, "bPause", QT_TRANSLATE_NOOP("causim::TfEditor", "Parar"),
       TToolPicture::Pause, &TfEditor::SpeedButton2Click, false, false},
      {&TfEditor::bReinicializar, "bReinicializar",
       QT_TRANSLATE_NOOP("causim::TfEditor", "Valores antes de animar"), TToolPicture::Restore,
       &TfEditor::SpeedButton3Click, false, false},
      {&TfEditor::bZerar, "bZerar", QT_TRANSLATE_NOOP("causim::TfEditor", "Zerar valores"),
       TToolPicture::Zero, &TfEditor::SpeedButton4Click, false, true},
      {&TfEditor::bRelogio, "bRelogio", QT_TRANSLATE_NOOP("causim::TfEditor", "Zerar relógio"),
       TToolPicture::Clock, &TfEditor::bRelogioClick, false, false},
  };
  auto *tools = new QButtonGroup(this);
  tools->setExclusive(true);
  for (const TButton &b : kButtons) {
    auto *button = new QToolButton(pBarraOpcoes);
    button->setObjectName(QString::fromLatin1(b.Name));
    button->setToolTip(tr(b.Hint));
    button->setIcon(ToolPictureIcon(b.Picture));
    button->setIconSize(QSize(kToolPictureSize, kToolPictureSize));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setAutoRaise(true);
    // Tab reaches every button (CreateKeyboardAccess puts them after the drawing area), and a
    // screen reader says its hint.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(button->toolTip());
    button->setCheckable(b.Tool);
    connect(button, &QToolButton::clicked, this, b.Handler);
    row->addWidget(button);
    this->*b.Field = button;
    if (b.Tool)
      tools->addButton(button);
    if (b.EndsGroup)
      AddGroupSeparator(row, pBarraOpcoes);
  }
  bSelecao->setChecked(true);

  // The caption and the number, side by side in a panel that a screen reader reads as one.
  pTempo = new TClockPanel(pBarraOpcoes);
  pTempo->setObjectName(QStringLiteral("pTempo"));
  auto *clock = new QHBoxLayout(pTempo);
  clock->setContentsMargins(0, 0, 0, 0);
  clock->setSpacing(0);
  Label2 = new QLabel(tr("TEMPO:"), pTempo);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(ArialFont(12, true));
  Label2->setFixedWidth(53);
  Label2->setAlignment(Qt::AlignCenter);
  clock->addWidget(Label2);
  lTempo = new QLabel(QStringLiteral("0"), pTempo);
  lTempo->setObjectName(QStringLiteral("lTempo"));
  lTempo->setFixedWidth(56);
  lTempo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  clock->addWidget(lTempo);
  row->addWidget(pTempo);
  cBoxUnidades = new TTimeUnitBox(pBarraOpcoes);
  cBoxUnidades->setObjectName(QStringLiteral("cBoxUnidades"));
  cBoxUnidades->setEditable(true);
  cBoxUnidades->setInsertPolicy(QComboBox::NoInsert);
  cBoxUnidades->setFont(ArialFont(9));
  // The edit field keeps the application's larger font unless told, and a unit such as
  // "segundos" would then be cut at its left.
  cBoxUnidades->lineEdit()->setFont(cBoxUnidades->font());
  cBoxUnidades->setFixedWidth(72);
  for (const char *unit : kTimeUnits)
    cBoxUnidades->addItem(QString::fromStdString(ShownTimeUnit(unit)));
  Editor.Run.SetTimeUnit(kTimeUnits[0]);
  // What the user types or chooses is the run's unit from then on.
  connect(cBoxUnidades, &QComboBox::editTextChanged, this, [this](const QString &text) {
    Editor.Run.SetTimeUnit(StoredTimeUnit(text.toStdString(), timeUnit_));
  });
  // A unit chosen, or Enter in its text: the keyboard goes back to the model.
  connect(cBoxUnidades, &QComboBox::activated, this, [this] { iModelo->setFocus(); });
  connect(cBoxUnidades->lineEdit(), &QLineEdit::returnPressed, this,
          [this] { iModelo->setFocus(); });
  row->addWidget(cBoxUnidades);
  row->addStretch(1);
}

void TfEditor::CreateMenus() {
  QMenuBar *mainMenu = menuBar();
  mainMenu->setObjectName(QStringLiteral("mainMenu"));
  auto add = [this](QMenu *menu, const char *name, const QString &caption,
                    void (TfEditor::*handler)()) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    return action;
  };

  QMenu *arquivo = mainMenu->addMenu(tr("&Arquivo"));
  // The first three run the clicks of bNovo, bAbrir and bSalvar, even while they are
  // disabled by an animation.
  Abrir1 = add(arquivo, "Abrir1", tr("&Novo"), &TfEditor::bNovoClick);
  Abrir1->setIcon(ToolPictureIcon(TToolPicture::New));
  Abrir2 = add(arquivo, "Abrir2", tr("&Abrir"), &TfEditor::bAbrirClick);
  Abrir2->setIcon(ToolPictureIcon(TToolPicture::Open));
  Gravar1 = add(arquivo, "Gravar1", tr("&Salvar"), &TfEditor::bSalvarClick);
  Gravar1->setIcon(ToolPictureIcon(TToolPicture::Save));
  SalvarComo1 = add(arquivo, "SalvarComo1", tr("Salvar &como..."), &TfEditor::SalvarComo1Click);
  AddPictureItems(arquivo);
  arquivo->addSeparator();
  Imprimir1 = add(arquivo, "Imprimir1", tr("&Imprimir..."), &TfEditor::Imprimir1Click);
  Imprimir1->setIcon(ToolPictureIcon(TToolPicture::Print));
  arquivo->addSeparator();
  Sair1 = add(arquivo, "Sair1", tr("Sai&r"), &TfEditor::Sair1Click);

  QMenu *configuracoes = mainMenu->addMenu(tr("&Configurações"));
  Velocidade2 =
      add(configuracoes, "Velocidade2", tr("&Velocidade..."), &TfEditor::Velocidade2Click);
  configuracoes->addSeparator();
  // Not an exclusive group: a method number other than 1 or 2 from a file clears both.
  MetodoEuler =
      add(configuracoes, "MetodoEuler", tr("Método de &Euler"), &TfEditor::MetodoEulerClick);
  MetodoEuler->setCheckable(true);
  MetodoHangeKuta = add(configuracoes, "MetodoHangeKuta", tr("Método &Runge Kutta"),
                        &TfEditor::MetodoHangeKutaClick);
  MetodoHangeKuta->setCheckable(true);
  MetodoHangeKuta->setChecked(true);

  AddViewMenu(mainMenu);
  QMenu *ajuda = mainMenu->addMenu(tr("A&juda"));
  Guia1 = add(ajuda, "Guia1", tr("&Guia"), &TfEditor::Guia1Click);
  Sobre1 = add(ajuda, "Sobre1", tr("Sobre"), &TfEditor::Sobre1Click);
}

void TfEditor::CreateClientArea() {
  auto *client = new QWidget;
  client->setObjectName(QStringLiteral("ClientArea"));
  auto *column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pBarraOpcoes);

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

  // The title and date lines of the printout, under the tool bar; shown only while the
  // bar is hidden for printing.
  lNomeImprimir = new QLabel(client);
  lNomeImprimir->setObjectName(QStringLiteral("lNomeImprimir"));
  lNomeImprimir->setFont(ArialFont(16, true));
  lNomeImprimir->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lNomeImprimir->setGeometry(0, 0, 0, 19);
  lNomeImprimir->hide();
  lDataImprimir = new QLabel(client);
  lDataImprimir->setObjectName(QStringLiteral("lDataImprimir"));
  lDataImprimir->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lDataImprimir->setGeometry(0, 19, 0, 16);
  lDataImprimir->hide();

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
    lTempo->setText(QString::fromStdString(run.ClockCaption()));
    break;
  case TRunValue::TimeUnit:
    // The box already shows a unit typed or chosen in it; a unit set by a file, a new
    // model or the program is shown afresh, in the interface's language.
    if (StoredTimeUnit(cBoxUnidades->currentText().toStdString(), timeUnit_) != run.TimeUnit()) {
      timeUnit_ = run.TimeUnit();
      cBoxUnidades->setEditText(QString::fromStdString(ShownTimeUnit(timeUnit_)));
    }
    break;
  case TRunValue::Interval:
    ApplyTimer();
    break;
  }
}

void TfEditor::ShowInformation(const std::string &text) {
  Dialogs.ShowMessage(QMessageBox::Information, QString::fromStdString(text), QString());
}

void TfEditor::ShowSelectionToolDown() {
  bSelecao->setChecked(true);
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
    OpenModelFile(commandLine_.front());
  iModelo->setFocus();
  // Outside the activation event: the question is a modal dialog.
  QTimer::singleShot(0, this, &TfEditor::OfferRecovery);
}

void TfEditor::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// The graph panel has already followed the window (pGraficoResize).
void TfEditor::FormResize() {
  iGrafico->FitPictureWidth();
  if (Editor.GraphImage)
    Editor.DrawGraphAxis();
  iGrafico->update();
}

void TfEditor::pGraficoResize() {
  iGrafico->FitPicture();
  if (Editor.GraphImage)
    Editor.ResetGraph();
  iGrafico->update();
}

// Delete with the keyboard on a tool button still deletes the selected object (the drawing
// area handles its own keys).
void TfEditor::keyPressEvent(QKeyEvent *event) {
  if (event->key() != Qt::Key_Delete) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  event->accept();
  RecordStep(Recorder.DeleteSelected());
  iModelo->update();
}

// --- Tools ------------------------------------------------------------------------------

void TfEditor::bSelecaoClick() {
  Editor.SetToolSelection();
}

void TfEditor::SpeedButton29Click() {
  Editor.SetToolContinuousVariable();
  iModelo->update();
}

void TfEditor::bVarLigaDesligaClick() {
  Editor.SetToolOnOffVariable();
  iModelo->update();
}

void TfEditor::bRelacionamentoTaxaClick() {
  Editor.SetToolRateRelationship();
  iModelo->update();
}

void TfEditor::bRelacionamentoProporcaoClick() {
  Editor.SetToolProportionRelationship();
  iModelo->update();
}

// --- Animation --------------------------------------------------------------------------

void TfEditor::ShowAnimationButtons(bool animating) {
  for (QToolButton *b : {bNovo, bAbrir, bSalvar, bImprimir, bSelecao, bVarContinua, bVarLigaDesliga,
                         bRelacionamentoTaxa, bRelacionamentoProporcao, bPlay})
    b->setEnabled(!animating);
  bPause->setEnabled(animating);
  bReinicializar->setEnabled(!animating);
  bZerar->setEnabled(!animating);
  ShowHistoryActions();
}

bool TfEditor::TimerRunning() const {
  return Relogio->isActive();
}

void TfEditor::ApplyTimer() {
  const int interval = Editor.Run.Interval();
  if (timerEnabled_ && interval > 0) {
    const int served = std::max(interval, kShortestServedInterval);
    if (!Relogio->isActive() || Relogio->interval() != served)
      Relogio->start(served);
  } else {
    Relogio->stop();
  }
}

void TfEditor::bPlayClick() {
  BeforeAnimation();
  bSelecao->setChecked(true);
  bSelecaoClick();
  ShowAnimationButtons(true);
  timerEnabled_ = true;
  ApplyTimer();
  Editor.Run.Start();
  if (Lacos)
    Lacos->AnimationStarted();
  iModelo->update();
}

// The stop command. Once it has run no tick can step the model until "Animar" (a press
// during an animation only holds it), so the timer rests instead of firing idly.
void TfEditor::SpeedButton2Click() {
  ShowAnimationButtons(false);
  Editor.StopAnimation();
  timerEnabled_ = false;
  ApplyTimer();
  if (Lacos)
    Lacos->AnimationStopped();
  iModelo->update();
}

void TfEditor::SpeedButton3Click() {
  SpeedButton2Click();
  bReinicializar->setEnabled(false);
  Editor.RestoreValuesBeforeAnimation();
  iModelo->update();
}

void TfEditor::SpeedButton4Click() {
  SpeedButton2Click();
  Historico->resetClean(); // the levels are no longer the saved ones
  Editor.ZeroValues();
  iModelo->update();
}

void TfEditor::RelogioTimer() {
  if (Editor.RunState != TRunState::Animating)
    return;
  Editor.Run.Tick();
  if (Lacos)
    Lacos->AnimationTicked();
  ShowTick();
}

void TfEditor::ShowTick() {
  // A tick draws only inside the boxes of the awake variables (level marks, switch strips).
  // One rectangle around them all: a region of many small rectangles costs Qt more to clip
  // and flush than the few extra pixels it would save.
  Rect touched{0, 0, 0, 0};
  for (const auto &v : Editor.Variables) {
    if (!v->Awake)
      continue;
    const Rect box = ObjectBox(*v);
    if (touched.Right <= touched.Left) {
      touched = box;
      continue;
    }
    touched = {std::min(touched.Left, box.Left), std::min(touched.Top, box.Top),
               std::max(touched.Right, box.Right), std::max(touched.Bottom, box.Bottom)};
  }
  iModelo->UpdateSurfaceRect(touched);
  if (!Editor.AnyPlotted || !Editor.GraphImage)
    return;
  // The wiped column, the cursor and the 2-pixel segments ending at it; after the wrap
  // also the right edge.
  const int column = Editor.GraphColumn;
  const int height = Editor.GraphImage->Height();
  if (column < 3)
    iGrafico->update();
  else
    iGrafico->UpdateSurfaceRect({column - 3, 0, column + 2, height});
}

void TfEditor::bRelogioClick() {
  Editor.Run.ZeroClock();
  ShowBlankGraph();
}

void TfEditor::Velocidade2Click() {
  SpeedButton2Click();
  fVelocidade->scrVelocidade->setValue(SpeedPositionFromInterval(Editor.Run.Interval()));
  if (fVelocidade->exec() == QDialog::Accepted)
    Editor.Run.SetInterval(IntervalFromSpeedPosition(fVelocidade->scrVelocidade->value()));
}

void TfEditor::MetodoEulerClick() {
  SpeedButton2Click();
  Editor.Run.SetMethod(TMethod::Euler);
}

void TfEditor::MetodoHangeKutaClick() {
  SpeedButton2Click();
  Editor.Run.SetMethod(TMethod::RungeKutta);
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

// --- Captions and layout ----------------------------------------------------------------

void TfEditor::SetCaptionFileName(const QString &name) {
  setWindowTitle(QStringLiteral("Causim - ") + name);
}

void TfEditor::SetGraphPanelHeight(int height) {
  const QList<int> sizes = Splitter1->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (sizes.value(1) == height || total <= height)
    return;
  Splitter1->setSizes({total - height, height});
}

} // namespace causim
