// The children's interfaces kept in Qt's registry, and the value texts told of them.
#include "forms/AccessibleChildren.h"

#include "editor/uEditor.h"

#include <QWindow>

#include <limits>
#include <unordered_set>

namespace causim {

std::function<void(QAccessibleEvent &event)> AccessibilityListener;

bool AssistiveTechnologyListens() {
  return QAccessible::isActive() || AccessibilityListener;
}

void TellAssistiveTechnology(QAccessibleEvent &event) {
  // An empty std::function throws when called, so the listener is tested first; Qt gets the event
  // either way.
  if (AccessibilityListener)
    AccessibilityListener(event);
  QAccessible::updateAccessibility(&event);
}

QWindow *TDrawnChildAccessible::window() const {
  // The QPointer turns null once the widget is destroyed, which an interface still held by a
  // screen reader can outlive.
  return owner_ ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface *TDrawnChildAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(owner_.data());
}

// The caller casts the void pointer straight back to the value interface, so it must point at that
// base, not at the start of the object.
void *TDrawnChildAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                             : nullptr;
}

QVariant TDrawnChildAccessible::maximumValue() const {
  return std::numeric_limits<double>::infinity();
}

QVariant TDrawnChildAccessible::minimumValue() const {
  return -std::numeric_limits<double>::infinity();
}

TAccessibleChildren::~TAccessibleChildren() {
  // Registering handed the interfaces to Qt's registry, so they are freed there through their ids,
  // never with delete.
  for (auto &[object, id] : ids_)
    QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *
TAccessibleChildren::For(const TObjGrafico &object,
                         const std::function<QAccessibleInterface *()> &make) {
  if (QAccessibleInterface *known = Find(object))
    return known;
  QAccessibleInterface *made = make();
  ids_[object.Serial] = QAccessible::registerAccessibleInterface(made);
  return made;
}

QAccessibleInterface *TAccessibleChildren::Find(const TObjGrafico &object) const {
  auto it = ids_.find(object.Serial);
  return it == ids_.end() ? nullptr : QAccessible::accessibleInterface(it->second);
}

void TAccessibleChildren::Prune(const TEditor &editor,
                                const std::function<bool(const TObjGrafico &)> &keep) {
  // Collects the serials to keep first, then sweeps ids_. An object that has left both lists is
  // never looked at, so its entry goes too.
  std::unordered_set<TObjectSerial> kept;
  auto look = [&](const auto &objects) {
    for (const auto &object : objects)
      if (ids_.count(object->Serial) && keep(*object))
        kept.insert(object->Serial);
  };
  look(editor.Variables);
  look(editor.Relationships);
  for (auto it = ids_.begin(); it != ids_.end();) {
    if (kept.count(it->first)) {
      ++it;
      continue;
    }
    // The id is read from the entry, so this comes before the erase, which returns the next valid
    // iterator.
    QAccessible::deleteAccessibleInterface(it->second);
    it = ids_.erase(it);
  }
}

void TToldValues::Tell(const std::vector<TObjGrafico *> &objects,
                       const std::function<QString(const TObjGrafico *)> &value,
                       const std::function<QAccessibleInterface *(TObjGrafico *)> &child) {
  // Built afresh at each call: an object absent from this one is forgotten, and counts as first
  // seen if it returns.
  std::unordered_map<TObjectSerial, QString> now;
  for (TObjGrafico *object : objects) {
    QString text = value(object);
    auto told = told_.find(object->Serial);
    // With "3" told before and "4" now, two events go out; with "3" again, or nothing told before,
    // none.
    if (told != told_.end() && told->second != text) {
      if (QAccessibleInterface *face = child(object)) {
        QAccessibleValueChangeEvent change(face, text);
        TellAssistiveTechnology(change);
        // The description carries the value text where the value does not reach.
        QAccessibleEvent described(face, QAccessible::DescriptionChanged);
        TellAssistiveTechnology(described);
      }
    }
    // Moves the text away, so it follows the events that use it. The text is remembered even when
    // the object had no interface to tell it through.
    now.emplace(object->Serial, std::move(text));
  }
  told_ = std::move(now);
}

} // namespace causim
