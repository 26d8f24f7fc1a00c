#include "forms/ToolWindowPlace.h"

#include <algorithm>

namespace causim {

namespace {

// The share of the screen the column may take when it lies over the main window.
constexpr int kColumnPercent = 45;
// The upper slot's share of the column's height.
constexpr int kUpperPercent = 40;

} // namespace

QRect ToolWindowPlace(const QRect &screen, const QRect &mainFrame, QSize wanted, QSize minimum,
                      TToolSlot slot) {
  const int besideRoom = screen.right() - mainFrame.right();
  const bool beside =
      besideRoom >= std::min(wanted.width(), screen.width() / 3) && besideRoom >= minimum.width();
  const int room = beside ? besideRoom : screen.width() * kColumnPercent / 100;
  const int width =
      std::min(screen.width(), std::max(minimum.width(), std::min(wanted.width(), room)));
  const int left = beside ? mainFrame.right() + 1 : screen.right() + 1 - width;

  const int upperRoom = screen.height() * kUpperPercent / 100;
  const bool upper = slot == TToolSlot::Upper;
  const int roomHeight = upper ? upperRoom : screen.height() - upperRoom;
  const int height =
      std::min(screen.height(), std::max(minimum.height(), std::min(wanted.height(), roomHeight)));
  const int top = upper ? screen.top() : screen.bottom() + 1 - height;
  return {left, top, width, height};
}

} // namespace causim
