// The model by index: positions in both orders after a click reordered the lists, inputs in
// the target's own order, and the rules for acting relationships and stocks case by case.
#include "EditorFixture.h"

#include "editor/ModelIndex.h"

#include <algorithm>
#include <functional>

namespace causim::test {
namespace {

constexpr int kRate = 1;
constexpr int kProportion = 2;

std::vector<int> InputsOf(const TModelIndex &index, int v) {
  const auto inputs = index.Inputs(v);
  return {inputs.begin(), inputs.end()};
}

TEST(ModelIndex, PositionsFollowTheOrderAskedForAndInputsTheTargetsList) {
  TPlainEditorHost host;
  TEditor editor(host);
  TVariavel &a = AddVariable(editor, 50, 50, "A");
  TVariavel &b = AddVariable(editor, 150, 50, "B");
  TVariavel &c = AddVariable(editor, 250, 50, "C");
  TRelacionamento &ab = AddRelationship(editor, a, b, kProportion);
  TRelacionamento &cb = AddRelationship(editor, c, b, kProportion);
  TRelacionamento &ba = AddRelationship(editor, b, a, kRate);
  // A click on A and on A->B moves them to the ends of the lists, to be drawn on top; B
  // combines its inputs in its own list's order, here the reverse of the made one.
  std::rotate(editor.Variables.begin(), editor.Variables.begin() + 1, editor.Variables.end());
  std::rotate(editor.Relationships.begin(), editor.Relationships.begin() + 1,
              editor.Relationships.end());
  std::reverse(b.Relationships.begin(), b.Relationships.end());

  const TModelIndex made = TModelIndex::MadeOrder(editor);
  ASSERT_EQ(made.Variables(), (std::vector<const TVariavel *>{&a, &b, &c}));
  ASSERT_EQ(made.Relationships(), (std::vector<const TRelacionamento *>{&ab, &cb, &ba}));
  EXPECT_EQ(std::vector<int>({made.Source(0), made.Target(0), made.Source(1), made.Target(1),
                              made.Source(2), made.Target(2)}),
            std::vector<int>({0, 1, 2, 1, 1, 0}));
  EXPECT_EQ(InputsOf(made, 0), std::vector<int>({2}));
  EXPECT_EQ(InputsOf(made, 1), std::vector<int>({1, 0}));
  EXPECT_TRUE(InputsOf(made, 2).empty());
  EXPECT_EQ(std::vector<int>({made.InputPlace(0), made.InputPlace(1), made.InputPlace(2)}),
            std::vector<int>({1, 0, 0}));

  const TModelIndex list = TModelIndex::ListOrder(editor);
  ASSERT_EQ(list.Variables(), (std::vector<const TVariavel *>{&b, &c, &a}));
  ASSERT_EQ(list.Relationships(), (std::vector<const TRelacionamento *>{&cb, &ba, &ab}));
  EXPECT_EQ(std::vector<int>({list.Source(0), list.Target(0), list.Source(1), list.Target(1),
                              list.Source(2), list.Target(2)}),
            std::vector<int>({1, 0, 0, 2, 2, 0}));
  EXPECT_EQ(InputsOf(list, 0), std::vector<int>({0, 2}));
  EXPECT_EQ(InputsOf(list, 2), std::vector<int>({1}));
}

TEST(ModelIndex, AnEndOutsideTheVariablesHasNoPositionAndCannotAct) {
  TPlainEditorHost host;
  TEditor editor(host);
  TVariavel &target = AddVariable(editor, 50, 50, "A");
  TVariavel outside(TVariableClass::Continuous);
  AddRelationship(editor, outside, target, kProportion);
  const TModelIndex index = TModelIndex::MadeOrder(editor);
  EXPECT_EQ(index.Source(0), -1);
  EXPECT_EQ(index.Target(0), 0);
  EXPECT_FALSE(index.CanAct(0));
  EXPECT_FALSE(index.ActsNow(0));
  EXPECT_TRUE(index.IsStock(0));
  EXPECT_FALSE(index.Changes(0));
}

// S -> T, changed as the case says; what the rules make of the relationship and of T.
struct RuleCase {
  const char *Name;
  int Kind;
  std::function<void(TVariavel &source, TVariavel &target, TRelacionamento &)> Change;
  bool CanAct, ActsNow, TargetIsStock, TargetChanges;
};

const RuleCase kRuleCases[] = {
    {"ProportionAwake", kProportion, [](TVariavel &, TVariavel &, TRelacionamento &) {}, true, true,
     false, true},
    {"RateAwake", kRate, [](TVariavel &, TVariavel &, TRelacionamento &) {}, true, true, true,
     true},
    {"RelationshipAsleep", kProportion,
     [](TVariavel &, TVariavel &, TRelacionamento &r) { r.Awake = false; }, false, false, true,
     false},
    {"SourceAsleep", kProportion,
     [](TVariavel &s, TVariavel &, TRelacionamento &) { s.Awake = false; }, false, false, true,
     false},
    {"TargetAsleep", kProportion,
     [](TVariavel &, TVariavel &t, TRelacionamento &) { t.Awake = false; }, true, true, false,
     false},
    {"AsleepButChangesByItself", kRate,
     [](TVariavel &, TVariavel &t, TRelacionamento &r) {
       r.Awake = false;
       t.SelfChangeRate = 0.001;
     },
     false, false, true, true},
    // A switch that is off now can switch on during the run: T is still driven by it.
    {"SwitchOff", kProportion,
     [](TVariavel &s, TVariavel &, TRelacionamento &) {
       s.Class = TVariableClass::OnOff;
       s.SwitchOnBelow = false;
       s.Threshold = 0.8;
       s.Level = 0.2;
     },
     true, false, false, true},
    {"SwitchOn", kProportion,
     [](TVariavel &s, TVariavel &, TRelacionamento &) {
       s.Class = TVariableClass::OnOff;
       s.SwitchOnBelow = true;
       s.Threshold = 0.8;
       s.Level = 0.2;
     },
     true, true, false, true},
};

class ModelIndexRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ModelIndexRules, DecideActingAndStocks) {
  const RuleCase &c = GetParam();
  TPlainEditorHost host;
  TEditor editor(host);
  TVariavel &s = AddVariable(editor, 50, 50, "S");
  TVariavel &t = AddVariable(editor, 150, 50, "T");
  TRelacionamento &r = AddRelationship(editor, s, t, c.Kind);
  c.Change(s, t, r);
  const TModelIndex index = TModelIndex::MadeOrder(editor);
  EXPECT_EQ(index.CanAct(0), c.CanAct);
  EXPECT_EQ(index.ActsNow(0), c.ActsNow);
  EXPECT_EQ(index.Driven(1), c.CanAct);
  EXPECT_EQ(index.IsStock(1), c.TargetIsStock);
  EXPECT_EQ(index.Changes(1), c.TargetChanges);
  // Nothing ends at S: it keeps its value.
  EXPECT_TRUE(index.IsStock(0));
  EXPECT_FALSE(index.Changes(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelIndexRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace causim::test
