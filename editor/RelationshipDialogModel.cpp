// The relationship dialog's controls as plain state: captions in the variables' short
// names, loading from a relationship and writing the choices back.
#include "editor/RelationshipDialogModel.h"

#include "model/ModelValues.h"
#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/UserText.h"

namespace causim {

namespace {

// The dialog widens for the names it shows whole; only a name longer than a sentence is
// cut, so that the dialog stays on the screen.
constexpr size_t kLongestWholeName = 32;
constexpr size_t kKeptOfLongName = 29;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string Quoted(const std::string &name) {
  return "\"" + name + "\"";
}

} // namespace

std::string ShortName(const std::string &utf8) {
  size_t characters = 0;
  size_t cut = utf8.size(); // byte offset where the kept characters end
  for (size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuationByte(utf8[i]))
      continue;
    if (characters == kKeptOfLongName)
      cut = i;
    ++characters;
  }
  if (characters <= kLongestWholeName)
    return utf8;
  return utf8.substr(0, cut) + "...";
}

void TRelationshipDialogModel::FormShow() {
  const TRelacionamento &r = *Relationship;
  const std::string s = Quoted(ShortName(r.Source->Name));
  const std::string t = Quoted(ShortName(r.Target->Name));
  Tipo1Caption = Fill(Tr("RelationshipDialog", "%1 determina quanto"), {s});
  Tipo1Label = Fill(Tr("RelationshipDialog", "%1 vai mudar."), {t});
  Tipo2Caption = Fill(Tr("RelationshipDialog", "%1 determina o valor de"), {s});
  Tipo2Label = Fill(Tr("RelationshipDialog", "%1."), {t});
  Rate = r.Kind == TRelationshipKind::Rate;
  Same = r.SameDirection;
  Awake = r.Awake;
  // The buttons bFraco, bNormal, bForte in the order of kStrengthPens. Exact comparisons:
  // any other strength leaves the group as the previous use left it.
  for (size_t i = 0; i < kStrengthPens.size(); ++i)
    if (r.Strength == kStrengthPens[i].Strength)
      StrengthIndex = static_cast<int>(i);
}

void TRelationshipDialogModel::StoreIntoRelationship() {
  TRelacionamento &r = *Relationship;
  r.Kind = Rate ? TRelationshipKind::Rate : TRelationshipKind::Proportion;
  r.SameDirection = Same;
  r.Awake = Awake;
  if (StrengthIndex >= 0 && StrengthIndex < static_cast<int>(kStrengthPens.size()))
    r.Strength = kStrengthPens[StrengthIndex].Strength;
}

} // namespace causim
