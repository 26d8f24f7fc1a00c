// The ranges are those the window's dialogs and drags allow: a level or threshold within
// its variable's scale, self-change up to the dialog's 0.20, strength from the weakest to
// the strongest choice.
#include "cli/ModelOverride.h"

#include "editor/uEditor.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

namespace causim {

namespace {

constexpr double kMaxSelfChange = 0.20;
constexpr double kMinStrength = 0.5, kMaxStrength = 2.0;

bool IsAnyValue(const TVariavel *v) {
  return dynamic_cast<const TVarContinuaQualquerValor *>(v) ||
         dynamic_cast<const TVarLigaDesligaQualquerValor *>(v);
}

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

bool InRange(const TParameter &p, double value, double low, double high, std::string &error) {
  if (value >= low && value <= high)
    return true;
  error = Fill(Tr("CommandLine", "%1 = %2 está fora da faixa de %3 a %4"),
               {p.Text, Number(value), Number(low), Number(high)});
  return false;
}

} // namespace

bool ApplyOverride(TEditor &editor, const TParameter &p, double value, std::string &error) {
  const std::vector<TVariavel *> variables = VariablesNamed(editor, p.Object);
  const std::vector<TRelacionamento *> relationships =
      variables.empty() ? RelationshipsNamed(editor, p.Object) : std::vector<TRelacionamento *>();
  if (variables.size() + relationships.size() > 1) {
    error = Fill(Tr("CommandLine", "%1: há mais de um objeto chamado \"%2\" no modelo"),
                 {p.Text, p.Object});
    return false;
  }
  if (variables.empty() && relationships.empty()) {
    error = Fill(Tr("CommandLine", "%1: não há variável nem relacionamento (Origem>Destino) "
                                   "chamado \"%2\" no modelo"),
                 {p.Text, p.Object});
    return false;
  }

  if (!relationships.empty()) {
    if (p.Field != kRelationshipField) {
      error = Fill(Tr("CommandLine", "%1: um relacionamento só tem o campo %2"),
                   {p.Text, kRelationshipField});
      return false;
    }
    if (!InRange(p, value, kMinStrength, kMaxStrength, error))
      return false;
    relationships[0]->Strength = value;
    return true;
  }

  TVariavel *v = variables[0];
  const double low = IsAnyValue(v) ? -1.0 : 0.0;
  if (p.Field == "level") {
    if (!InRange(p, value, low, 1.0, error))
      return false;
    v->SetLevel(value);
  } else if (p.Field == "selfchange") {
    if (!InRange(p, value, 0.0, kMaxSelfChange, error))
      return false;
    v->SelfChangeRate = value;
  } else if (p.Field == "threshold") {
    auto *onOff = dynamic_cast<TVarLigaDesliga *>(v);
    if (!onOff) {
      error = Fill(Tr("CommandLine", "%1: só as variáveis liga-desliga têm limiar"), {p.Text});
      return false;
    }
    if (!InRange(p, value, low, 1.0, error))
      return false;
    onOff->SetThreshold(value);
  } else {
    error = Fill(Tr("CommandLine", "%1: uma variável tem os campos %2, não %3"),
                 {p.Text, NamesInWords(kVariableFields), p.Field});
    return false;
  }
  return true;
}

} // namespace causim
