// What every desktop editor has, around the main window's own commands: the undo history
// and its "Editar" menu, the standard shortcuts, zoom, recent files, opening a dropped
// model file, the object menu of a right click, the autosave with crash recovery, and the
// window's place remembered between runs.
#include "forms/Ieditor.h"

#include "editor/ModelFileIO.h"
#include "forms/Flacos.h"
#include "forms/InterfaceLanguage.h"

#include "editor/ZoomGeometry.h"
#include "forms/ModelArea.h"
#include "forms/ResultMessage.h"
#include "forms/UndoCommand.h"
#include "forms/UserSettings.h"
#include "forms/ZoomView.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

namespace causim {

namespace {

constexpr int kAutosaveInterval = 60 * 1000;
constexpr int kUndoLimit = 200;
const QString kPlaceKey = QStringLiteral("janela/lugar");
const QString kSplitterKey = QStringLiteral("janela/divisor");

// The one model file a drag carries, or empty.
QString DroppedModelFile(const QMimeData *data) {
  if (!data || !data->hasUrls() || data->urls().size() != 1)
    return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile())
    return {};
  const QString path = url.toLocalFile();
  if (QFileInfo(path).suffix().compare(QStringLiteral("csm"), Qt::CaseInsensitive) != 0)
    return {};
  return path;
}

QString CaptionWithStep(const QString &command, const QString &step) {
  return step.isEmpty() ? command : command + QLatin1Char(' ') + step;
}

} // namespace

void TfEditor::CreateDesktopHabits() {
  history_ = std::make_unique<QUndoStack>();
  Historico = history_.get();
  Historico->setUndoLimit(kUndoLimit);
  Historico->setObjectName(QStringLiteral("Historico"));
  iModelo->OnStep = [this](std::unique_ptr<TEditStep> step) { RecordStep(std::move(step)); };
  iModelo->OnContextMenu = [this](QPoint global) { ShowObjectMenu(global); };
  CreateEditMenu();
  CreateShortcuts();
  CreateRecentFilesMenu();
  CreateKeyboardAccess();
  setAcceptDrops(true);

  Autosave = std::make_unique<TModelAutosave>();
  AutosaveTimer = new QTimer(this);
  AutosaveTimer->setObjectName(QStringLiteral("AutosaveTimer"));
  connect(AutosaveTimer, &QTimer::timeout, this, &TfEditor::AutosaveNow);
  AutosaveTimer->start(kAutosaveInterval);

  const QByteArray splitter = UserSettings()->value(kSplitterKey).toByteArray();
  if (!splitter.isEmpty())
    Splitter1->restoreState(splitter);
}

// --- Undo history ------------------------------------------------------------------------

void TfEditor::CreateEditMenu() {
  Editar1 = new QMenu(tr("&Editar"), this);
  Editar1->setObjectName(QStringLiteral("Editar1"));
  auto add = [this](const char *name, const QString &caption, QList<QKeySequence> keys,
                    void (TfEditor::*handler)()) {
    QAction *action = Editar1->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  Desfazer1 = add("Desfazer1", tr("&Desfazer"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                  &TfEditor::DesfazerClick);
  Refazer1 =
      add("Refazer1", tr("&Refazer"),
          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
          &TfEditor::RefazerClick);
  Editar1->addSeparator();
  auto zoom = [this](int (*step)(int)) {
    return [this, step] { ZoomView->SetZoom(step(ZoomView->Zoom())); };
  };
  Ampliar1 = Editar1->addAction(tr("&Ampliar"), this, zoom(ZoomInStep));
  Ampliar1->setObjectName(QStringLiteral("Ampliar1"));
  Ampliar1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  Reduzir1 = Editar1->addAction(tr("Red&uzir"), this, zoom(ZoomOutStep));
  Reduzir1->setObjectName(QStringLiteral("Reduzir1"));
  Reduzir1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  TamanhoNormal1 = Editar1->addAction(tr("&Tamanho normal"), this, zoom([](int) { return 100; }));
  TamanhoNormal1->setObjectName(QStringLiteral("TamanhoNormal1"));
  TamanhoNormal1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(ZoomView, &TZoomView::ZoomChanged, this, &TfEditor::ShowZoomActions);
  ShowZoomActions();

  // Between "Arquivo" and "Configurações".
  const QList<QAction *> menus = menuBar()->actions();
  menuBar()->insertMenu(menus.value(1), Editar1);

  connect(Historico, &QUndoStack::undoTextChanged, this, [this](const QString &text) {
    Desfazer1->setText(CaptionWithStep(tr("&Desfazer"), text));
  });
  connect(Historico, &QUndoStack::redoTextChanged, this, [this](const QString &text) {
    Refazer1->setText(CaptionWithStep(tr("&Refazer"), text));
  });
  connect(Historico, &QUndoStack::canUndoChanged, this, &TfEditor::ShowHistoryActions);
  connect(Historico, &QUndoStack::canRedoChanged, this, &TfEditor::ShowHistoryActions);
  ShowHistoryActions();
}

// The zoom commands rest at the ends of the range.
void TfEditor::ShowZoomActions() {
  const int zoom = ZoomView->Zoom();
  Ampliar1->setEnabled(zoom < kMaxZoom);
  Reduzir1->setEnabled(zoom > kMinZoom);
}

// Like the tool buttons, undo and redo rest while an animation runs.
void TfEditor::ShowHistoryActions() {
  if (!Desfazer1)
    return;
  const bool editing = bPlay->isEnabled();
  Desfazer1->setEnabled(editing && Historico->canUndo());
  Refazer1->setEnabled(editing && Historico->canRedo());
}

void TfEditor::RecordStep(std::unique_ptr<TEditStep> step) {
  if (step)
    Historico->push(new TUndoCommand(Editor, std::move(step)));
}

void TfEditor::DesfazerClick() {
  if (!Recorder.HistoryAvailable() || !Historico->canUndo())
    return;
  Historico->undo();
  AfterHistoryMove();
}

void TfEditor::RefazerClick() {
  if (!Recorder.HistoryAvailable() || !Historico->canRedo())
    return;
  Historico->redo();
  AfterHistoryMove();
}

// Back at the state last saved the model is unmodified; at any other it is modified.
void TfEditor::AfterHistoryMove() {
  Editor.Modified = !Historico->isClean();
  iModelo->update();
}

void TfEditor::ModelReplaced() {
  Historico->clear();
  Autosave->Remove();
  ShowBlankGraph();
  ZoomView->FitModel();
  if (Lacos)
    Lacos->Refresh();
}

void TfEditor::ModelSaved(const QString &path) {
  Historico->setClean();
  Autosave->Remove();
  RememberFile(path);
}

void TfEditor::BeforeAnimation() {
  AutosaveNow();
  // The animation moves the levels: the saved state is out of the history's reach.
  Historico->resetClean();
}

// --- Shortcuts ---------------------------------------------------------------------------

void TfEditor::CreateShortcuts() {
  auto add = [this](QKeySequence key, std::function<void()> command) {
    auto *action = new QAction(this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, std::move(command));
    addAction(action);
  };
  // The buttons' own clicks: nothing happens while a button is disabled.
  add(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { bNovo->click(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { bAbrir->click(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { bSalvar->click(); });
  add(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { bImprimir->click(); });
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
    if (bSalvar->isEnabled())
      SalvarComo1Click();
  });
  // The menu items show the keys above beside their captions; only the open menu takes
  // them (the window's own keys rest while an animation runs, the items do not).
  const std::pair<QAction *, QKeySequence> shown[] = {
      {Abrir1, QKeySequence(Qt::CTRL | Qt::Key_N)},
      {Abrir2, QKeySequence(Qt::CTRL | Qt::Key_O)},
      {Gravar1, QKeySequence(Qt::CTRL | Qt::Key_S)},
      {SalvarComo1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}};
  for (const auto &[item, key] : shown) {
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  // Starts the animation, or stops the one that runs.
  add(QKeySequence(Qt::Key_F5), [this] {
    if (bPlay->isEnabled())
      bPlay->click();
    else if (bPause->isEnabled())
      bPause->click();
  });
  Sair1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Guia1->setShortcut(QKeySequence(Qt::Key_F1));
}

// --- Recent files and drops --------------------------------------------------------------

void TfEditor::CreateRecentFilesMenu() {
  QMenu *arquivo = menuBar()->actions().value(0)->menu();
  ArquivosRecentes1 = new QMenu(tr("Arquivos &recentes"), this);
  ArquivosRecentes1->setObjectName(QStringLiteral("ArquivosRecentes1"));
  // Under "Salvar como...", before the separator.
  const QList<QAction *> items = arquivo->actions();
  const qsizetype after = items.indexOf(SalvarComo1);
  arquivo->insertMenu(items.value(after + 1), ArquivosRecentes1);
  connect(ArquivosRecentes1, &QMenu::aboutToShow, this, &TfEditor::FillRecentFilesMenu);
  FillRecentFilesMenu();
}

// A file that is gone is shown, disabled, until newer ones push it out.
void TfEditor::FillRecentFilesMenu() {
  ArquivosRecentes1->clear();
  const QStringList files = RecentFiles();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QString shown = path;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction *item = ArquivosRecentes1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    item->setEnabled(QFileInfo::exists(path));
    connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  ArquivosRecentes1->setEnabled(!files.isEmpty());
}

// The menu also fills itself whenever it opens, but Qt opens no disabled menu: the menu of
// a first run, empty and disabled, would stay so after the first file.
void TfEditor::RememberFile(const QString &path) {
  RememberRecentFile(path);
  FillRecentFilesMenu();
}

void TfEditor::OpenRecentFile(const QString &path) {
  if (!AskToSave())
    return;
  OpenModelFile(path);
}

void TfEditor::dragEnterEvent(QDragEnterEvent *event) {
  if (!DroppedModelFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TfEditor::dropEvent(QDropEvent *event) {
  const QString path = DroppedModelFile(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  OpenRecentFile(path);
}

// --- The object menu ---------------------------------------------------------------------

// A right click selects as a left click does; on a variable or a relationship it offers
// its dialog and deleting it.
void TfEditor::ShowObjectMenu(QPoint global) {
  if (Editor.RunState != TRunState::Editing)
    return;
  if (Editor.Mode == TMode::Pressed)
    RecordStep(Recorder.MouseUp()); // the menu takes the release
  if (Editor.Mode != TMode::Selecting || !Editor.SelectedObject) {
    iModelo->update();
    return;
  }
  if (!MenuObjeto) {
    MenuObjeto = new QMenu(this);
    MenuObjeto->setObjectName(QStringLiteral("MenuObjeto"));
    Propriedades1 = MenuObjeto->addAction(tr("Propriedades..."), this, [this] {
      RecordStep(Recorder.EditSelectedByCommand());
      iModelo->update();
    });
    Propriedades1->setObjectName(QStringLiteral("Propriedades1"));
    Apagar1 = MenuObjeto->addAction(tr("Apagar"), this, [this] {
      RecordStep(Recorder.DeleteSelected());
      iModelo->update();
    });
    Apagar1->setObjectName(QStringLiteral("Apagar1"));
  }
  iModelo->update();
  MenuObjeto->popup(global);
}

// --- Autosave and recovery ---------------------------------------------------------------

void TfEditor::AutosaveNow() {
  if (!Editor.Modified)
    return;
  std::vector<std::string> lines;
  Editor.WriteLines(lines); // a copy: the user's file is still behind, Modified stays
  // The recovering run may start in another folder.
  const QString name = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absoluteFilePath();
  if (const TResult written = Autosave->Write(lines, name); !written.Ok()) {
    const std::string error = written.Message();
    qWarning("autosave: %s", error.c_str());
    if (AutosaveFailureTold)
      return;
    AutosaveFailureTold = true;
    Dialogs.ShowMessage(QMessageBox::Warning,
                        tr("A cópia automática do modelo não pôde ser gravada."),
                        tr("%1\n\nO Causim continua tentando a cada minuto. Enquanto isso, "
                           "grave o modelo para não perder as alterações se o programa for "
                           "fechado de repente.")
                            .arg(QString::fromStdString(error)));
    return;
  }
  AutosaveFailureTold = false;
  if (Autosave->FolderProblem().isEmpty() || AutosaveFallbackTold)
    return;
  AutosaveFallbackTold = true;
  Dialogs.ShowMessage(
      QMessageBox::Information,
      tr("A pasta das cópias automáticas, %1, não pode ser usada: %2.")
          .arg(QDir::toNativeSeparators(AutosaveFolder()), Autosave->FolderProblem()),
      tr("As cópias automáticas do modelo vão para %1.")
          .arg(QDir::toNativeSeparators(Autosave->Folder())));
}

void TfEditor::OfferRecovery() {
  for (TLostAutosave &lost : FindLostAutosaves()) {
    const QString name = lost.ModelName.isEmpty() ? UnnamedModel() : lost.ModelName;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Causim"),
                    tr("O Causim foi fechado sem gravar o modelo \"%1\". Há uma "
                       "cópia automática dele.")
                        .arg(name),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Cópia de %1.")
                               .arg(InterfaceLocale().toString(QFileInfo(lost.Path).lastModified(),
                                                               QLocale::ShortFormat)));
    QPushButton *recover = box.addButton(tr("Recuperar"), QMessageBox::AcceptRole);
    box.addButton(tr("Descartar"), QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    box.exec();
    if (box.clickedButton() != recover) {
      lost.Discard();
      continue;
    }
    if (RecoverAutosave(lost))
      lost.Discard();
    return; // the others wait for the next start
  }
}

bool TfEditor::RecoverAutosave(const TLostAutosave &lost) {
  if (!AskToSave())
    return false;
  if (!ReportResult(Dialogs.ShowMessage, Editor.OpenFile(LocalPath(lost.Path)),
                    tr("Não foi possível abrir \"%1\".").arg(lost.Path)))
    return false;
  ModelReplaced();
  fileName_ = lost.ModelName;
  SetCaptionFileName(fileName_.isEmpty() ? UnnamedModel() : fileName_);
  Editor.Modified = true;
  AutosaveNow(); // this window's own copy, before the lost one goes
  iModelo->update();
  return true;
}

// --- Window place ------------------------------------------------------------------------

bool TfEditor::RestoreWindowPlace() {
  const QByteArray place = UserSettings()->value(kPlaceKey).toByteArray();
  return !place.isEmpty() && restoreGeometry(place);
}

void TfEditor::SaveWindowPlace() {
  auto settings = UserSettings();
  settings->setValue(kPlaceKey, saveGeometry());
  settings->setValue(kSplitterKey, Splitter1->saveState());
}

} // namespace causim
