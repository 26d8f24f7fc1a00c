// Driving the program's real windows in QtTest as a user would: the program started
// afresh for each test, mouse events through the main window's platform window, and
// answers for modal dialogs given once they are up.
#pragma once

#include "forms/Ieditor.h"
#include "forms/ModelArea.h"
#include "forms/ProgramStart.h"
#include "forms/UserSettings.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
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

// Starts the program with these arguments, records its messages instead of showing them,
// and waits for the main window to be active. False if it never became active. Each start
// finds the settings of a first run unless `keepSettings`.
inline bool StartWindows(const QStringList &arguments, QList<TShownMessage> &messages,
                         bool keepSettings = false) {
  TestFolders();
  if (!keepSettings)
    UserSettings()->clear();
  StartProgram(arguments);
  fEditor->Dialogs.ShowMessage = [&messages](QMessageBox::Icon icon, const QString &text,
                                             const QString &detail) {
    messages.append({icon, text, detail});
  };
  return QTest::qWaitForWindowActive(fEditor);
}

// Ends the program without the question whether to save.
inline void EndWindows() {
  if (fEditor)
    fEditor->Editor.Modified = false;
  EndProgram();
}

// A point of the drawing area in the main window's coordinates.
inline QPoint OnArea(QPoint p) {
  return fEditor->iModelo->mapTo(fEditor, p);
}

inline void Press(QPoint p) {
  QTest::mousePress(fEditor->windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void MoveTo(QPoint p) {
  QTest::mouseMove(fEditor->windowHandle(), OnArea(p));
}
inline void Release(QPoint p) {
  QTest::mouseRelease(fEditor->windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void Click(QPoint p) {
  QTest::mouseClick(fEditor->windowHandle(), Qt::LeftButton, {}, OnArea(p));
}
inline void DoubleClick(QPoint p) {
  QTest::mouseDClick(fEditor->windowHandle(), Qt::LeftButton, {}, OnArea(p));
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
  return fEditor->Editor.Variables.empty() ? nullptr : fEditor->Editor.Variables.back().get();
}

// Puts a variable of class V straight into the model, as a file would, at this level.
template <class V> V &Place(int x, int y, const char *name, double level) {
  auto owned = std::make_unique<V>();
  V &v = *owned;
  v.SetCanvas(fEditor->Editor.Canvas);
  v.SetPosition(x, y);
  v.SetName(name);
  v.SetLevel(level);
  v.UpdateValueFromLevel();
  fEditor->Editor.Variables.push_back(std::move(owned));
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
  return fEditor->iModelo->Picture().Pixel(x, y);
}

// Colour of a point of the drawing area (or of another widget of the main window) as the
// window shows it, once pending repaints are done.
inline QColor Shown(QPoint p, QWidget *in = nullptr) {
  QApplication::processEvents();
  const QImage window = fEditor->screen()->grabWindow(fEditor->winId()).toImage();
  const QPoint at = in ? in->mapTo(fEditor, p) : OnArea(p);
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
