// Descriptions of the model's objects for the pointer's tooltips.
#include "editor/ObjectDescription.h"

#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"
#include "platform/UserText.h"

#include <charconv>
#include <cmath>

namespace causim {

// Narrows to double first, so the checks and the digits below all work on the same rounded number.
std::string FormatForDisplay(long double v, char decimalSeparator) {
  double d = static_cast<double>(v);
  if (std::isnan(d))
    return "?";
  // Half a unit of the fourth decimal: -0.00004 would otherwise print as a negative zero.
  if (std::abs(d) < 0.00005)
    d = 0; // no "-0,0000"
  // Fixed notation writes every integer digit: 1e60 needs 61 of them, a point and four decimals,
  // 66 characters in all. That overflows the buffer, to_chars reports an error and the text
  // becomes a question mark.
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed, 4);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
  // to_chars ignores the locale and writes a point, so the separator is put in afterwards.
  for (char &c : text)
    if (c == '.')
      c = decimalSeparator;
  return text;
}

TStrengthWord StrengthWord(double strength) {
  return strength < 1.0   ? TStrengthWord::Weak
         : strength > 1.0 ? TStrengthWord::Strong
                          : TStrengthWord::Normal;
}

bool ActsNow(const TRelacionamento &r) {
  // The null test comes first, so a relationship without a source counts as not acting and is
  // never dereferenced.
  return r.Source && RelationshipActs(r.Awake, r.Source->Awake, r.Source->ActsOnTargets());
}

std::string DescribeVariable(const TVariavel &v, char sep) {
  std::string text = v.Name;
  text += "\n" + Fill(Tr("ObjectDescription", "Valor: %1"), {FormatForDisplay(v.Value, sep)});
  text += "\n" + Fill(Tr("ObjectDescription", "Nível: %1"), {FormatForDisplay(v.Level, sep)});
  if (v.IsOnOff()) {
    text +=
        "\n" + Fill(Tr("ObjectDescription", "Limiar: %1"), {FormatForDisplay(v.Threshold, sep)});
    text += "\n" + (v.IsOn() ? Tr("ObjectDescription", "Ligada: sim")
                             : Tr("ObjectDescription", "Ligada: não"));
  }
  if (!v.Awake)
    text += "\n" + Tr("ObjectDescription", "Dormindo");
  return text;
}

std::string DescribeRelationship(const TRelacionamento &r, char sep) {
  std::string text = r.Kind == TRelationshipKind::Rate
                         ? Tr("ObjectDescription", "Relacionamento de taxa")
                         : Tr("ObjectDescription", "Relacionamento de proporção");
  if (r.Source && r.Target)
    text += "\n" + Fill(Tr("ObjectDescription", "De %1 para %2"), {r.Source->Name, r.Target->Name});
  text += "\n" + (r.SameDirection ? Tr("ObjectDescription", "Direção: mesma")
                                  : Tr("ObjectDescription", "Direção: oposta"));
  // The word is judged on the unrounded strength: 1.00001 reads as "forte" although the number
  // beside it shows 1,0000. Each word has a whole sentence of its own to translate.
  const TStrengthWord word = StrengthWord(r.Strength);
  const std::string strength =
      word == TStrengthWord::Weak     ? Tr("ObjectDescription", "Efeito: fraco (%1)")
      : word == TStrengthWord::Strong ? Tr("ObjectDescription", "Efeito: forte (%1)")
                                      : Tr("ObjectDescription", "Efeito: normal (%1)");
  text += "\n" + Fill(strength, {FormatForDisplay(r.Strength, sep)});
  // Active is asked here, not ActsNow: Effect is what the last evaluation left, so the flag from
  // the ticks has to decide whether it is shown.
  text += "\n" + (r.Active ? Fill(Tr("ObjectDescription", "Efeito agora: %1"),
                                  {FormatForDisplay(r.Effect, sep)})
                           : Tr("ObjectDescription", "Efeito agora: nenhum"));
  if (!r.Awake)
    text += "\n" + Tr("ObjectDescription", "Dormindo");
  return text;
}

// A tooltip only looks: ContainsPoint, unlike a variable's HitTest, leaves the drag mode a
// keyboard press goes on with.
std::string DescribeObjectAt(const TEditor &editor, int x, int y) {
  // Backwards, because later objects are drawn over earlier ones and the topmost should answer.
  // Variables go before relationships for the same reason: a repaint draws them on top.
  for (auto it = editor.Variables.rbegin(); it != editor.Variables.rend(); ++it)
    if ((*it)->ContainsPoint(x, y))
      return DescribeVariable(**it, editor.DecimalSeparator);
  for (auto it = editor.Relationships.rbegin(); it != editor.Relationships.rend(); ++it)
    if ((*it)->ContainsPoint(x, y))
      return DescribeRelationship(**it, editor.DecimalSeparator);
  return {};
}

} // namespace causim
