// Writing a model for Insight Maker. The animation updates every variable at once from the
// values of the substep before, so each variable that changes is written as a stock whose
// one flow brings it to the value the animation computes: a rate target adds its combined
// rate, a proportion target takes its combination (one substep later, as in the animation,
// where an auxiliary would follow at once), and every variable adds its self-change. The
// limits of -6 and 6 bound each flow (macro Limite), the floor of the positive classes is
// the stock's own "non-negative" setting. An on-off variable switches at tick starts only:
// "X: ligado" decides there from its level and a stock "X: estado" keeps the decision for
// the rest of the tick. Variables that do not change are auxiliaries holding their value.
#include "editor/InsightMakerExport.h"

#include "editor/ModelIndex.h"
#include "editor/UniqueNames.h"
#include "editor/uEditor.h"
#include "model/AnimationArithmetic.h"
#include "model/VariableClasses.h"
#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/XmlText.h"

#include <charconv>
#include <deque>
#include <map>
#include <set>

namespace causim {

namespace {

// One engine time step is one substep; one time unit is one tick.
constexpr const char *kStep = "0.01";
static_assert(kSubstepsPerTick == 100, "kStep is one substep of a tick");
// A substep adds the rate times kTimeStep: per time unit (a tick) that is 100 times more.
constexpr double kRatePerTick = static_cast<double>(kTimeStep * kSubstepsPerTick);
// Self-change is per substep; per time unit 100 times more.
constexpr double kSubstepsPerUnit = kSubstepsPerTick;

// The shortest text that reads back as the same double.
std::string Number(double v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// The engine's functions for what the animation does at every substep.
const char *const kMacros = "# Escrito pelo causim.\n"
                            "# O fluxo que mantém o estoque entre -6 e 6 ao fim do passo.\n"
                            "Limite(atual, fluxo) <- Max((-6 - atual)/0.01, Min((6 - atual)/0.01, "
                            "fluxo))\n"
                            "# O efeito na direção oposta num produto.\n"
                            "Oposto(efeito) <- IfThenElse(efeito < 0 and efeito > -1e-16, -6, "
                            "IfThenElse(efeito >= 0 and efeito < 1e-16, 6, 1/efeito))\n"
                            "# O nível de uma variável: de 0 a 1, ou de -1 a 1.\n"
                            "Nivel(valor) <- (Exp(valor) - 1)/(Exp(valor) + 1)\n";

// Brackets and braces have meanings in the engine's equations, control characters in
// none: they become parentheses and blanks, runs of blanks one blank, none at the end;
// `fallback` when nothing is left. The names are then made unique without regard to case.
std::string EngineName(const std::string &wanted, const std::string &fallback) {
  std::string name;
  for (char c : wanted) {
    if (c == '[' || c == '{')
      c = '(';
    else if (c == ']' || c == '}')
      c = ')';
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      c = ' ';
    if (c == ' ' && (name.empty() || name.back() == ' '))
      continue;
    name += c;
  }
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return name.empty() ? fallback : name;
}

struct TCell {
  std::string Kind; // Stock, Variable, Flow or Link
  int Id = 0;
  std::vector<std::pair<std::string, std::string>> Attributes;
  int X = 0, Y = 0, Width = 0, Height = 0; // a vertex's box
  int Source = 0, Target = 0;              // an edge's ends (0: none)
  int CloudX = 0, CloudY = 0;              // a flow's loose end
};

class TExporter {
public:
  explicit TExporter(const TEditor &editor)
      : editor_(editor), index_(TModelIndex::ListOrder(editor)) {}

  std::string Write(long long ticks);

private:
  struct TVariableCells {
    bool Stock = false;
    int Id = 0;
    std::string Name;
    int Flow = 0; // the stock's flow
    std::string FlowName;
    int Switch = 0; // "X: ligado", for an on-off source that changes
    std::string SwitchName;
    int State = 0, StateFlow = 0;
    std::string StateName, StateFlowName;
  };

  // The relationships that may act on variable `v`, in the order it combines them.
  std::vector<int> Acting(int v) const;
  std::string Ref(int variable) {
    refs_.insert(cells_[variable].Id);
    return "[" + cells_[variable].Name + "]";
  }
  std::string RefSwitch(int variable) {
    refs_.insert(cells_[variable].Switch);
    return "[" + cells_[variable].SwitchName + "]";
  }
  std::string FlowOf(int variable);
  std::string SwitchEquation(int variable);
  std::string StateFlowEquation(int variable);

  int NewId() { return nextId_++; }
  TCell &Add(std::string kind, int id) {
    out_.push_back({std::move(kind), id, {}, 0, 0, 0, 0, 0, 0, 0, 0});
    return out_.back();
  }
  void LinkReferences(int to) {
    for (int from : refs_)
      if (from != to && links_.insert({from, to}).second) {
        TCell &link = Add("Link", NewId());
        link.Attributes = {{"name", "Link"}, {"BiDirectional", "false"}};
        link.Source = from;
        link.Target = to;
      }
    refs_.clear();
  }

  const TEditor &editor_;
  const TModelIndex index_;
  std::vector<TVariableCells> cells_;
  std::deque<TCell> out_; // references to its cells stay valid as cells are added
  std::set<int> refs_;
  std::set<std::pair<int, int>> links_;
  int nextId_ = 3; // 0 and 1 are the engine's roots, 2 the settings
};

std::vector<int> TExporter::Acting(int v) const {
  std::vector<int> acting;
  if (!index_.Variable(v).Awake)
    return acting;
  for (int r : index_.Inputs(v)) {
    if (!index_.CanAct(r))
      continue;
    const int source = index_.Source(r);
    // A switch that never changes is on or off for good.
    const TVariavel &from = index_.Variable(source);
    if (from.IsOnOff() && !index_.Changes(source) && !from.IsOn())
      continue;
    acting.push_back(r);
  }
  return acting;
}

std::string TExporter::FlowOf(int i) {
  const TVariavel &v = index_.Variable(i);
  const std::string self = Ref(i);
  const double selfChange = SignedSelfChangeRate(v.SelfChangeRate, v.SelfChangeDecreases);
  const std::string selfPerUnit =
      selfChange != 0 ? Number(selfChange * kSubstepsPerUnit) + "*" + self : std::string();

  // The combination's text, and the acting strengths' sum when a switch makes it vary.
  const TCombination how = v.CombinationMode;
  std::string combined, weight;
  long double fixedWeight = 0;
  bool switched = false;
  for (int acting : Acting(i)) {
    const TRelacionamento *r = &index_.Relationship(acting);
    const int source = index_.Source(acting);
    const TVariavel &from = index_.Variable(source);
    std::string output = from.IsOnOff() && HasConstantOutput(from.EffectWhenOn)
                             ? Number(static_cast<double>(OnOffOutput(from.EffectWhenOn, 0)))
                             : Ref(source);
    std::string effect;
    if (how == TCombination::Product) {
      effect = output + "*" + Number(r->Strength);
      if (!r->SameDirection)
        effect = "Oposto(" + effect + ")";
    } else {
      effect = output + "*" + Number(SignedStrength(r->Strength, r->SameDirection));
    }
    const bool gated = from.IsOnOff() && index_.Changes(source);
    if (gated) {
      switched = true;
      const std::string on = RefSwitch(source);
      effect = "IfThenElse(" + on + ", " + effect + ", " +
               (how == TCombination::Product ? "1" : "0") + ")";
      weight += (weight.empty() ? "" : " + ") +
                ("IfThenElse(" + on + ", " + Number(r->Strength) + ", 0)");
    } else {
      fixedWeight += r->Strength;
      weight += (weight.empty() ? "" : " + ") + Number(r->Strength);
    }
    combined += (combined.empty() ? "" : how == TCombination::Product ? " * " : " + ") + effect;
  }
  const bool acts = switched || CombinationActs(fixedWeight);
  if (acts && how == TCombination::Mean)
    combined = "(" + combined + ")/(" + weight + ")";

  std::string flow;
  if (!acts) {
    flow = selfPerUnit;
  } else if (TakesCombinedValue(v.IncomingKind)) {
    // The flow that brings the stock to the combination plus the self-change in one step.
    const std::string next = "(" + combined +
                             (selfChange != 0 ? " + " + Number(selfChange) + "*" + self : "") +
                             " - " + self + ")/" + kStep;
    flow = switched ? "IfThenElse(" + weight + " > 0, " + next + ", " +
                          (selfPerUnit.empty() ? "0" : selfPerUnit) + ")"
                    : next;
  } else {
    const std::string rate = Number(kRatePerTick) + "*(" + combined + ")";
    flow = switched ? "IfThenElse(" + weight + " > 0, " + rate + ", 0)" : rate;
    if (!selfPerUnit.empty())
      flow += " + " + selfPerUnit;
  }
  return flow.empty() ? "0" : "Limite(" + self + ", " + flow + ")";
}

std::string TExporter::SwitchEquation(int i) {
  const TVariavel &v = index_.Variable(i);
  const std::string state = "[" + cells_[i].StateName + "]";
  refs_.insert(cells_[i].State);
  return "IfThenElse(InicioDoPasso(), Nivel(" + Ref(i) + (v.SwitchOnBelow ? ") <= " : ") >= ") +
         Number(static_cast<double>(v.Threshold)) + ", " + state + " > 0.5)";
}

std::string TExporter::StateFlowEquation(int i) {
  const std::string state = "[" + cells_[i].StateName + "]";
  refs_.insert(cells_[i].State);
  return "IfThenElse(InicioDoPasso(), (IfThenElse(" + RefSwitch(i) + ", 1, 0) - " + state + ")/" +
         kStep + ", 0)";
}

// The engine's time in the model's unit, so that the tick starts are whole numbers.
struct TUnit {
  const char *Stored, *Engine, *Function;
};
constexpr TUnit kUnits[] = {
    {"segundos", "Seconds", "Seconds()"}, {"minutos", "Minutes", "Minutes()"},
    {"horas", "Hours", "Hours()"},        {"dias", "Days", "Days()"},
    {"semanas", "Weeks", "Weeks()"},      {"mêses", "Months", "Months()"},
    {"anos", "Years", "Years()"},
};

std::string TExporter::Write(long long ticks) {
  const auto &variables = index_.Variables();
  TUniqueNames names;
  cells_.resize(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) {
    TVariableCells &c = cells_[i];
    c.Name = names.Take(EngineName(variables[i]->Name, "Variável " + std::to_string(i + 1)));
    c.Id = NewId();
    c.Stock = index_.Changes(static_cast<int>(i));
  }
  // Helper names come after the variables' own, which keep theirs.
  for (size_t i = 0; i < variables.size(); ++i) {
    TVariableCells &c = cells_[i];
    if (c.Stock) {
      c.FlowName = names.Take(EngineName(c.Name + ": variação", c.Name));
      c.Flow = NewId();
    }
    if (variables[i]->IsOnOff() && c.Stock) {
      c.SwitchName = names.Take(EngineName(c.Name + ": ligado", c.Name));
      c.StateName = names.Take(EngineName(c.Name + ": estado", c.Name));
      c.StateFlowName = names.Take(EngineName(c.Name + ": troca", c.Name));
      c.Switch = NewId();
      c.State = NewId();
      c.StateFlow = NewId();
    }
  }

  for (size_t i = 0; i < variables.size(); ++i) {
    const TVariavel &v = *variables[i];
    const TVariableCells &c = cells_[i];
    const bool positive = !v.AnyValue();
    // The animation starts from the level's value; a sleeping variable keeps its value.
    const double start = static_cast<double>(v.Awake ? ValueFromLevel(v.Level) : v.Value);
    if (c.Stock) {
      TCell &stock = Add("Stock", c.Id);
      stock.Attributes = {{"name", c.Name},
                          {"InitialValue", Number(start)},
                          {"NonNegative", positive ? "true" : "false"},
                          {"Units", "Unitless"}};
      stock.X = v.X - 50, stock.Y = v.Y - 20, stock.Width = 100, stock.Height = 40;
      const std::string rate = FlowOf(static_cast<int>(i));
      TCell &flow = Add("Flow", c.Flow);
      flow.Attributes = {{"name", c.FlowName},
                         {"FlowRate", rate},
                         {"OnlyPositive", "false"},
                         {"Units", "Unitless"}};
      flow.Target = c.Id;
      flow.CloudX = v.X - 150, flow.CloudY = v.Y;
      LinkReferences(c.Flow);
    } else {
      TCell &variable = Add("Variable", c.Id);
      variable.Attributes = {{"name", c.Name}, {"Equation", Number(start)}, {"Units", "Unitless"}};
      variable.X = v.X - 60, variable.Y = v.Y - 25, variable.Width = 120, variable.Height = 50;
    }
    if (c.Switch) {
      TCell &on = Add("Variable", c.Switch);
      on.Attributes = {{"name", c.SwitchName},
                       {"Equation", SwitchEquation(static_cast<int>(i))},
                       {"Units", "Unitless"}};
      on.X = v.X - 60, on.Y = v.Y + 50, on.Width = 120, on.Height = 50;
      LinkReferences(c.Switch);
      TCell &state = Add("Stock", c.State);
      state.Attributes = {{"name", c.StateName},
                          {"InitialValue", v.IsOn() ? "1" : "0"},
                          {"NonNegative", "false"},
                          {"Units", "Unitless"}};
      state.X = v.X + 90, state.Y = v.Y + 55, state.Width = 100, state.Height = 40;
      TCell &change = Add("Flow", c.StateFlow);
      change.Attributes = {{"name", c.StateFlowName},
                           {"FlowRate", StateFlowEquation(static_cast<int>(i))},
                           {"OnlyPositive", "false"},
                           {"Units", "Unitless"}};
      change.Target = c.State;
      change.CloudX = v.X + 140, change.CloudY = v.Y + 150;
      LinkReferences(c.StateFlow);
    }
  }

  const std::string stored = editor_.Run.TimeUnit();
  TUnit unit = kUnits[6];
  for (const TUnit &u : kUnits)
    if (stored == u.Stored)
      unit = u;
  const std::string macros = std::string(kMacros) +
                             "# O começo de um passo da animação (100 subpassos), exceto o "
                             "primeiro.\nInicioDoPasso() <- (Round(" +
                             unit.Function + "*100) mod 100) = 0 and " + unit.Function + " > 0\n";

  std::string xml = "<InsightMakerModel>\n<root>\n<mxCell id=\"0\"/>\n<mxCell id=\"1\" "
                    "parent=\"0\"/>\n";
  xml += "<Setting id=\"2\" Note=\"\" Version=\"38\" TimeStart=\"0\" TimeLength=\"" +
         std::to_string(ticks) + "\" TimeStep=\"" + kStep + "\" TimeUnits=\"" + unit.Engine +
         "\" SolutionAlgorithm=\"" + (editor_.Run.Method() == TMethod::Euler ? "RK1" : "RK4") +
         "\" Units=\"\" BackgroundColor=\"white\" Throttle=\"-1\" Macros=\"" +
         XmlEscaped(macros, true) +
         "\">\n<mxCell parent=\"1\" vertex=\"1\" visible=\"0\"><mxGeometry x=\"20\" y=\"20\" "
         "width=\"80\" height=\"40\" as=\"geometry\"/></mxCell>\n</Setting>\n";
  for (const TCell &cell : out_) {
    xml += "<" + cell.Kind + " id=\"" + std::to_string(cell.Id) + "\"";
    for (const auto &[key, value] : cell.Attributes)
      xml += " " + key + "=\"" + XmlEscaped(value, true) + "\"";
    xml += ">\n";
    std::string style = cell.Kind;
    style[0] = static_cast<char>(style[0] - 'A' + 'a');
    if (cell.Kind == "Stock" || cell.Kind == "Variable") {
      xml += "<mxCell style=\"" + style + "\" parent=\"1\" vertex=\"1\"><mxGeometry x=\"" +
             std::to_string(cell.X) + "\" y=\"" + std::to_string(cell.Y) + "\" width=\"" +
             std::to_string(cell.Width) + "\" height=\"" + std::to_string(cell.Height) +
             "\" as=\"geometry\"/></mxCell>\n";
    } else {
      xml += "<mxCell style=\"" + style + "\" parent=\"1\" edge=\"1\"";
      if (cell.Source)
        xml += " source=\"" + std::to_string(cell.Source) + "\"";
      xml += " target=\"" + std::to_string(cell.Target) +
             "\"><mxGeometry x=\"0\" y=\"0\" width=\"100\" height=\"100\" as=\"geometry\">";
      if (!cell.Source)
        xml += "<mxPoint x=\"" + std::to_string(cell.CloudX) + "\" y=\"" +
               std::to_string(cell.CloudY) + "\" as=\"sourcePoint\"/>";
      xml += "</mxGeometry></mxCell>\n";
    }
    xml += "</" + cell.Kind + ">\n";
  }
  xml += "</root>\n</InsightMakerModel>\n";
  return xml;
}

} // namespace

std::string InsightMakerModel(const TEditor &editor, long long ticks) {
  return TExporter(editor).Write(ticks);
}

} // namespace causim
