// The ranges are those the window's dialogs and drags allow: a level or threshold within
// its variable's scale, self-change up to the dialog's 0.20, strength from the weakest to
// the strongest choice.
#include "cli/ModelOverride.h"

#include "editor/uEditor.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

namespace causim {

namespace {

// Changes one value of a model already in the editor, found by name. The name is looked up among
// the variables first and, only when none matches, among the relationships; exactly one match is
// required. The field then picks the range to check, and the value is stored only after that check
// passes, so a refusal leaves the model as it was.
constexpr double kMaxSelfChange = 0.20;
constexpr double kMinStrength = 0.5, kMaxStrength = 2.0;

// Gathers every match instead of stopping at the first, so the caller can tell a missing name from
// a repeated one. The pointers are borrowed from the editor.
std::vector<TVariavel *> VariablesNamed(TEditor &editor, const std::string &name) {
  std::vector<TVariavel *> found;
  for (auto &v : editor.Variables)
    if (v->Name == name)
      found.push_back(v.get());
  return found;
}

// "Source>Target", tried at every '>' since names may hold one.
std::vector<TRelacionamento *> RelationshipsNamed(TEditor &editor, const std::string &name) {
  std::vector<TRelacionamento *> found;
  // For "A>B>C" this tries "A" with "B>C", then "A>B" with "C"; if both pairs exist, both land in
  // the result and the caller refuses the name as ambiguous. A name without '>' finds nothing.
  for (size_t at = name.find('>'); at != std::string::npos; at = name.find('>', at + 1)) {
    const std::string source = name.substr(0, at), target = name.substr(at + 1);
    for (auto &r : editor.Relationships)
      if (r->Source && r->Target && r->Source->Name == source && r->Target->Name == target)
        found.push_back(r.get());
  }
  return found;
}

std::string Number(double value) {
  return FormatRealC17(value);
}

TResult Refused(std::string reason) {
  return TResult::Failure(TResultKind::BadInput, std::move(reason));
}

TResult InRange(const TParameter &p, double value, double low, double high) {
  // Both ends are accepted, and a NaN fails both comparisons, so it is refused too.
  if (value >= low && value <= high)
    return TResult::Success();
  return Refused(Fill(Tr("CommandLine", "%1 = %2 está fora da faixa de %3 a %4"),
                      {p.Text, Number(value), Number(low), Number(high)}));
}

} // namespace

TResult ApplyOverride(TEditor &editor, const TParameter &p, double value) {
  const std::vector<TVariavel *> variables = VariablesNamed(editor, p.Object);
  // A variable whose name holds '>' hides a relationship spelled the same way, so at most one of
  // the two lists has entries.
  const std::vector<TRelacionamento *> relationships =
      variables.empty() ? RelationshipsNamed(editor, p.Object) : std::vector<TRelacionamento *>();
  if (variables.size() + relationships.size() > 1)
    return Refused(Fill(Tr("CommandLine", "%1: há mais de um objeto chamado \"%2\" no modelo"),
                        {p.Text, p.Object}));
  if (variables.empty() && relationships.empty())
    return Refused(Fill(Tr("CommandLine", "%1: não há variável nem relacionamento (Origem>Destino) "
                                          "chamado \"%2\" no modelo"),
                        {p.Text, p.Object}));

  if (!relationships.empty()) {
    if (p.Field != kRelationshipField)
      return Refused(Fill(Tr("CommandLine", "%1: um relacionamento só tem o campo %2"),
                          {p.Text, kRelationshipField}));
    if (TResult fits = InRange(p, value, kMinStrength, kMaxStrength); !fits.Ok())
      return fits;
    relationships[0]->Strength = value;
    return TResult::Success();
  }

  TVariavel *v = variables[0];
  // The lower end comes from the variable's class, not a constant, and bounds both level and
  // threshold.
  const double low = v->ClassRow().LowestLevel();
  if (p.Field == "level") {
    if (TResult fits = InRange(p, value, low, 1.0); !fits.Ok())
      return fits;
    v->SetLevel(value);
  } else if (p.Field == "selfchange") {
    if (TResult fits = InRange(p, value, 0.0, kMaxSelfChange); !fits.Ok())
      return fits;
    v->SelfChangeRate = value;
  } else if (p.Field == "threshold") {
    if (!v->IsOnOff())
      return Refused(
          Fill(Tr("CommandLine", "%1: só as variáveis liga-desliga têm limiar"), {p.Text}));
    if (TResult fits = InRange(p, value, low, 1.0); !fits.Ok())
      return fits;
    v->SetThreshold(value);
  } else {
    return Refused(Fill(Tr("CommandLine", "%1: uma variável tem os campos %2, não %3"),
                        {p.Text, NamesInWords(kVariableFields), p.Field}));
  }
  return TResult::Success();
}

} // namespace causim
