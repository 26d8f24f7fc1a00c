// One undoable edit of the model: which objects it put into or took out of the two lists
// (and where), and which fields of the others it changed. Undo and Redo carry the model
// between the two states; the objects outside the model meanwhile are kept here.
#pragma once

#include "editor/ObjectRecord.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace causim {

class TEditor;

// The model's lists and the editable fields of every object in them.
struct TModelSnapshot {
  std::vector<TVariavel *> Variables;
  std::vector<TRelacionamento *> Relationships;
  std::unordered_map<const TObjGrafico *, TObjectRecord> Records;

  static TModelSnapshot Of(const TEditor &editor);
};

class TEditStep {
public:
  // The edit that took the model from `before` to `after`; `removed` owns the objects the
  // edit took out of the model. None when nothing changed.
  static std::unique_ptr<TEditStep> Between(std::string text, const TModelSnapshot &before,
                                            const TModelSnapshot &after,
                                            std::vector<std::unique_ptr<TObjGrafico>> removed);

  // What the edit did, as the undo and redo commands name it ("mover Chuva").
  const std::string &Text() const { return text_; }

  void Undo(TEditor &editor) { Apply(editor, true); }
  void Redo(TEditor &editor) { Apply(editor, false); }

private:
  // An object's index in one list before and after the edit; -1 where it was not in it.
  struct TPlace {
    TObjGrafico *Object;
    int Before;
    int After;
  };
  struct TChange {
    TObjGrafico *Object;
    std::uint64_t Fields;
    TObjectRecord Before;
    TObjectRecord After;
  };

  void Apply(TEditor &editor, bool toBefore);
  template <class T>
  void Rearrange(std::vector<std::unique_ptr<T>> &list, const std::vector<TPlace> &places,
                 bool toBefore);

  std::string text_;
  std::vector<TPlace> variablePlaces_;
  std::vector<TPlace> relationshipPlaces_;
  std::vector<TChange> changes_;
  // The objects that are not in the model in its current state.
  std::unordered_map<const TObjGrafico *, std::unique_ptr<TObjGrafico>> outside_;
};

} // namespace causim
