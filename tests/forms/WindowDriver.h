// Driving the program's real windows in QtTest as a user would: the program started
// afresh for each test, its widgets and parts found by their object names, mouse events
// through the main window's platform window, and answers for modal dialogs given once they
// are up.
#pragma once

#include "editor/ModelAutosave.h"
#include "forms/AnimationController.h"
#include "forms/DocumentController.h"
#include "forms/EditHistory.h"
#include "forms/Fconfirm.h"
#include "forms/Flacos.h"
#include "forms/Frel.h"
#include "forms/Fresultados.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/Guia.h"
#include "forms/Ieditor.h"
#include "forms/ModelArea.h"
#include "forms/PictureExports.h"
#include "forms/Printout.h"
#include "forms/ProgramStart.h"
#include "forms/UserSettings.h"
#include "forms/ZoomView.h"
#include "forms/fSobre.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

namespace causim::test {

// Messages the window showed through its message-box hook.
struct TShownMessage {
  QMessageBox::Icon Icon;
  QString Text;
  QString Detail;
};

// The settings and autosaves (both of their folders) of a test run go to a folder of its own, made
// afresh for each run of a test program.
inline const QTemporaryDir &TestFolders() {
  static QTemporaryDir folder;
  static const bool redirected = [] {
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder.path() + QStringLiteral("/state")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path() + QStringLiteral("/config")));
    return true;
  }();
  Q_UNUSED(redirected);
  return folder;
}

// The main window of the running program, as a test started it.
inline std::unique_ptr<TfEditor> &RunningWindow() {
  static std::unique_ptr<TfEditor> window;
  return window;
}

// The main window, found among the application's windows by its object name.
inline TfEditor &Window() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *window = qobject_cast<TfEditor *>(w); window && w->objectName() == "fEditor")
      return *window;
  qFatal("no main window");
}

// A widget, action, timer, dialog or part of the main window by its object name; null when
// there is none (yet).
template <class T> T *Existing(const char *name) {
  return Window().findChild<T *>(QLatin1String(name));
}
// The same, for one that must be there: the test stops, naming it, when it is not.
template <class T = QWidget> T *Find(const char *name) {
  T *found = Existing<T>(name);
  if (!found)
    qFatal("the main window has no %s", name);
  return found;
}

inline QToolButton *Button(const char *name) {
  return Find<QToolButton>(name);
}
inline QAction *Action(const char *name) {
  return Find<QAction>(name);
}
// The main window's title as the desktop shows it: with an asterisk while the model has
// unsaved changes.
inline QString ShownTitle() {
  const QWindow *handle = Window().windowHandle();
  return handle ? handle->title() : QStringLiteral("(no window)");
}
inline TModelArea *Area() {
  return Find<TModelArea>("iModelo");
}
inline TGraphView *Graph() {
  return Find<TGraphView>("iGrafico");
}
inline TZoomView *Zoom() {
  return Find<TZoomView>("ZoomView");
}
inline QComboBox *UnitBox() {
  return Find<QComboBox>("cBoxUnidades");
}
inline TEditor &Model() {
  return Window().Editor;
}
inline TDocumentController &Document() {
  return *Find<TDocumentController>("Documento");
}
inline TAnimationController &Animation() {
  return *Find<TAnimationController>("Animacao");
}
inline TPrintout &Printout() {
  return *Find<TPrintout>("Impressao");
}
inline TPictureExports &Exports() {
  return *Find<TPictureExports>("Exportacao");
}
// The windows made on first use: null until then.
inline TfGuia *Guide() {
  return Existing<TfGuia>("fGuia");
}
inline TfResultados *ResultsWindow() {
  return Existing<TfResultados>("fResultados");
}
inline TfLacos *LoopsWindow() {
  return Existing<TfLacos>("fLacos");
}
inline QMenu *ObjectMenu() {
  return Existing<QMenu>("MenuObjeto");
}

// Starts the program with these arguments, records its messages instead of showing them,
// and waits for the main window to be active. False if it never became active. Each start
// finds the settings of a first run unless `keepSettings`.
inline bool StartWindows(const QStringList &arguments, QList<TShownMessage> &messages,
                         bool keepSettings = false) {
  TestFolders();
  if (!keepSettings)
    UserSettings()->clear();
  RunningWindow() = StartProgram(arguments);
  Window().Dialogs.ShowMessage = [&messages](QMessageBox::Icon icon, const QString &text,
                                             const QString &detail) {
    messages.append({icon, text, detail});
  };
  return QTest::qWaitForWindowActive(&Window());
}

// Ends the program without the question whether to save.
inline void EndWindows() {
  if (RunningWindow())
    RunningWindow()->Editor.Run.SetModified(false);
  RunningWindow().reset();
}

// A point of the drawing area in the main window's coordinates.
inline QPoint OnArea(QPoint p) {
  return Area()->mapTo(&Window(), p);
}

inline void Press(QPoint p) {
  QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void MoveTo(QPoint p) {
  QTest::mouseMove(Window().windowHandle(), OnArea(p));
}
inline void Release(QPoint p) {
  QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void Click(QPoint p) {
  QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void DoubleClick(QPoint p) {
  QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
// Press, move in steps of 2 pixels as a hand would, release.
inline void Drag(QPoint from, QPoint to) {
  Press(from);
  QPoint at = from;
  while (at != to) {
    auto step = [](int a, int b) { return a < b ? std::min(a + 2, b) : std::max(a - 2, b); };
    at = QPoint(step(at.x(), to.x()), step(at.y(), to.y()));
    MoveTo(at);
  }
  Release(to);
}

inline void ClickButton(QToolButton *button) {
  QTest::mouseClick(button, Qt::LeftButton);
}

// Places a variable with a tool button and a click on the area.
inline TVariavel *Place(QToolButton *tool, QPoint at) {
  ClickButton(tool);
  Click(at);
  return Model().Variables.empty() ? nullptr : Model().Variables.back().get();
}

// Puts a variable of class C straight into the model, as a file would, at this level.
template <TVariableClass C> TVariavel &Place(int x, int y, const char *name, double level) {
  auto owned = std::make_unique<TVariavel>(C);
  TVariavel &v = *owned;
  v.SetCanvas(Model().Canvas);
  v.SetPosition(x, y);
  v.SetName(name);
  v.SetLevel(level);
  v.UpdateValueFromLevel();
  Model().Variables.push_back(std::move(owned));
  return v;
}

// Joins two points of the area with a relationship tool.
inline void Join(QToolButton *tool, QPoint source, QPoint target) {
  ClickButton(tool);
  Click(source);
  Click(target);
}

// Colour of a pixel of the drawing area's surface.
inline TColor AreaPixel(int x, int y) {
  return Area()->Picture().Pixel(x, y);
}

// Colour of a point of the drawing area (or of another widget of the main window) as the
// window shows it, once pending repaints are done.
inline QColor Shown(QPoint p, QWidget *in = nullptr) {
  QApplication::processEvents();
  const QImage window = Window().screen()->grabWindow(Window().winId()).toImage();
  const QPoint at = in ? in->mapTo(&Window(), p) : OnArea(p);
  return window.pixelColor(at * window.devicePixelRatio());
}

// Answers the next modal dialog of class T once it is up and active: `answer` runs inside
// its modal loop. Gives up after a few seconds so a missing dialog cannot hang the test;
// `answered` tells whether the answer ran.
template <class T> void WhenModal(std::function<void(T &)> answer, bool *answered = nullptr) {
  if (answered)
    *answered = false;
  auto *timer = new QTimer;
  auto attempts = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, attempts, answer, answered] {
    auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible() && dialog->isActiveWindow()) {
      timer->stop();
      timer->deleteLater();
      if (answered)
        *answered = true;
      answer(*dialog);
    } else if (++*attempts > 1000) {
      timer->stop();
      timer->deleteLater();
      qWarning("WhenModal: no such dialog came up; closing what is open");
      if (QWidget *open = QApplication::activeModalWidget())
        open->close();
    }
  });
  timer->start();
}

// Sends a key to whatever has the keyboard focus in the active window.
inline void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *target = QApplication::focusWidget();
  if (!target)
    target = QApplication::activeWindow();
  QTest::keyClick(target, key, modifiers);
}

} // namespace causim::test
