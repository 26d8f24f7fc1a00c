#include "forms/DocumentController.h"

#include "editor/ModelAutosave.h"
#include "editor/ModelFileIO.h"
#include "editor/TimeUnits.h"
#include "editor/uEditor.h"
#include "forms/Fconfirm.h"
#include "forms/Ieditor.h"
#include "forms/InterfaceLanguage.h"
#include "forms/ResultMessage.h"
#include "forms/UserSettings.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

namespace causim {

namespace {

constexpr int kAutosaveInterval = 60 * 1000;
// The clock interval, ms, of a new model.
constexpr int kNewModelInterval = 100;

} // namespace

QString UnnamedModel() {
  return TDocumentController::tr(kUnnamedModel);
}

QString WithDefaultExtension(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
    return path;
  return path + QStringLiteral(".CSM");
}

TDocumentController::TDocumentController(TEditor &editor, TWindowDialogs &dialogs,
                                         QUndoStack &history, QWidget &window)
    : QObject(&window), editor_(editor), dialogs_(dialogs), history_(history), window_(window) {
  setObjectName(QStringLiteral("Documento"));
  Autosave = std::make_unique<TModelAutosave>();
  AutosaveTimer = new QTimer(this);
  AutosaveTimer->setObjectName(QStringLiteral("AutosaveTimer"));
  connect(AutosaveTimer, &QTimer::timeout, this, &TDocumentController::AutosaveNow);
  AutosaveTimer->start(kAutosaveInterval);

  ArquivosRecentes1 = new QMenu(tr("Arquivos &recentes"), &window);
  ArquivosRecentes1->setObjectName(QStringLiteral("ArquivosRecentes1"));
  connect(ArquivosRecentes1, &QMenu::aboutToShow, this, &TDocumentController::FillRecentFilesMenu);
  FillRecentFilesMenu();
}

TDocumentController::~TDocumentController() = default;

// --- File commands -------------------------------------------------------------------------

bool TDocumentController::WriteModelTo(const QString &path) {
  if (!ReportResult(dialogs_.ShowMessage, editor_.SaveFile(LocalPath(path)),
                    tr("Não foi possível gravar o modelo em \"%1\".").arg(path)))
    return false;
  ModelSaved(path);
  return true;
}

// The kept runs are not in the model's file: they go with the model on screen.
bool TDocumentController::AskToDropKeptRuns() {
  if (editor_.Results.Kept().empty())
    return true;
  return dialogs_.ConfirmLoss(tr("As execuções guardadas em \"Resultados\" serão perdidas "
                                 "(\"Exportar CSV...\" as grava num arquivo). Deseja "
                                 "continuar assim mesmo?"));
}

bool TDocumentController::AskToSave() {
  if (!AskToDropKeptRuns())
    return false;
  if (!editor_.Run.Modified())
    return true;
  switch (dialogs_.ConfirmSave()) {
  case TfConfirma::No:
    return true;
  case TfConfirma::Yes:
    break;
  default:
    return false;
  }
  const QString path = WithDefaultExtension(dialogs_.ChooseFileToSave(fileName_));
  if (path.isEmpty() || !WriteModelTo(path))
    return false;
  // The dialog keeps the name it was given; the caption stays as it was.
  fileName_ = path;
  return true;
}

void TDocumentController::bNovoClick() {
  if (!AskToSave())
    return;
  fileName_.clear();
  emit CaptionChanged(UnnamedModel());
  editor_.Run.SetClock(0, "0");
  editor_.Run.SetInterval(kNewModelInterval);
  editor_.Run.SetTimeUnit(kTimeUnits[0]);
  editor_.Run.SetMethod(TMethod::Euler);
  editor_.Clear();
  Replaced(false);
}

void TDocumentController::bAbrirClick() {
  if (!AskToSave())
    return;
  const QString path = dialogs_.ChooseFileToOpen();
  if (!path.isEmpty())
    OpenModelFile(path);
}

void TDocumentController::OpenModelFile(const QString &path) {
  // A file that fails leaves the model on screen untouched, with its name, its unsaved
  // changes and its history.
  if (!ReportResult(dialogs_.ShowMessage, editor_.OpenFile(LocalPath(path)),
                    tr("Não foi possível abrir \"%1\".").arg(path)))
    return;
  fileName_ = path;
  emit CaptionChanged(path);
  Replaced(true);
  RememberFile(path);
}

void TDocumentController::bSalvarClick() {
  if (!fileName_.isEmpty()) {
    // A file that became read-only, or a link to something that is not a file, is not
    // replaced; another name is offered instead, as an editor does.
    if (ReportResult(dialogs_.ShowMessage, MayReplace(LocalPath(fileName_)),
                     tr("Não foi possível gravar o modelo em \"%1\".").arg(fileName_))) {
      WriteModelTo(fileName_);
      return;
    }
    if (dialogs_.AskYesNo(tr("Gravar o modelo com outro nome (\"Salvar como\")?")))
      SalvarComo1Click();
    return;
  }
  const QString path = WithDefaultExtension(dialogs_.ChooseFileToSave(QString()));
  if (path.isEmpty() || !WriteModelTo(path))
    return;
  fileName_ = path;
  emit CaptionChanged(path);
}

void TDocumentController::SalvarComo1Click() {
  emit SaveAsStarting();
  const QString path = WithDefaultExtension(dialogs_.ChooseFileToSave(fileName_));
  if (path.isEmpty() || !WriteModelTo(path))
    return;
  fileName_ = path;
  emit CaptionChanged(path);
}

void TDocumentController::Closed() {
  Autosave->Remove();
}

void TDocumentController::Replaced(bool fromFile) {
  history_.clear();
  Autosave->Remove();
  emit ModelReplaced(fromFile);
}

void TDocumentController::ModelSaved(const QString &path) {
  history_.setClean();
  Autosave->Remove();
  RememberFile(path);
}

// --- Recent files --------------------------------------------------------------------------

// A file that is gone is shown, disabled, until newer ones push it out.
void TDocumentController::FillRecentFilesMenu() {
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
void TDocumentController::RememberFile(const QString &path) {
  RememberRecentFile(path);
  FillRecentFilesMenu();
}

void TDocumentController::OpenRecentFile(const QString &path) {
  if (!AskToSave())
    return;
  OpenModelFile(path);
}

// --- Autosave and recovery -----------------------------------------------------------------

void TDocumentController::AutosaveNow() {
  if (!editor_.Run.Modified())
    return;
  std::vector<std::string> lines;
  editor_.WriteLines(lines); // a copy: the user's file is still behind, Run.Modified() stays
  // The recovering run may start in another folder.
  const QString name = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absoluteFilePath();
  if (const TResult written = Autosave->Write(lines, name); !written.Ok()) {
    const std::string error = written.Message();
    qWarning("autosave: %s", error.c_str());
    if (autosaveFailureTold_)
      return;
    autosaveFailureTold_ = true;
    dialogs_.ShowMessage(QMessageBox::Warning,
                         tr("A cópia automática do modelo não pôde ser gravada."),
                         tr("%1\n\nO Causim continua tentando a cada minuto. Enquanto isso, "
                            "grave o modelo para não perder as alterações se o programa for "
                            "fechado de repente.")
                             .arg(QString::fromStdString(error)));
    return;
  }
  autosaveFailureTold_ = false;
  if (Autosave->FolderProblem().isEmpty() || autosaveFallbackTold_)
    return;
  autosaveFallbackTold_ = true;
  dialogs_.ShowMessage(
      QMessageBox::Information,
      tr("A pasta das cópias automáticas, %1, não pode ser usada: %2.")
          .arg(QDir::toNativeSeparators(AutosaveFolder()), Autosave->FolderProblem()),
      tr("As cópias automáticas do modelo vão para %1.")
          .arg(QDir::toNativeSeparators(Autosave->Folder())));
}

void TDocumentController::OfferRecovery() {
  for (TLostAutosave &lost : FindLostAutosaves()) {
    const QString name = lost.ModelName.isEmpty() ? UnnamedModel() : lost.ModelName;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Causim"),
                    tr("O Causim foi fechado sem gravar o modelo \"%1\". Há uma "
                       "cópia automática dele.")
                        .arg(name),
                    QMessageBox::NoButton, &window_);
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

bool TDocumentController::RecoverAutosave(const TLostAutosave &lost) {
  if (!AskToSave())
    return false;
  if (!ReportResult(dialogs_.ShowMessage, editor_.OpenFile(LocalPath(lost.Path)),
                    tr("Não foi possível abrir \"%1\".").arg(lost.Path)))
    return false;
  Replaced(false);
  fileName_ = lost.ModelName;
  emit CaptionChanged(fileName_.isEmpty() ? UnnamedModel() : fileName_);
  editor_.Run.SetModified(true);
  AutosaveNow(); // this window's own copy, before the lost one goes
  return true;
}

} // namespace causim
