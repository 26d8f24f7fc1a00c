// What the editing tools ask of the two property dialogs: the window's dialogs implement
// these; tests use plain fakes.
#pragma once

#include "model/VariableClasses.h"

namespace causim {

class TVariavel;
class TRelacionamento;

class TVariableDialogPort {
public:
  virtual ~TVariableDialogPort() = default;
  // The dialog's `Variable` field.
  virtual void SetVariable(TVariavel *v) = 0;
  // Shows the dialog modally (its show handler loads the controls); true for OK.
  virtual bool ShowModal() = 0;
  // The class the dialog was shown with, and the one its controls choose.
  virtual void ComputeChosenClass() = 0;
  virtual TVariableClass ShownClass() const = 0;
  virtual TVariableClass ChosenClass() const = 0;
  virtual void StoreIntoVariable() = 0;
};

class TRelationshipDialogPort {
public:
  virtual ~TRelationshipDialogPort() = default;
  // The dialog's `Relationship` field.
  virtual void SetRelationship(TRelacionamento *r) = 0;
  virtual bool ShowModal() = 0;
  virtual void StoreIntoRelationship() = 0;
};

} // namespace causim
