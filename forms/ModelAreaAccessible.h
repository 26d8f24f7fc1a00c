// The drawing area as assistive technology sees it: one child per variable and relationship
// (in the keyboard's order) with a role, a name and a value text read from the model.
#pragma once

#include "forms/AccessibleChildren.h"

#include <QAccessibleWidget>
#include <QString>
#include <QVariant>

namespace causim {

class TModelArea;
class TObjGrafico;

// What a screen reader says of an object: "Chuva", "Relacionamento de taxa de Chuva para
// Rio"; the value text says its value and level, or whether it is on, or whether a
// relationship acts and with what effect; the description says what kind of variable it
// is, or a relationship's direction and strength, and then the value text (the value text
// itself does not reach every screen reader).
QString AccessibleName(const TObjGrafico *object);
QString AccessibleValue(const TObjGrafico *object);
QString AccessibleDescription(const TObjGrafico *object);
// The number the value text leads with: a variable's value, a relationship's effect (0
// while it carries none).
QVariant AccessibleNumberValue(const TObjGrafico *object);

// A number as the accessible texts say it: as the drawing area's tooltips write it (four
// decimals, the user's decimal separator, never an exponent).
QString AccessibleNumber(long double value);

class TModelAreaAccessible : public QAccessibleWidget {
public:
  explicit TModelAreaAccessible(TModelArea *area);

  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *childAt(int x, int y) const override;
  QAccessibleInterface *focusChild() const override;

  ~TModelAreaAccessible() override;

  // The interface of one object of the model, made once and kept in Qt's registry.
  QAccessibleInterface *ForObject(TObjGrafico *object) const;

private:
  TModelArea *Area() const;

  // Those of objects no longer in the model are given up as others are asked for.
  mutable TAccessibleChildren children_;
};

// Installs the factory that gives TModelArea its interface.
void InstallModelAreaAccessibility();

} // namespace causim
