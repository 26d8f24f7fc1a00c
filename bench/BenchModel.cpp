// Deterministic benchmark models.
#include "BenchModel.h"

#include <random>
#include <set>
#include <string>
#include <utility>

namespace causim::bench {

namespace {

// Fills an editor with a random model that the same arguments and canvas reproduce, since one
// generator with a fixed seed feeds all the choices. BuildBenchModel first makes the variables,
// whose class comes from a draw of 20 here (13 plain continuous, 3 continuous with any value, 3
// on/off, 1 on/off with any value), then links random pairs of them and last sets the incoming
// kinds. Adding, removing or moving a draw changes what follows it, and so the model being timed.
TVariableClass RandomClass(std::mt19937 &rnd) {
  switch (rnd() % 20) {
  case 0:
  case 1:
  case 2:
    return TVariableClass::ContinuousAnyValue;
  case 3:
  case 4:
  case 5:
    return TVariableClass::OnOff;
  case 6:
    return TVariableClass::OnOffAnyValue;
  default:
    return TVariableClass::Continuous;
  }
}

double Uniform(std::mt19937 &rnd) {
  return std::uniform_real_distribution<double>(0, 1)(rnd);
}

} // namespace

void BuildBenchModel(TEditor &editor, int variables, int relationshipsPerVariable) {
  std::mt19937 rnd(20240611);
  Surface *canvas = editor.Canvas;
  for (int i = 0; i < variables; ++i) {
    auto v = std::make_unique<TVariavel>(RandomClass(rnd));
    const bool anyValue = v->AnyValue();
    v->SetCanvas(canvas);
    if (canvas) {
      v->SetPosition(static_cast<int>(rnd() % canvas->Width()),
                     static_cast<int>(rnd() % canvas->Height()));
      v->SetName("V" + std::to_string(i));
    }
    // Any-value variables start in [-1, 1), the others in [0, 1); a draw of 0.25 gives -0.5 or
    // 0.25.
    v->Level = anyValue ? 2 * Uniform(rnd) - 1 : Uniform(rnd);
    v->Awake = rnd() % 20 != 0;
    // Sums mostly; products and means now and then.
    v->CombinationMode = rnd() % 10 < 8 ? TCombination::Sum
                                        : (rnd() % 2 ? TCombination::Product : TCombination::Mean);
    if (rnd() % 3 == 0) {
      v->SelfChangeRate = static_cast<double>(rnd() % 20 + 1) / 100;
      v->SelfChangeDecreases = rnd() % 3 != 0;
    }
    v->Color = RGB(rnd() % 256, rnd() % 256, rnd() % 256);
    if (v->IsOnOff()) {
      v->Threshold = anyValue ? Uniform(rnd) - 0.5 : Uniform(rnd);
      v->SwitchOnBelow = rnd() % 2;
      v->EffectWhenOn = static_cast<TOnOffOutput>(rnd() % 3 + 1);
    }
    editor.Variables.push_back(std::move(v));
  }

  std::vector<TRelationshipKind> kind(variables);
  for (TRelationshipKind &k : kind)
    k = rnd() % 5 < 3 ? TRelationshipKind::Rate : TRelationshipKind::Proportion;
  std::set<std::pair<int, int>> joined;
  const long wanted = static_cast<long>(variables) * relationshipsPerVariable;
  // Self-links and repeated pairs are drawn again, so this ends only if enough ordered pairs
  // exist: relationshipsPerVariable may be at most variables - 1. Ten variables have 90 pairs, of
  // which the default asks for 30. With one variable or none the loop is skipped.
  while (variables > 1 && static_cast<long>(joined.size()) < wanted) {
    const int s = static_cast<int>(rnd() % variables);
    const int t = static_cast<int>(rnd() % variables);
    if (s == t || !joined.insert({s, t}).second)
      continue;
    TVariavel &source = *editor.Variables[s];
    TVariavel &target = *editor.Variables[t];
    auto r = std::make_unique<TRelacionamento>();
    r->SetCanvas(canvas);
    if (canvas) {
      r->Join(&source, &target);
    } else {
      r->Source = &source;
      r->Target = &target;
    }
    r->Kind = kind[t];
    r->SameDirection = rnd() % 3 != 0;
    r->Awake = rnd() % 20 != 0;
    r->Strength = rnd() % 3 == 0 ? 0.5 : (rnd() % 2 ? 1.0 : 2.0);
    // Both ends list the relationship by plain pointer, while the editor's list owns it.
    source.AddRelationship(r.get());
    target.AddRelationship(r.get());
    editor.Relationships.push_back(std::move(r));
  }
  // As the editing tools leave it: every relationship ending at a variable has its kind.
  for (auto &[s, t] : joined)
    editor.Variables[t]->SetIncomingKind(kind[t]);
}

} // namespace causim::bench
