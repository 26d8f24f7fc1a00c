// The fields of a diagram object that an edit can change, copied out so that an undo step
// can put back exactly the fields its edit changed and leave every other one (a level an
// animation has moved since, say) as it is.
#pragma once

#include "model/uRel.h"
#include "model/uVar.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace causim {

namespace record_detail {

template <class> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> { using Type = T; };

// One group of fields, named by pointers to members; bit i of a mask stands for member i.
template <auto... Members> struct FieldGroup {
  using Values = std::tuple<typename MemberOf<decltype(Members)>::Type...>;
  static constexpr int Count = sizeof...(Members);

  template <class C> static Values Read(const C &object) { return Values{object.*Members...}; }

  static std::uint64_t Differences(const Values &a, const Values &b) {
    return DifferencesOf(a, b, std::make_index_sequence<Count>());
  }

  template <class C> static void Write(C &object, const Values &values, std::uint64_t mask) {
    WriteOf(object, values, mask, std::make_index_sequence<Count>());
  }

private:
  template <std::size_t... I>
  static std::uint64_t DifferencesOf(const Values &a, const Values &b, std::index_sequence<I...>) {
    return ((std::get<I>(a) == std::get<I>(b) ? std::uint64_t{0} : std::uint64_t{1} << I) | ...);
  }
  template <class C, std::size_t... I>
  static void WriteOf(C &object, const Values &values, std::uint64_t mask,
                      std::index_sequence<I...>) {
    constexpr auto members = std::make_tuple(Members...);
    ((mask >> I & 1 ? void(object.*std::get<I>(members) = std::get<I>(values)) : void()), ...);
  }
};

// Transient fields (selection flag, drag offsets, drag mode, the scratch values of a tick,
// the animation's results) are left out: no edit is about them. A class change is the one
// edit that starts a variable's animation values afresh; of those, the two a person meets
// again after undoing it are kept (the graph's last point of an asleep variable and the
// value "Restaurar" brings back).
using GraphicFields =
    FieldGroup<&TObjGrafico::X, &TObjGrafico::Y, &TObjGrafico::HalfWidth, &TObjGrafico::HalfHeight>;
using VariableFields =
    FieldGroup<&TVariavel::Class, &TVariavel::Name, &TVariavel::HalfNameWidth,
               &TVariavel::NameHeight, &TVariavel::Relationships, &TVariavel::IncomingKind,
               &TVariavel::Level, &TVariavel::Value, &TVariavel::PreviousValue,
               &TVariavel::ValueBeforeAnimation, &TVariavel::Color, &TVariavel::PlotInGraph,
               &TVariavel::Awake, &TVariavel::SelfChangeRate, &TVariavel::SelfChangeDecreases,
               &TVariavel::CombinationMode>;
using OnOffFields =
    FieldGroup<&TVariavel::SwitchWidth, &TVariavel::Threshold, &TVariavel::ThresholdValue,
               &TVariavel::SwitchOnBelow, &TVariavel::EffectWhenOn>;
using RelationshipFields =
    FieldGroup<&TRelacionamento::Source, &TRelacionamento::Target, &TRelacionamento::SourceAttachX,
               &TRelacionamento::SourceAttachY, &TRelacionamento::TargetAttachX,
               &TRelacionamento::TargetAttachY, &TRelacionamento::Kind,
               &TRelacionamento::SameDirection, &TRelacionamento::Awake,
               &TRelacionamento::Strength>;

static_assert(GraphicFields::Count + VariableFields::Count + OnOffFields::Count +
                  RelationshipFields::Count <=
              64);

} // namespace record_detail

// A copy of one object's editable fields.
class TObjectRecord {
public:
  static TObjectRecord Of(const TObjGrafico &object);

  // A mask of the fields in which the two records of the same object differ.
  std::uint64_t Differences(const TObjectRecord &other) const;
  // Writes the masked fields of this record into the object it was taken from.
  void WriteInto(TObjGrafico &object, std::uint64_t fields) const;

private:
  record_detail::GraphicFields::Values graphic_;
  record_detail::VariableFields::Values variable_;
  record_detail::OnOffFields::Values onOff_;
  record_detail::RelationshipFields::Values relationship_;
};

} // namespace causim
