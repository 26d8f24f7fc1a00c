// The accessible interfaces of the clock and the time-unit box.
#include "forms/TimeControls.h"

#include "forms/AccessibleChildren.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace causim {

namespace {

// One label without children: the caption and the number inside are not read apart.
class TClockAccessible : public QAccessibleWidget {
public:
  explicit TClockAccessible(TClockPanel *panel)
      : QAccessibleWidget(panel, QAccessible::StaticText) {}

  int childCount() const override { return 0; }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
};

// A combo box named by its accessible name, valued by the text it shows; its children are
// the list of units and the edit field, and it opens its list on request.
class TTimeUnitBoxAccessible : public QAccessibleWidget {
public:
  explicit TTimeUnitBoxAccessible(TTimeUnitBox *box)
      : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value)
      return Box()->currentText();
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return Box()->lineEdit() ? 2 : 1; }

  QAccessibleInterface *child(int index) const override {
    if (index == 0)
      return QAccessible::queryAccessibleInterface(Box()->view());
    if (index == 1 && Box()->lineEdit())
      return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
  }

  int indexOfChild(const QAccessibleInterface *child) const override {
    if (!child)
      return -1;
    if (child->object() == Box()->view())
      return 0;
    if (Box()->lineEdit() && child->object() == Box()->lineEdit())
      return 1;
    return -1;
  }

  // The box is its edit field's focus proxy: the field never has the focus itself, yet it
  // is where typing goes.
  QAccessibleInterface *focusChild() const override {
    return Box()->lineEdit() && Box()->hasFocus() ? child(1) : nullptr;
  }

  QStringList actionNames() const override { return QStringList{showMenuAction(), pressAction()}; }

  void doAction(const QString &name) override {
    if (name != showMenuAction() && name != pressAction())
      return;
    if (Box()->view()->isVisible())
      Box()->hidePopup();
    else
      Box()->showPopup();
  }

  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  TTimeUnitBox *Box() const { return static_cast<TTimeUnitBox *>(widget()); }
};

} // namespace

void InstallTimeControlsAccessibility() {
  InstallAccessibleFactory<TClockPanel, TClockAccessible>();
  InstallAccessibleFactory<TTimeUnitBox, TTimeUnitBoxAccessible>();
}

TClockPanel::TClockPanel(QWidget *parent) : QWidget(parent) {
  InstallTimeControlsAccessibility();
}

TTimeUnitBox::TTimeUnitBox(QWidget *parent) : QComboBox(parent) {
  InstallTimeControlsAccessibility();
}

} // namespace causim
