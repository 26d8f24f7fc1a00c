// The model as a document of the main window: new, open, save and save as, the question
// whether to save first, the file's name, the recent files, the autosave (seconds after an
// edit, and every minute) and the recovery of the autosaves of windows that died.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>

class QMenu;
class QTimer;
class QUndoStack;
class QWidget;

namespace causim {

class TEditor;
class TModelAutosave;
struct TLostAutosave;
struct TWindowDialogs;

class TDocumentController : public QObject {
  Q_OBJECT
public:
  // `window` is the parent of the questions asked; `history` the window's undo history.
  TDocumentController(TEditor &editor, TWindowDialogs &dialogs, QUndoStack &history,
                      QWidget &window);
  ~TDocumentController() override;

  // The file commands.
  void bNovoClick();
  void bAbrirClick();
  void bSalvarClick();
  void SalvarComo1Click();
  void OpenModelFile(const QString &path);
  // Opens a file of "Arquivos recentes" or a dropped one (asking to save first).
  void OpenRecentFile(const QString &path);
  // Before the model goes (new, open, closing): asks whether to drop the kept runs, if
  // any, then whether to save a modified model. False abandons the command.
  bool AskToSave();
  // The window closes: the autosave goes.
  void Closed();

  // The model's file name (that of "Gravar"); empty while the model has none.
  QString ModelFileName() const { return fileName_; }

  // "Arquivos recentes", for the "Arquivo" menu.
  QMenu *RecentFilesMenu() const { return ArquivosRecentes1; }

  // Writes the model to this window's autosave when it is modified. A failure is told in
  // the window once (again only after a write that worked), and so is an autosave folder
  // that is not the usual one; the next minute tries again.
  void AutosaveNow();
  // An edit was made or undone: the autosave follows within a few seconds.
  void AutosaveSoon();
  // Offers the autosaves of windows that died.
  void OfferRecovery();

  std::unique_ptr<TModelAutosave> Autosave;
  QTimer *AutosaveTimer;
  QTimer *AutosaveSoonTimer;
  QMenu *ArquivosRecentes1;

signals:
  // The caption's file name changed.
  void CaptionChanged(const QString &name);
  // A new, opened or recovered model replaced the one shown; `fromFile` for "Abrir".
  void ModelReplaced(bool fromFile);
  // "Salvar como" stops the animation first.
  void SaveAsStarting();

private:
  enum class TDiskAnswer { Overwrite, SaveAs, Keep };
  // Whether "Gravar" may replace the model's file: at once when it holds what this window
  // last opened or saved there (or is gone); otherwise the question, Escape keeping it.
  TDiskAnswer AskIfChangedOnDisk();
  // Saves the model to the file; reports a failure (Run.Modified() then stays as it was).
  bool WriteModelTo(const QString &path);
  // False when there are kept runs and the user would rather keep them.
  bool AskToDropKeptRuns();
  // The model went to the user's file.
  void ModelSaved(const QString &path);
  // A new or opened model: the history and the autosave start afresh.
  void Replaced(bool fromFile);
  void FillRecentFilesMenu();
  // Puts the file at the head of "Arquivos recentes", in the settings and in the menu.
  void RememberFile(const QString &path);
  bool RecoverAutosave(const TLostAutosave &lost);

  TEditor &editor_;
  TWindowDialogs &dialogs_;
  QUndoStack &history_;
  QWidget &window_;
  QString fileName_;
  // What the file held when this window last opened or saved it (FileFingerprint).
  QByteArray fileFingerprint_;
  QElapsedTimer firstUnwrittenEdit_;
  bool autosaveFailureTold_ = false;
  bool autosaveFallbackTold_ = false;
};

// The caption's file name while the model has none, and its translation.
inline constexpr const char *kUnnamedModel =
    QT_TRANSLATE_NOOP("causim::TDocumentController", "SemNome.CSM");
QString UnnamedModel();

// Adds the default extension "CSM" to a file name that has none.
QString WithDefaultExtension(const QString &path);

} // namespace causim
