#include "forms/GatedKeyItem.h"

#include <QEvent>

namespace causim {

TGatedKeyItem::TGatedKeyItem(const QString &caption, const QAction &gate, QObject *parent)
    : QAction(caption, parent), gate_(&gate) {}

bool TGatedKeyItem::event(QEvent *event) {
  if (event->type() == QEvent::Shortcut && !(gate_ && gate_->isEnabled())) {
    event->accept(); // the key is this window's, resting: no other action takes it
    return true;
  }
  return QAction::event(event);
}

} // namespace causim
