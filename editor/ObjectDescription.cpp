// Descriptions of the model's objects for the pointer's tooltips.
#include "editor/ObjectDescription.h"

#include "editor/uEditor.h"

#include <charconv>
#include <cmath>

namespace causim {

std::string FormatForDisplay(long double v, char decimalSeparator) {
  double d = static_cast<double>(v);
  if (std::isnan(d))
    return "?";
  if (std::abs(d) < 0.00005)
    d = 0; // no "-0,0000"
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed, 4);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("?");
  for (char &c : text)
    if (c == '.')
      c = decimalSeparator;
  return text;
}

std::string DescribeVariable(const TVariavel &v, char sep) {
  std::string text = v.Name;
  text += "\nValor: " + FormatForDisplay(v.Value, sep);
  text += "\nNível: " + FormatForDisplay(v.Level, sep);
  if (const auto *onOff = As<TVarLigaDesliga>(&v)) {
    text += "\nLimiar: " + FormatForDisplay(onOff->Threshold, sep);
    text += onOff->IsOn() ? "\nLigada: sim" : "\nLigada: não";
  }
  if (!v.Awake)
    text += "\nDormindo";
  return text;
}

std::string DescribeRelationship(const TRelacionamento &r, char sep) {
  std::string text =
      r.Kind == TRelationshipKind::Rate ? "Relacionamento de taxa" : "Relacionamento de proporção";
  if (r.Source && r.Target)
    text += "\nDe " + r.Source->Name + " para " + r.Target->Name;
  text += r.SameDirection ? "\nDireção: mesma" : "\nDireção: oposta";
  const char *strength = r.Strength < 1.0 ? "fraco" : r.Strength > 1.0 ? "forte" : "normal";
  text += std::string("\nEfeito: ") + strength + " (" + FormatForDisplay(r.Strength, sep) + ")";
  text += "\nEfeito agora: " + (r.Active ? FormatForDisplay(r.Effect, sep) : std::string("nenhum"));
  if (!r.Awake)
    text += "\nDormindo";
  return text;
}

// A tooltip only looks: ContainsPoint, unlike a variable's HitTest, leaves the drag mode a
// keyboard press goes on with.
std::string DescribeObjectAt(const TEditor &editor, int x, int y) {
  for (auto it = editor.Variables.rbegin(); it != editor.Variables.rend(); ++it)
    if ((*it)->ContainsPoint(x, y))
      return DescribeVariable(**it, editor.DecimalSeparator);
  for (auto it = editor.Relationships.rbegin(); it != editor.Relationships.rend(); ++it)
    if ((*it)->ContainsPoint(x, y))
      return DescribeRelationship(**it, editor.DecimalSeparator);
  return {};
}

} // namespace causim
