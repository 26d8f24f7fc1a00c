#include "forms/DocumentController.h"

#include "editor/ModelAutosave.h"
#include "editor/ModelFileIO.h"
#include "editor/ResultsStore.h"
#include "editor/TimeUnits.h"
#include "editor/uEditor.h"
#include "forms/Fconfirm.h"
#include "forms/InterfaceLanguage.h"
#include "forms/ResultMessage.h"
#include "forms/UserSettings.h"
#include "forms/WindowDialogs.h"
#include "platform/RegularFile.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>

namespace causim {

namespace {

constexpr int kAutosaveInterval = 60 * 1000;
// An edit reaches the autosave once the edits pause this long, and at the latest this long
// after the first edit not yet written, so a crash seconds later loses nothing.
constexpr int kAutosaveQuietMs = 1500;
constexpr qint64 kAutosaveLatestMs = 4000;
// The clock interval, ms, of a new model.
constexpr int kNewModelInterval = 100;

// What the file holds, to notice that another window or program changed it: empty when it
// is missing (a save then changes nothing of anyone's), the digest of its bytes otherwise.
QByteArray FileFingerprint(const QString &path) {
  std::string bytes;
  const TReadOutcome read = ReadRegularFile(LocalPath(path), kMaxModelFileBytes, bytes);
  if (read.Problem == TReadProblem::Missing)
    return {};
  if (!read.Ok())
    return QByteArray("?") + QByteArray::number(int(read.Problem)) + ':' +
           QByteArray::number(read.Errno);
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                  QCryptographicHash::Sha256);
}

} // namespace

QString UnnamedModel() {
  // Translated at each call, since kUnnamedModel holds just the source text marked for
  // translation.
  return TDocumentController::tr(kUnnamedModel);
}

// "modelo" becomes "modelo.CSM", while "modelo.txt" and "v1.2" stay as they are, because whatever
// follows the last dot counts as a suffix. An empty path stays empty, so the callers can still
// recognise that no file was chosen.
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
  AutosaveSoonTimer = new QTimer(this);
  AutosaveSoonTimer->setObjectName(QStringLiteral("AutosaveSoonTimer"));
  AutosaveSoonTimer->setSingleShot(true);
  connect(AutosaveSoonTimer, &QTimer::timeout, this, &TDocumentController::AutosaveNow);
  connect(&history_, &QUndoStack::indexChanged, this, &TDocumentController::AutosaveSoon);

  ArquivosRecentes1 = new QMenu(tr("Arquivos &recentes"), &window);
  ArquivosRecentes1->setObjectName(QStringLiteral("ArquivosRecentes1"));
  connect(ArquivosRecentes1, &QMenu::aboutToShow, this, &TDocumentController::FillRecentFilesMenu);
  FillRecentFilesMenu();
}

// Defined here, where TModelAutosave is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
TDocumentController::~TDocumentController() = default;

// --- File commands -------------------------------------------------------------------------

bool TDocumentController::WriteModelTo(const QString &path) {
  // Leaves fileName_ alone: a caller with a new path sets it after getting true, so a failed write
  // keeps the old name.
  if (!ReportResult(dialogs_.ShowMessage, editor_.SaveFile(LocalPath(path)),
                    tr("Não foi possível gravar o modelo em \"%1\".").arg(path)))
    return false;
  ModelSaved(path);
  return true;
}

TDocumentController::TDiskAnswer TDocumentController::AskIfChangedOnDisk() {
  const QByteArray now = FileFingerprint(fileName_);
  if (now.isEmpty() || now == fileFingerprint_)
    return TDiskAnswer::Overwrite;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Causim"),
                  tr("O arquivo \"%1\" foi alterado por outra janela ou outro programa depois "
                     "que o modelo foi aberto ou gravado aqui.")
                      .arg(fileName_),
                  QMessageBox::NoButton, &window_);
  box.setObjectName(QStringLiteral("ArquivoAlterado"));
  box.setInformativeText(tr("Gravar por cima apaga do arquivo as alterações feitas fora desta "
                            "janela. \"Salvar como\" grava o modelo com outro nome."));
  QPushButton *overwrite = box.addButton(tr("Gravar por cima"), QMessageBox::DestructiveRole);
  QPushButton *saveAs = box.addButton(tr("Salvar como..."), QMessageBox::AcceptRole);
  QPushButton *keep = box.addButton(tr("Manter o arquivo"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  if (box.clickedButton() == overwrite)
    return TDiskAnswer::Overwrite;
  return box.clickedButton() == saveAs ? TDiskAnswer::SaveAs : TDiskAnswer::Keep;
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
  fileFingerprint_.clear();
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
  fileFingerprint_ = FileFingerprint(path);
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
      // Another window or program may have saved its own changes there since.
      switch (AskIfChangedOnDisk()) {
      case TDiskAnswer::Overwrite:
        WriteModelTo(fileName_);
        break;
      case TDiskAnswer::SaveAs:
        SalvarComo1Click();
        break;
      case TDiskAnswer::Keep:
        break;
      }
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
  // Emitted before the file is chosen, so it takes effect even when the user then abandons the
  // choice.
  emit SaveAsStarting();
  const QString path = WithDefaultExtension(dialogs_.ChooseFileToSave(fileName_));
  if (path.isEmpty() || !WriteModelTo(path))
    return;
  fileName_ = path;
  emit CaptionChanged(path);
}

void TDocumentController::Closed() {
  // An orderly close must leave no copy behind, or a later start could offer it as that of a
  // window that died.
  Autosave->Remove();
}

void TDocumentController::Replaced(bool fromFile) {
  // The old steps belong to the model that is gone; undoing one would apply it to the new model.
  history_.clear();
  Autosave->Remove();
  emit ModelReplaced(fromFile);
}

void TDocumentController::ModelSaved(const QString &path) {
  fileFingerprint_ = FileFingerprint(path);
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
    // A single "&" in a menu text marks a shortcut letter, so "A&B.CSM" has to be passed as
    // "A&&B.CSM" to show its ampersand.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The first entry reads "&1 path", so its digit is the shortcut key. The path goes in last, so
    // a "%1" inside it is not taken for a placeholder.
    QAction *item = ArquivosRecentes1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    item->setEnabled(QFileInfo::exists(path));
    // The path is captured by value because the action outlives this pass of the loop.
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

void TDocumentController::AutosaveSoon() {
  if (!AutosaveSoonTimer->isActive())
    firstUnwrittenEdit_.start();
  const qint64 left = kAutosaveLatestMs - firstUnwrittenEdit_.elapsed();
  AutosaveSoonTimer->start(int(std::clamp<qint64>(left, 0, kAutosaveQuietMs)));
}

void TDocumentController::AutosaveNow() {
  AutosaveSoonTimer->stop();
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
    // Declining deletes this copy and moves on to the next. Accepting ends the loop whatever the
    // outcome, as the window holds one model; a copy that could not be recovered is kept.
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
  // The work was on the file as it is now; the next save replaces it without asking.
  fileFingerprint_ = fileName_.isEmpty() ? QByteArray() : FileFingerprint(fileName_);
  emit CaptionChanged(fileName_.isEmpty() ? UnnamedModel() : fileName_);
  editor_.Run.SetModified(true);
  AutosaveNow(); // this window's own copy, before the lost one goes
  return true;
}

} // namespace causim
