// Accessible interfaces of the drawing area and of the objects on it. The objects are no
// QObjects: each gets an interface of its own that reads the model whenever asked.
#include "forms/ModelAreaAccessible.h"

#include "editor/KeyboardEditing.h"
#include "editor/ObjectDescription.h"
#include "editor/uEditor.h"
#include "forms/ModelArea.h"
#include "platform/NumberFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace causim {

namespace {

// Gives an empty string for null, so a relationship lacking a source or target still gets its
// sentence, with a blank in that place.
QString NameOf(const TVariavel *v) {
  return v ? QString::fromStdString(v->Name) : QString();
}

// Keeps the object's serial, not its pointer, and looks the object up again for each question. A
// screen reader may hold this interface after the object is deleted; it then gets empty texts, an
// empty rectangle and an invalid state instead of a read of freed memory.
class TObjectAccessible : public TDrawnChildAccessible {
public:
  // The kind is noted while the object is at hand, so role() can still answer once the object has
  // left the model.
  TObjectAccessible(TModelArea *area, const TObjGrafico &object)
      : TDrawnChildAccessible(area, object.Serial), variable_(Is<TVariavel>(&object)) {}

  bool isValid() const override { return Object() != nullptr; }

  QString text(QAccessible::Text t) const override {
    const TObjGrafico *object = Object();
    if (!object)
      return {};
    switch (t) {
    case QAccessible::Name:
      return AccessibleName(object);
    case QAccessible::Value:
      return AccessibleValue(object);
    case QAccessible::Description:
      return AccessibleDescription(object);
    default:
      return {};
    }
  }

  QRect rect() const override {
    const TObjGrafico *object = Object();
    if (!object)
      return {};
    // The box goes from the surface's coordinates to the widget's, where the zoom counts, and is
    // rounded outwards to whole pixels. Only its corner is then mapped to the screen, since that
    // step moves the box without resizing it.
    const QRect local = Area()->ToWidget(ObjectBox(*object)).toAlignedRect();
    return QRect(Area()->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::Role role() const override {
    return variable_ ? QAccessible::Graphic : QAccessible::Link;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    const TObjGrafico *object = Object();
    if (!object) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.selected = Area()->Editor().SelectedObject == object;
    // Focus and selection can differ: while a relationship's source or target is being picked, Tab
    // moves the keyboard's object without selecting it.
    s.focused = Area()->hasFocus() && Area()->KeyObject() == object;
    return s;
  }

  QVariant currentValue() const override { return AccessibleNumberValue(Object()); }
  // Zero is the least value only of a variable whose AnyValue() is false; other variables,
  // relationships and a vanished object get the base class's answer.
  QVariant minimumValue() const override {
    const auto *v = As<const TVariavel>(Object());
    return v && !v->AnyValue() ? QVariant(0.0) : TDrawnChildAccessible::minimumValue();
  }

private:
  TModelArea *Area() const { return static_cast<TModelArea *>(owner_.data()); }
  // The object while it is in the model.
  const TObjGrafico *Object() const {
    // owner_ is tested first because Area() is dereferenced to reach the editor, and the area may
    // be gone before this interface.
    return owner_ ? FindInModel(Area()->Editor(), serial_) : nullptr;
  }

  const bool variable_;
};

} // namespace

QString AccessibleNumber(long double value) {
  return QString::fromStdString(FormatForDisplay(value, DecimalSeparatorOf(QLocale::system())));
}

QString AccessibleName(const TObjGrafico *object) {
  if (auto *v = As<const TVariavel>(object))
    return NameOf(v);
  if (auto *r = As<const TRelacionamento>(object))
    return (r->Kind == TRelationshipKind::Rate
                ? QCoreApplication::translate("ModelAreaAccessible",
                                              "Relacionamento de taxa de %1 para %2")
                : QCoreApplication::translate("ModelAreaAccessible",
                                              "Relacionamento de proporção de %1 para %2"))
        .arg(NameOf(r->Source), NameOf(r->Target));
  return {};
}

QString AccessibleValue(const TObjGrafico *object) {
  // On-off variables must be tested before the general case below, which would accept them too and
  // leave out the state and threshold.
  if (auto *v = As<const TVariavel>(object); v && v->IsOnOff())
    return (v->IsOn() ? QCoreApplication::translate("ModelAreaAccessible",
                                                    "ligada, valor %1, nível %2, limiar %3")
                      : QCoreApplication::translate("ModelAreaAccessible",
                                                    "desligada, valor %1, nível %2, limiar %3"))
        .arg(AccessibleNumber(v->Value), AccessibleNumber(v->Level),
             AccessibleNumber(v->Threshold));
  if (auto *v = As<const TVariavel>(object))
    return QCoreApplication::translate("ModelAreaAccessible", "valor %1, nível %2")
        .arg(AccessibleNumber(v->Value), AccessibleNumber(v->Level));
  if (auto *r = As<const TRelacionamento>(object)) {
    if (!ActsNow(*r))
      return QCoreApplication::translate("ModelAreaAccessible", "inativo");
    // Active once a tick worked its effect out while it acted; before, there is none yet.
    return r->Active ? QCoreApplication::translate("ModelAreaAccessible", "ativo, efeito %1")
                           .arg(AccessibleNumber(r->Effect))
                     : QCoreApplication::translate("ModelAreaAccessible", "ativo");
  }
  return {};
}

// Null gives an invalid QVariant, which differs from the 0.0 of a relationship that is there but
// carries no effect. Values are narrowed from long double to double for the QVariant.
QVariant AccessibleNumberValue(const TObjGrafico *object) {
  if (auto *v = As<const TVariavel>(object))
    return static_cast<double>(v->Value);
  if (auto *r = As<const TRelacionamento>(object))
    return ActsNow(*r) && r->Active ? static_cast<double>(r->Effect) : 0.0;
  return {};
}

namespace {

// "mesma direção, efeito fraco (0,5000)": why the target moves with or against the source,
// and how much; a loop's polarity follows from its relationships' directions.
QString DirectionAndStrength(const TRelacionamento &r) {
  // The direction comes from SameDirection alone and the word from the strength, so the two vary
  // freely. Each text keeps its %1 until the return fills in the number.
  const QString direction =
      r.SameDirection ? QCoreApplication::translate("ModelAreaAccessible", "mesma direção")
                      : QCoreApplication::translate("ModelAreaAccessible", "direção oposta");
  QString strength;
  switch (StrengthWord(r.Strength)) {
  case TStrengthWord::Weak:
    strength = QCoreApplication::translate("ModelAreaAccessible", "efeito fraco (%1)");
    break;
  case TStrengthWord::Normal:
    strength = QCoreApplication::translate("ModelAreaAccessible", "efeito normal (%1)");
    break;
  case TStrengthWord::Strong:
    strength = QCoreApplication::translate("ModelAreaAccessible", "efeito forte (%1)");
    break;
  }
  return direction + QStringLiteral(", ") + strength.arg(AccessibleNumber(r.Strength));
}

} // namespace

// Joins the kind and the value text, as in "Variável contínua, valor 2,0000, nível 0,5000". With
// null both parts are empty, and so is the result, without a stray comma.
QString AccessibleDescription(const TObjGrafico *object) {
  QString kind;
  if (auto *v = As<const TVariavel>(object); v && v->IsOnOff())
    kind = QCoreApplication::translate("ModelAreaAccessible", "Variável liga-desliga");
  else if (Is<TVariavel>(object))
    kind = QCoreApplication::translate("ModelAreaAccessible", "Variável contínua");
  else if (auto *r = As<const TRelacionamento>(object))
    kind = DirectionAndStrength(*r);
  const QString value = AccessibleValue(object);
  return kind.isEmpty() ? value : kind + QStringLiteral(", ") + value;
}

TModelAreaAccessible::TModelAreaAccessible(TModelArea *area)
    : QAccessibleWidget(area, QAccessible::Canvas) {}

TModelAreaAccessible::~TModelAreaAccessible() = default;

TModelArea *TModelAreaAccessible::Area() const {
  // The cast holds because the constructor takes nothing but a TModelArea.
  return static_cast<TModelArea *>(widget());
}

// Both the children asked for by index and the events sent by TModelArea::Announce get their
// interfaces here, so they speak of the same one for an object. Membership is checked before the
// pointer is dereferenced, as a caller's pointer may be null or out of date. The lambda makes an
// interface just when none is kept for the object.
QAccessibleInterface *TModelAreaAccessible::ForObject(TObjGrafico *object) const {
  const TEditor &editor = Area()->Editor();
  if (!InModel(editor, object))
    return nullptr;
  children_.Prune(editor, [](const TObjGrafico &) { return true; });
  return children_.For(*object, [this, object] { return new TObjectAccessible(Area(), *object); });
}

// Counts with the same order, and the same false argument, as child() and indexOfChild(); the
// three must agree or indexes would point at other objects. The order is worked out afresh on each
// call, so an index holds only until the model changes.
int TModelAreaAccessible::childCount() const {
  return static_cast<int>(KeyboardOrder(Area()->Editor(), false).size());
}

QAccessibleInterface *TModelAreaAccessible::child(int index) const {
  const auto order = KeyboardOrder(Area()->Editor(), false);
  if (index < 0 || index >= static_cast<int>(order.size()))
    return nullptr;
  return ForObject(order[static_cast<std::size_t>(index)]);
}

int TModelAreaAccessible::indexOfChild(const QAccessibleInterface *child) const {
  const auto order = KeyboardOrder(Area()->Editor(), false);
  // Looks among the interfaces already kept, since Find is given no way to make one: searching for
  // a child should not create interfaces for its siblings.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (children_.Find(*order[i]) == child)
      return static_cast<int>(i);
  return -1;
}

QAccessibleInterface *TModelAreaAccessible::childAt(int x, int y) const {
  const int count = childCount();
  // From last to first, so where boxes overlap the object later in the keyboard's order wins: with
  // three children the tries are 2, 1, 0. The point is in screen coordinates, as are the
  // children's rectangles.
  for (int i = count - 1; i >= 0; --i)
    if (QAccessibleInterface *c = child(i); c && c->rect().contains(x, y))
      return c;
  return nullptr;
}

// Null while the area lacks the keyboard, or when no object is current; KeyObject() falls back on
// the selected object.
QAccessibleInterface *TModelAreaAccessible::focusChild() const {
  return Area()->hasFocus() ? ForObject(Area()->KeyObject()) : nullptr;
}

// Announce depends on this: it casts the area's interface to TModelAreaAccessible and tells
// nothing if the cast fails.
void InstallModelAreaAccessibility() {
  InstallAccessibleFactory<TModelArea, TModelAreaAccessible>();
}

} // namespace causim
