/*
 * Creates a Qt application object only when the process has none, with the offscreen platform for
 * a GUI one unless the environment names another.
 */
#include "cli/QtApplication.h"

#include <QGuiApplication>

namespace causim {

std::unique_ptr<QCoreApplication> ApplicationIfNone(bool gui) {
  if (QCoreApplication::instance())
    return nullptr;
  // Qt keeps referring to argc and argv while the object lives, so they are static.
  static int argc = 1;
  static char name[] = "causim";
  static char *argv[] = {name, nullptr};
  if (!gui)
    return std::make_unique<QCoreApplication>(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace causim
