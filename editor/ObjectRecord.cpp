// Copying the editable fields of the diagram objects out and back in, group by group.
#include "editor/ObjectRecord.h"

namespace causim {

using namespace record_detail;

namespace {

constexpr int kVariableShift = GraphicFields::Count;
constexpr int kOnOffShift = kVariableShift + VariableFields::Count;
constexpr int kRelationshipShift = kOnOffShift + OnOffFields::Count;

} // namespace

TObjectRecord TObjectRecord::Of(const TObjGrafico &object) {
  TObjectRecord r;
  r.graphic_ = GraphicFields::Read(object);
  if (auto *v = As<const TVariavel>(&object)) {
    r.variable_ = VariableFields::Read(*v);
    r.onOff_ = OnOffFields::Read(*v);
  }
  if (auto *rel = As<const TRelacionamento>(&object))
    r.relationship_ = RelationshipFields::Read(*rel);
  return r;
}

// The groups an object does not have hold their defaults in both records and never differ.
std::uint64_t TObjectRecord::Differences(const TObjectRecord &other) const {
  return GraphicFields::Differences(graphic_, other.graphic_) |
         VariableFields::Differences(variable_, other.variable_) << kVariableShift |
         OnOffFields::Differences(onOff_, other.onOff_) << kOnOffShift |
         RelationshipFields::Differences(relationship_, other.relationship_) << kRelationshipShift;
}

void TObjectRecord::WriteInto(TObjGrafico &object, std::uint64_t fields) const {
  GraphicFields::Write(object, graphic_, fields);
  if (auto *v = As<TVariavel>(&object)) {
    VariableFields::Write(*v, variable_, fields >> kVariableShift);
    OnOffFields::Write(*v, onOff_, fields >> kOnOffShift);
  }
  if (auto *rel = As<TRelacionamento>(&object))
    RelationshipFields::Write(*rel, relationship_, fields >> kRelationshipShift);
}

} // namespace causim
