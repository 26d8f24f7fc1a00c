// Where the main window's tool windows ("Laços" and "Resultados") first open: beside the
// main window when the screen has room there, else along the screen's right edge, narrower
// than half the screen, so that the model (drawn from the left) stays in view even on a
// projector's 1024 x 768. "Laços" takes the upper part of that column, "Resultados" the
// lower, so that the two never cover each other.
#pragma once

#include <QRect>
#include <QSize>

namespace causim {

enum class TToolSlot { Upper, Lower };

// The frame rectangle for a tool window whose frame would rather be `wanted` (and can be no
// smaller than `minimum`), on the screen's available area `screen`, beside or over
// `mainFrame`.
QRect ToolWindowPlace(const QRect &screen, const QRect &mainFrame, QSize wanted, QSize minimum,
                      TToolSlot slot);

} // namespace causim
