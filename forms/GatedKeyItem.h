// A menu item that holds one of the window's keys, shown beside its caption, while another
// action decides when the key works: a click runs the item at any time, the key only while
// that action is enabled. So the file keys rest during an animation with the tool bar's
// buttons, and each key belongs to one action: two actions holding the same key make Qt run
// neither whenever the menu bar has the keyboard (after Escape from a menu, or a lone Alt).
#pragma once

#include <QAction>
#include <QPointer>

namespace causim {

class TGatedKeyItem : public QAction {
public:
  TGatedKeyItem(const QString &caption, const QAction &gate, QObject *parent);

protected:
  bool event(QEvent *event) override;

private:
  QPointer<const QAction> gate_; // gone: the key rests
};

} // namespace causim
