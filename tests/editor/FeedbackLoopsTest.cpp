// Feedback loops of models: the polarity rules case by case (docs/loops.md works the same
// cases by hand), which objects close loops, order and names, parallel relationships, the
// cap keeping the first loops in order, and the copy searched on another thread.
#include "EditorFixture.h"

#include "editor/FeedbackLoops.h"
#include "editor/LoopStructure.h"

#include <algorithm>
#include <functional>
#include <map>

namespace causim::test {
namespace {

// Builds small models in an editor, searches them for feedback loops and compares the result as
// short strings of loop name and members. The polarity table feeds one parameterized test, which
// gives each case an editor of its own; the remaining tests share a fixture and look at order,
// numbering, the cap and cancelling. No animation is run, so the loops come from the settings
// alone. Expected positions follow the order in which variables and relationships were added, so
// reordering those calls changes the results.
constexpr int kRate = 1;
constexpr int kProportion = 2;

// "R1 Chuva,Represa" for each loop, in order.
std::vector<std::string> Describe(const TEditor &editor, const TLoopList &list) {
  // Loops hold list positions, not names, so the model must not change between the search and this
  // call.
  const TLoopStructure structure = TakeLoopStructure(editor);
  std::vector<std::string> out;
  for (const TFeedbackLoop &loop : list.Loops)
    out.push_back(loop.Name + " " + LoopMemberNames(structure, loop, ","));
  return out;
}

// Build fills an empty editor; Loops is the whole expected list, in order, so an extra loop fails
// the case too.
struct PolarityCase {
  const char *Name;
  std::function<void(TEditor &)> Build;
  std::vector<std::string> Loops;
};

// Two variables A and B of classes CA, CB, joined both ways.
template <TVariableClass CA = TVariableClass::Continuous,
          TVariableClass CB = TVariableClass::Continuous>
std::pair<TVariavel *, TVariavel *> Pair(TEditor &e) {
  // Braces evaluate left to right, so A takes the earlier list position and loops through both are
  // written from A.
  return {&AddVariable<CA>(e, 50, 50, "A"), &AddVariable<CB>(e, 150, 50, "B")};
}

TVariavel &Switch(TEditor &e, const char *name, bool onBelow, double threshold,
                  TOnOffOutput output) {
  auto &v = AddVariable<TVariableClass::OnOff>(e, 250, 50, name);
  v.SwitchOnBelow = onBelow;
  v.Threshold = threshold;
  v.EffectWhenOn = output;
  return v;
}

const PolarityCase kPolarityCases[] = {
    {"SumSameSame",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       AddRelationship(e, *a, *b, kRate);
       AddRelationship(e, *b, *a, kProportion);
     },
     {"R1 A,B"}},
    {"SumSameOpposite",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       AddRelationship(e, *a, *b, kRate);
       // Plus there and minus back multiply to minus, so the loop balances.
       AddRelationship(e, *b, *a, kRate, false);
     },
     {"B1 A,B"}},
    {"TwoOppositesReinforce",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       AddRelationship(e, *a, *b, kRate, false);
       AddRelationship(e, *b, *a, kRate, false);
     },
     {"R1 A,B"}},
    {"NegativeStrengthFromAFileTurnsTheLink",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       // The direction is the same, but the strength of -1 makes the link minus; with the plus
       // link back the loop is minus.
       AddRelationship(e, *a, *b, kRate, true, -1.0);
       AddRelationship(e, *b, *a, kRate);
     },
     {"B1 A,B"}},
    {"MeanPassesTheSignOn",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       b->CombinationMode = TCombination::Mean;
       AddRelationship(e, *a, *b, kProportion, false);
       // C has no incoming relationship, so it closes no loop; it only gives the mean a second
       // effect. Averaging leaves the minus of A -> B as it is.
       AddRelationship(e, AddVariable(e, 250, 50, "C"), *b, kProportion);
       AddRelationship(e, *b, *a, kRate);
     },
     {"B1 A,B"}},
    {"ProductWithAFactorThatCannotBeNegative",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       b->CombinationMode = TCombination::Product;
       AddRelationship(e, *a, *b, kProportion);
       // B moves with A by a multiple of C, and a Continuous C does not go below zero, so A's plus
       // link keeps its sign.
       AddRelationship(e, AddVariable(e, 250, 50, "C"), *b, kProportion);
       AddRelationship(e, *b, *a, kRate);
     },
     {"R1 A,B"}},
    {"ProductWithANegativeStrengthFactor",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       b->CombinationMode = TCombination::Product;
       AddRelationship(e, *a, *b, kProportion);
       // Strength -2 makes C's factor zero or negative, which turns A's plus link to minus.
       AddRelationship(e, AddVariable(e, 250, 50, "C"), *b, kProportion, true, -2.0);
       AddRelationship(e, *b, *a, kRate);
     },
     {"B1 A,B"}},
    {"ProductWithAFactorThatCanBeNegative",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       b->CombinationMode = TCombination::Product;
       AddRelationship(e, *a, *b, kProportion);
       // This class lets C go below zero, so its factor may or may not turn A -> B, and the loop
       // stays undecided.
       AddRelationship(e, AddVariable<TVariableClass::ContinuousAnyValue>(e, 250, 50, "C"), *b,
                       kProportion);
       AddRelationship(e, *b, *a, kRate);
     },
     {"U1 A,B"}},
    {"ReciprocalIntoAProductIsOpposite",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       b->CombinationMode = TCombination::Product;
       AddRelationship(e, *a, *b, kProportion, false);
       AddRelationship(e, *b, *a, kRate);
     },
     {"B1 A,B"}},
    {"ASourceThatCanBeNegativeStillSignsItsOwnLink",
     [](TEditor &e) {
       // A reciprocal falls as its source rises on either side of zero, so A's own range does not
       // blur the link. Minus there and minus back give R.
       auto [a, b] =
           Pair<TVariableClass::ContinuousAnyValue, TVariableClass::ContinuousAnyValue>(e);
       b->CombinationMode = TCombination::Product;
       AddRelationship(e, *a, *b, kProportion, false);
       AddRelationship(e, *b, *a, kRate, false);
     },
     {"R1 A,B"}},
    {"SwitchOnAboveWithAConstantPassesTheSign",
     [](TEditor &e) {
       // A rising B switches S on above 0.5, and the constant S then passes raises B, so both
       // links are plus.
       auto &s = Switch(e, "S", false, 0.5, TOnOffOutput::Strong);
       auto &b = AddVariable(e, 150, 50, "B");
       AddRelationship(e, s, b, kRate);
       AddRelationship(e, b, s, kProportion);
     },
     {"R1 B,S"}},
    {"SwitchOnBelowTurnsTheSign",
     [](TEditor &e) {
       // A rise past 0.4 switches the effect off, so the link is minus. The loop comes from a
       // relationship to itself, not from a self-change.
       auto &heater = Switch(e, "Temperatura", true, 0.4, TOnOffOutput::Strong);
       AddRelationship(e, heater, heater, kRate);
     },
     {"B1 Temperatura"}},
    {"SwitchPassingItsValueOnAboveAPositiveThreshold",
     [](TEditor &e) {
       // Nothing passes below 0.5 and a positive value above it, so the output never falls as S
       // rises. The opposite relationship makes the loop minus.
       auto &s = Switch(e, "S", false, 0.5, TOnOffOutput::Value);
       AddRelationship(e, s, s, kRate, false);
     },
     {"B1 S"}},
    {"SwitchPassingItsValueOffAsItRises",
     [](TEditor &e) {
       // The output grows with S up to 0.5 and then drops to nothing, so no single sign holds.
       auto &s = Switch(e, "S", true, 0.5, TOnOffOutput::Value);
       AddRelationship(e, s, s, kRate);
     },
     {"U1 S"}},
    {"SwitchIntoAMeanWithOtherEffects",
     [](TEditor &e) {
       auto &s = Switch(e, "S", false, 0.5, TOnOffOutput::Strong);
       auto &b = AddVariable(e, 150, 50, "B");
       b.CombinationMode = TCombination::Mean;
       AddRelationship(e, s, b, kProportion);
       // When S switches on, its constant joins the average with C's effect; whether the mean
       // rises or falls depends on how the two compare.
       AddRelationship(e, AddVariable(e, 250, 50, "C"), b, kProportion);
       AddRelationship(e, b, s, kRate);
     },
     {"U1 B,S"}},
    {"WeakSwitchIntoAProductShrinksIt",
     [](TEditor &e) {
       // Switching on brings in a factor that shrinks the product, so S -> B is minus although the
       // relationship is in the same direction.
       auto &s = Switch(e, "S", false, 0.5, TOnOffOutput::Weak);
       auto &b = AddVariable(e, 150, 50, "B");
       b.CombinationMode = TCombination::Product;
       AddRelationship(e, s, b, kProportion);
       AddRelationship(e, b, s, kRate);
     },
     {"B1 B,S"}},
    {"SelfChange",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       a->SelfChangeRate = 0.1;
       a->SelfChangeDecreases = false;
       // The direction is left at its default, decreasing, so B balances while A, set to grow,
       // reinforces.
       b->SelfChangeRate = 0.1;
       AddVariable(e, 250, 50, "C").SelfChangeRate = 0; // no rate, no loop
     },
     {"R1 A", "B1 B"}},
    {"AsleepObjectsCloseNoLoop",
     [](TEditor &e) {
       auto [a, b] = Pair(e);
       auto &c = AddVariable(e, 250, 50, "C");
       AddRelationship(e, *a, *b, kRate);
       AddRelationship(e, *b, *a, kRate);
       AddRelationship(e, *a, c, kRate);
       AddRelationship(e, c, *a, kRate).Awake = false;
       AddRelationship(e, *b, c, kRate);
       AddRelationship(e, c, *b, kRate);
       c.SelfChangeRate = 0.5; // decreasing
       // This breaks A,B and B,C and both loops of three variables. A,C is already broken by the
       // sleeping C -> A, so only C's self-change is left.
       b->Awake = false;
     },
     {"B1 C"}},
};

// GoogleTest finds this by argument lookup, so it must stay in PolarityCase's namespace; a failure
// then shows the case name rather than raw bytes.
void PrintTo(const PolarityCase &c, std::ostream *os) {
  *os << c.Name;
}

class PolarityTest : public ::testing::TestWithParam<PolarityCase> {};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Rules, PolarityTest, ::testing::ValuesIn(kPolarityCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_P(PolarityTest, LoopsAndPolarities) {
  TPlainEditorHost host;
  // No canvas is attached, so the helpers only assign centres and ends.
  TEditor editor(host);
  GetParam().Build(editor);
  const TLoopList list = FindFeedbackLoops(editor);
  EXPECT_FALSE(list.Capped);
  EXPECT_EQ(Describe(editor, list), GetParam().Loops);
}

class FeedbackLoopsTest : public ::testing::Test {
protected:
  TVariavel &Add(const char *name) { return AddVariable(editor, 0, 0, name); }
  // A relationship's list position is the number of Join calls before it; the expected
  // Relationships below count on that.
  TRelacionamento &Join(TVariavel &a, TVariavel &b, bool same = true) {
    return AddRelationship(editor, a, b, kRate, same);
  }

  // Declared before the editor, which is built on it, and so destroyed after it.
  TPlainEditorHost host;
  TEditor editor{host};
};

// Loops by length, then by their variables' names (Chuva, Mar, Represa, Rio), each written
// from its first variable by name; numbered within each polarity in that order.
TEST_F(FeedbackLoopsTest, OrderStartAndNames) {
  auto &chuva = Add("Chuva");
  auto &represa = Add("Represa");
  auto &rio = Add("Rio");
  auto &mar = Add("Mar");
  Join(rio, represa);
  Join(represa, rio, false);    // B: Represa, Rio
  Join(mar, chuva);             // R: Chuva, Represa, Rio, Mar
  Join(chuva, represa);         //
  Join(represa, chuva);         // R: Chuva, Represa
  Join(rio, mar);               //
  Join(mar, mar);               // R: Mar
  represa.SelfChangeRate = 0.2; // B: Represa
  const TLoopList list = FindFeedbackLoops(editor);
  EXPECT_EQ(Describe(editor, list),
            (std::vector<std::string>{"R1 Mar", "B1 Represa", "R2 Chuva,Represa", "B2 Represa,Rio",
                                      "B3 Chuva,Represa,Rio,Mar"}));
  // Chuva -> Represa -> Rio is opposite, so the long loop balances. Its indices are the
  // variables' and relationships' places in the order they were made.
  const TFeedbackLoop &longest = list.Loops.back();
  EXPECT_EQ(longest.Variables, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(longest.Relationships, (std::vector<int>{3, 1, 5, 2}));
  EXPECT_EQ(list.Loops[0].Relationships, (std::vector<int>{6})); // Mar -> Mar
  EXPECT_TRUE(list.Loops[1].SelfChange);
  EXPECT_TRUE(list.Loops[1].Relationships.empty());
}

// A click brings an object to the end of its list (the drawing order); the loops keep
// their order, names and objects.
TEST_F(EditorTest, ClicksRenameNoLoop) {
  auto &chuva = AddVariable(Editor, 60, 60, "Chuva");
  auto &represa = AddVariable(Editor, 300, 60, "Represa");
  auto &rio = AddVariable(Editor, 300, 300, "Rio");
  auto &mar = AddVariable(Editor, 60, 300, "Mar");
  AddRelationship(Editor, rio, represa, kRate);
  AddRelationship(Editor, represa, rio, kRate, false);
  AddRelationship(Editor, mar, chuva, kRate);
  AddRelationship(Editor, chuva, represa, kRate);
  AddRelationship(Editor, represa, chuva, kRate);
  AddRelationship(Editor, rio, mar, kRate);
  represa.SelfChangeRate = 0.2;
  const std::vector<std::string> before = Describe(Editor, FindFeedbackLoops(Editor));
  ASSERT_EQ(before.size(), 4u);
  const TObjGrafico *firstLink = Editor.Relationships[2].get(); // Mar -> Chuva, alone there
  for (const TObjGrafico *clicked : {static_cast<const TObjGrafico *>(&chuva),
                                     static_cast<const TObjGrafico *>(&represa), firstLink}) {
    Editor.MouseDown(clicked->X, clicked->Y);
    Editor.MouseUp();
    ASSERT_EQ(Editor.SelectedObject, clicked);
  }
  ASSERT_EQ(Editor.Variables[0].get(), &rio); // the drawing order did change
  ASSERT_EQ(Editor.Relationships.back().get(), firstLink);
  const TLoopList after = FindFeedbackLoops(Editor);
  EXPECT_EQ(Describe(Editor, after), before);
  EXPECT_EQ(TakeLoopStructure(Editor).Variables[0].Name, "Chuva");
  // The longest loop's links, by the order they were made: Chuva -> Represa -> Rio -> Mar.
  EXPECT_EQ(after.Loops.back().Relationships, (std::vector<int>{3, 1, 5, 2}));
}

// The model of OrderStartAndNames, its variables made (as a file lists them) in every
// order: the loops are the same, with the same names, whatever the order. Two variables of
// one name are told apart by their place, top to bottom.
TEST(LoopNamesTest, DependOnTheModelNotOnTheOrderOfItsVariables) {
  std::vector<std::string> order = {"Chuva", "Mar", "Represa", "Rio"};
  std::vector<std::string> first;
  do {
    TPlainEditorHost host;
    TEditor editor{host};
    std::map<std::string, TVariavel *> v;
    for (const std::string &name : order)
      v[name] = &AddVariable(editor, 0, name == "Rio" ? 10 : 0, name == "Rio" ? "Chuva" : name);
    auto join = [&](const char *a, const char *b, bool same = true) {
      AddRelationship(editor, *v.at(a), *v.at(b), kRate, same);
    };
    join("Rio", "Represa");
    join("Represa", "Rio", false);
    join("Mar", "Chuva");
    join("Chuva", "Represa");
    join("Represa", "Chuva");
    join("Rio", "Mar");
    join("Mar", "Mar");
    v.at("Represa")->SelfChangeRate = 0.2;
    const std::vector<std::string> loops = Describe(editor, FindFeedbackLoops(editor));
    if (first.empty())
      first = loops;
    EXPECT_EQ(loops, first) << ::testing::PrintToString(order);
  } while (std::next_permutation(order.begin(), order.end()));
  // "Rio" is a second Chuva, below the first: by rank Chuva, Chuva (Rio), Mar, Represa. The
  // loop through the lower Chuva is written from it and comes after the upper one's.
  EXPECT_EQ(first, (std::vector<std::string>{"R1 Mar", "B1 Represa", "R2 Chuva,Represa",
                                             "B2 Chuva,Represa", "B3 Chuva,Represa,Chuva,Mar"}));
}

// Two relationships from A to B each close their own loop with the one back, in the
// order of their list positions; a self-change comes before a relationship to itself.
TEST_F(FeedbackLoopsTest, ParallelRelationshipsAreLoopsOfTheirOwn) {
  auto &a = Add("A");
  auto &b = Add("B");
  // The way back is joined first, yet it comes last in each loop's list, since loops are written
  // from A.
  Join(b, a);
  Join(a, b, false);
  Join(a, b);
  Join(a, a);
  a.SelfChangeRate = 0.3;
  const TLoopList list = FindFeedbackLoops(editor);
  EXPECT_EQ(Describe(editor, list), (std::vector<std::string>{"B1 A", "R1 A", "B2 A,B", "R2 A,B"}));
  EXPECT_TRUE(list.Loops[0].SelfChange);
  EXPECT_EQ(list.Loops[1].Relationships, (std::vector<int>{3}));
  EXPECT_EQ(list.Loops[2].Relationships, (std::vector<int>{1, 0}));
  EXPECT_EQ(list.Loops[3].Relationships, (std::vector<int>{2, 0}));
}

TEST_F(FeedbackLoopsTest, CompleteModelsOfFourAndFiveVariables) {
  const char *names[] = {"A", "B", "C", "D", "E"};
  std::vector<TVariavel *> v;
  for (const char *name : names)
    v.push_back(&Add(name));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (i != j)
        Join(*v[i], *v[j]);
  // Six pairs, 4 x 2 circuits of three and 6 of four make 20; E is still unconnected.
  EXPECT_EQ(FindFeedbackLoops(editor).Loops.size(), 20u);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      if (i != j && (i == 4 || j == 4))
        Join(*v[i], *v[j]);
  const TLoopList list = FindFeedbackLoops(editor);
  EXPECT_EQ(list.Loops.size(), 84u);
  // Every link is in the same direction, so all the loops reinforce and the last number equals the
  // count.
  EXPECT_EQ(list.Loops.back().Name, "R84");
}

// Past the cap the list holds exactly the first loops of the whole ordered list.
TEST_F(FeedbackLoopsTest, TheCapKeepsTheFirstLoopsInOrder) {
  std::vector<TVariavel *> v;
  for (const char *name : {"A", "B", "C", "D", "E", "F"})
    v.push_back(&Add(name));
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = 0; j < v.size(); ++j)
      if (i != j)
        Join(*v[i], *v[j], (i + j) % 3 != 0);
  // The first C -> E is opposite (2 + 4 divides by 3) and this one is not, so circuits through it
  // come in both polarities. By the number of variables between E and C there are 1 + 4 + 12 + 24
  // + 24 = 65 of them.
  Join(*v[2], *v[4]); // a second relationship from C to E
  v[3]->SelfChangeRate = 0.1;
  const TLoopList all = FindFeedbackLoops(editor);
  ASSERT_FALSE(all.Capped);
  // 409 circuits, 65 of them through C -> E, which counts twice; D's self-change.
  ASSERT_EQ(all.Loops.size(), 409u + 65u + 1u);
  // One loop has one variable, 16 have two and 44 have three. So cap 1 keeps just D's self-change,
  // 16 stops one short of the last pair, and 40 cuts into the loops of three.
  for (std::size_t cap : {1u, 7u, 16u, 40u, 200u, 408u}) {
    const TLoopList first = FindFeedbackLoops(editor, cap);
    EXPECT_TRUE(first.Capped) << cap;
    ASSERT_EQ(first.Loops.size(), cap);
    for (std::size_t i = 0; i < cap; ++i) {
      // Parallel loops share their variables, so only the relationships tell them apart.
      EXPECT_EQ(first.Loops[i].Relationships, all.Loops[i].Relationships) << cap << " " << i;
      EXPECT_EQ(first.Loops[i].Name, all.Loops[i].Name) << cap << " " << i;
    }
  }
  // A cap equal to the total leaves nothing out, so it does not count as capped.
  EXPECT_FALSE(FindFeedbackLoops(editor, all.Loops.size()).Capped);
}

TEST_F(FeedbackLoopsTest, ACancelledSearchGivesUp) {
  auto &a = Add("A");
  Join(a, a);
  // Set before the search begins, so the empty result does not depend on timing.
  const std::atomic<bool> cancel{true};
  EXPECT_TRUE(FindFeedbackLoops(TakeLoopStructure(editor), kLoopCap, &cancel).Loops.empty());
  // The same model searched without the flag has its loop, so the empty list above came from
  // cancelling.
  EXPECT_EQ(FindFeedbackLoops(editor).Loops.size(), 1u);
}

} // namespace
} // namespace causim::test
