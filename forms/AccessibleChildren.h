// What the drawn widgets (the drawing area, the graph) share towards assistive technology.
// The objects they show are no QObjects, so each gets an interface of its own, made when
// first asked for and given up when the object leaves; and the value texts told are kept,
// so that a screen reader hears only the ones that changed. The interfaces and what is kept
// name an object by its serial, never by its address: a screen reader holds on to an
// interface after its object is freed (another model opened, an undo step dropped), and a
// later object may get the freed address.
#pragma once

#include "model/uObjGrf.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

namespace causim {

class TEditor;

// Whether a screen reader (or a test's listener) hears the events below; without one there
// is nothing to work out.
bool AssistiveTechnologyListens();
// Tells assistive technology of a change.
void TellAssistiveTechnology(QAccessibleEvent &event);
// Hears every event told through TellAssistiveTechnology. Qt drops the events while no
// screen reader is attached, as under a test's offscreen platform; a test listens here.
extern std::function<void(QAccessibleEvent &event)> AccessibilityListener;

// Gives every Widget the accessible interface Interface(Widget *), once installed.
template <class Widget, class Interface> void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory([](const QString &className, QObject *object) {
      if (className != QLatin1String(Widget::staticMetaObject.className()) || !object ||
          !object->isWidgetType())
        return static_cast<QAccessibleInterface *>(nullptr);
      return static_cast<QAccessibleInterface *>(new Interface(static_cast<Widget *>(object)));
    });
    return true;
  }();
  Q_UNUSED(installed);
}

// A child without children of its own, inside `owner`, for the object with `serial`. Its
// value interface gives the number its value text leads with (Qt tells a screen reader of
// a value change only from an interface that has one); the number cannot be set.
class TDrawnChildAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
public:
  TDrawnChildAccessible(QWidget *owner, TObjectSerial serial) : owner_(owner), serial_(serial) {}

  QObject *object() const override { return nullptr; }
  QWindow *window() const override;
  QAccessibleInterface *parent() const override;
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  void setText(QAccessible::Text, const QString &) override {}
  void *interface_cast(QAccessible::InterfaceType type) override;

  void setCurrentValue(const QVariant &) override {}
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 0.0; }

protected:
  QPointer<QWidget> owner_;
  const TObjectSerial serial_;
};

// The interfaces of one widget's children, one per object, registered with Qt.
class TAccessibleChildren {
public:
  TAccessibleChildren() = default;
  TAccessibleChildren(const TAccessibleChildren &) = delete;
  TAccessibleChildren &operator=(const TAccessibleChildren &) = delete;
  ~TAccessibleChildren();

  // The object's interface, made by `make` the first time.
  QAccessibleInterface *For(const TObjGrafico &object,
                            const std::function<QAccessibleInterface *()> &make);
  // The object's interface if it has one.
  QAccessibleInterface *Find(const TObjGrafico &object) const;
  // Keeps the interfaces of the objects of `editor`'s model that `keep` takes, and gives up
  // every other (`keep` sees only objects in the model).
  void Prune(const TEditor &editor, const std::function<bool(const TObjGrafico &)> &keep);

private:
  std::unordered_map<TObjectSerial, QAccessible::Id> ids_;
};

// The value texts last told of a widget's children.
class TToldValues {
public:
  // Tells assistive technology the value text of each object that changed since the last
  // call (an object seen for the first time is only remembered), as a new value and a new
  // description; `child` gives the object's interface.
  void Tell(const std::vector<TObjGrafico *> &objects,
            const std::function<QString(const TObjGrafico *)> &value,
            const std::function<QAccessibleInterface *(TObjGrafico *)> &child);

private:
  std::unordered_map<TObjectSerial, QString> told_;
};

} // namespace causim
