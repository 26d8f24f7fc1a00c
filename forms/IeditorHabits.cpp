// What every desktop editor has, around the main window's own commands: the "Editar" menu
// (undo and redo from EditHistory.h, zoom), opening a dropped model file, the object menu of a
// right click, and the window's place remembered between runs.
#include "forms/Ieditor.h"

#include "editor/ZoomGeometry.h"
#include "forms/EditHistory.h"
#include "forms/ModelArea.h"
#include "forms/UserSettings.h"
#include "forms/ZoomView.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QToolButton>
#include <QUndoStack>

namespace causim {

namespace {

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

} // namespace

void TfEditor::CreateDesktopHabits() {
  iModelo->OnStep = [this](std::unique_ptr<TEditStep> step) {
    History->RecordStep(std::move(step));
  };
  iModelo->OnContextMenu = [this](QPoint global) { ShowObjectMenu(global); };
  CreateKeyboardAccess();
  setAcceptDrops(true);

  const QByteArray splitter = UserSettings()->value(kSplitterKey).toByteArray();
  if (!splitter.isEmpty())
    Splitter1->restoreState(splitter);
}

// --- Edit menu ---------------------------------------------------------------------------

QMenu *TfEditor::CreateEditMenu() {
  Editar1 = new QMenu(tr("&Editar"), this);
  Editar1->setObjectName(QStringLiteral("Editar1"));
  History->AddMenuItems(*Editar1);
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
  return Editar1;
}

// The zoom commands rest at the ends of the range.
void TfEditor::ShowZoomActions() {
  const int zoom = ZoomView->Zoom();
  Ampliar1->setEnabled(zoom < kMaxZoom);
  Reduzir1->setEnabled(zoom > kMinZoom);
}

// --- Drops ------------------------------------------------------------------------------

void TfEditor::dragEnterEvent(QDragEnterEvent *event) {
  if (!DroppedModelFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TfEditor::dropEvent(QDropEvent *event) {
  const QString path = DroppedModelFile(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  Document->OpenRecentFile(path);
}

// --- The object menu ---------------------------------------------------------------------

// A right click selects as a left click does; on a variable or a relationship it offers
// its dialog and deleting it.
void TfEditor::ShowObjectMenu(QPoint global) {
  if (Editor.Run.State() != TRunState::Editing)
    return;
  if (Editor.Mode == TMode::Pressed)
    History->RecordStep(Recorder.MouseUp()); // the menu takes the release
  if (Editor.Mode != TMode::Selecting || !Editor.SelectedObject) {
    iModelo->update();
    return;
  }
  if (!MenuObjeto) {
    MenuObjeto = new QMenu(this);
    MenuObjeto->setObjectName(QStringLiteral("MenuObjeto"));
    Propriedades1 = MenuObjeto->addAction(tr("Propriedades..."), this, [this] {
      History->RecordStep(Recorder.EditSelectedByCommand());
      iModelo->update();
    });
    Propriedades1->setObjectName(QStringLiteral("Propriedades1"));
    Apagar1 = MenuObjeto->addAction(tr("Apagar"), this, [this] {
      History->RecordStep(Recorder.DeleteSelected());
      iModelo->update();
    });
    Apagar1->setObjectName(QStringLiteral("Apagar1"));
  }
  iModelo->update();
  MenuObjeto->popup(global);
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
