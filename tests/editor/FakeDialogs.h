// Property dialogs without windows for the editing tools' tests: each runs the dialog's
// display-free model, lets the test act as the user while it is shown, and closes with OK
// or Cancel as told. A host hands them to the editor.
#pragma once

#include "editor/EditorHost.h"
#include "editor/RelationshipDialogModel.h"
#include "editor/VariableDialogModel.h"

#include <functional>

namespace causim::test {

class FakeVariableDialog : public TVariableDialogPort {
public:
  void SetVariable(TVariavel *v) override { Model.Variable = v; }
  bool ShowModal() override {
    ++Shown;
    Model.FormShow();
    if (User)
      User(Model);
    return Ok;
  }
  void ComputeChosenClass() override { Model.ComputeChosenClass(); }
  TVariableClass ShownClass() const override { return Model.ShownClass; }
  TVariableClass ChosenClass() const override { return Model.ChosenClass; }
  void StoreIntoVariable() override { Model.StoreIntoVariable(); }

  TVariableDialogModel Model;
  std::function<void(TVariableDialogModel &)> User; // what the user changes
  bool Ok = true;
  int Shown = 0;
};

class FakeRelationshipDialog : public TRelationshipDialogPort {
public:
  void SetRelationship(TRelacionamento *r) override { Model.Relationship = r; }
  bool ShowModal() override {
    ++Shown;
    Model.FormShow();
    if (User)
      User(Model);
    return Ok;
  }
  void StoreIntoRelationship() override { Model.StoreIntoRelationship(); }

  TRelationshipDialogModel Model;
  std::function<void(TRelationshipDialogModel &)> User;
  bool Ok = true;
  int Shown = 0;
};

// A plain host with the two dialogs; WithDialogs false stands for a run without windows.
class DialogHost : public TPlainEditorHost {
public:
  TVariableDialogPort *VariableDialog() override { return WithDialogs ? &Variable : nullptr; }
  TRelationshipDialogPort *RelationshipDialog() override {
    return WithDialogs ? &Relationship : nullptr;
  }

  FakeVariableDialog Variable;
  FakeRelationshipDialog Relationship;
  bool WithDialogs = true;
};

} // namespace causim::test
