// The Qt application object a headless run may need and not have.
#pragma once

#include <QCoreApplication>

#include <memory>

namespace causim {

// A translation needs an application object to be installed in, and the chart's text needs
// Qt's fonts, which need a GUI application object (`gui`). A run without one makes one for
// the while, display-free; null when there is one already.
std::unique_ptr<QCoreApplication> ApplicationIfNone(bool gui);

} // namespace causim
