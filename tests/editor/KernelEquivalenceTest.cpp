// The compiled kernel against the reference tick (ReferenceTick.h) on random models: after every
// tick, under either method and with edits between ticks, every field the tick writes holds the
// same bits on both paths, with the kernel on one, two and four threads.
#include "EditorFixture.h"
#include "ReferenceTick.h"

#include "editor/AnimationKernel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <sstream>
#include <thread>

namespace causim::test {
namespace {

class Random {
public:
  explicit Random(std::uint64_t seed) : gen_(seed) {}
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }
  Extended Real(Extended lo, Extended hi) {
    return lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(gen_);
  }
  template <class T> T Pick(std::initializer_list<T> items) {
    return items.begin()[Int(0, static_cast<int>(items.size()) - 1)];
  }

private:
  std::mt19937_64 gen_;
};

// A level of the class's range, often at or near the ends, at 0 or at a threshold.
Extended RandomLevel(Random &rnd, bool anyValue) {
  const Extended low = anyValue ? -1 : 0;
  switch (rnd.Int(0, 5)) {
  case 0:
    return 0;
  case 1:
    return rnd.Pick<Extended>({1, low});
  case 2:
    return rnd.Pick<Extended>({0.9999999999L, 0.99L, anyValue ? -0.999L : 0.001L});
  case 3:
    return 0.5L;
  default:
    return rnd.Real(low, 1);
  }
}

void RandomizeVariable(Random &rnd, TVariavel &v) {
  v.Level = RandomLevel(rnd, v.AnyValue());
  v.Awake = rnd.Chance(0.85);
  v.SelfChangeRate = rnd.Chance(0.4) ? 0 : rnd.Int(1, 20) / 100.0;
  v.SelfChangeDecreases = rnd.Chance(0.6);
  v.CombinationMode = static_cast<TCombination>(rnd.Int(1, 3));
  if (v.IsOnOff()) {
    v.Threshold = rnd.Chance(0.3) ? 0.5L : RandomLevel(rnd, v.AnyValue());
    v.SwitchOnBelow = rnd.Chance(0.5);
    v.EffectWhenOn = static_cast<TOnOffOutput>(rnd.Int(1, 3));
  }
}

void RandomizeRelationship(Random &rnd, TRelacionamento &r) {
  r.SameDirection = rnd.Chance(0.65);
  r.Awake = rnd.Chance(0.85);
  r.Strength = rnd.Pick({0.5, 1.0, 2.0});
}

// The same model for the same seed: variables of all four classes, about `perVariable`
// relationships each, kinds decided per target as the editing tools leave them.
void BuildRandomModel(TEditor &editor, std::uint64_t seed, int variables, int perVariable) {
  Random rnd(seed);
  for (int i = 0; i < variables; ++i) {
    TVariavel *v = nullptr;
    switch (rnd.Int(0, 3)) {
    case 0:
      v = &AddVariable<TVariableClass::Continuous>(editor, 0, 0);
      break;
    case 1:
      v = &AddVariable<TVariableClass::ContinuousAnyValue>(editor, 0, 0);
      break;
    case 2:
      v = &AddVariable<TVariableClass::OnOff>(editor, 0, 0);
      break;
    default:
      v = &AddVariable<TVariableClass::OnOffAnyValue>(editor, 0, 0);
    }
    RandomizeVariable(rnd, *v);
  }
  std::vector<int> kind(variables);
  for (int &k : kind)
    k = rnd.Int(1, 2);
  for (int attempt = 0; attempt < variables * perVariable; ++attempt) {
    const int s = rnd.Int(0, variables - 1);
    const int t = rnd.Int(0, variables - 1);
    TVariavel &source = *editor.Variables[s];
    TVariavel &target = *editor.Variables[t];
    bool exists = s == t;
    for (auto &r : editor.Relationships)
      exists = exists || (r->Source == &source && r->Target == &target);
    if (exists)
      continue;
    RandomizeRelationship(rnd, AddRelationship(editor, source, target, kind[t]));
  }
}

bool SameBits(Extended a, Extended b) {
  return std::memcmp(&a, &b, 10) == 0;
}

// The first field where the two models differ, or an empty string.
std::string FirstDifference(const TEditor &a, const TEditor &b) {
  std::ostringstream out;
  out.precision(21);
  auto field = [&](const char *what, size_t index, Extended x, Extended y) {
    if (!SameBits(x, y) && out.tellp() == 0)
      out << what << " of #" << index << ": " << x << " vs " << y;
  };
  for (size_t i = 0; i < a.Variables.size(); ++i) {
    const TVariavel &x = *a.Variables[i];
    const TVariavel &y = *b.Variables[i];
    field("Value", i, x.Value, y.Value);
    field("NextValue", i, x.NextValue, y.NextValue);
    field("PreviousValue", i, x.PreviousValue, y.PreviousValue);
    for (int s = 0; s < 5; ++s)
      field("StageValues", i * 10 + s, x.StageValues[s], y.StageValues[s]);
    field("Level", i, x.Level, y.Level);
  }
  for (size_t j = 0; j < a.Relationships.size(); ++j) {
    const TRelacionamento &x = *a.Relationships[j];
    const TRelacionamento &y = *b.Relationships[j];
    if (x.Active != y.Active && out.tellp() == 0)
      out << "Active of relationship #" << j;
    field("Effect of relationship", j, x.Effect, y.Effect);
  }
  return out.str();
}

struct HostedEditor {
  TPlainEditorHost Host;
  TEditor Editor{Host};
};

constexpr std::array<int, 3> kKernelThreads = {1, 2, 4};

// The same model on the reference tick and on the kernel pinned to each thread count.
struct Models {
  TReferenceTick ReferenceTick;
  HostedEditor Reference;
  std::array<HostedEditor, kKernelThreads.size()> Kernels;

  Models(std::uint64_t seed, int variables, int perVariable) {
    Reference.Editor.UseIntegrator(&ReferenceTick);
    BuildRandomModel(Reference.Editor, seed, variables, perVariable);
    for (size_t k = 0; k < Kernels.size(); ++k) {
      Kernels[k].Editor.PinKernelThreads(kKernelThreads[k]);
      BuildRandomModel(Kernels[k].Editor, seed, variables, perVariable);
    }
  }

  // The same edit, by position, on every model.
  template <class F> void Edit(F edit) {
    edit(Reference.Editor);
    for (HostedEditor &k : Kernels)
      edit(k.Editor);
  }
};

// Counts on-off variables that switched during the run, so the models are known to test
// thresholds being crossed.
int OnOffStates(const TEditor &e) {
  int on = 0;
  for (auto &v : e.Variables)
    if (v->IsOnOff())
      on += v->IsOn();
  return on;
}

void RunAndCompare(std::uint64_t seed, int variables, int perVariable, int ticks, int &switches) {
  Models p(seed, variables, perVariable);
  Random rnd(seed * 7919 + 1);
  p.Edit([](TEditor &e) {
    e.Run.Resume();
    e.SaveValuesBeforeAnimation();
  });
  int lastOn = OnOffStates(p.Reference.Editor);
  for (int tick = 1; tick <= ticks; ++tick) {
    const TMethod method = rnd.Pick({TMethod::RungeKutta, TMethod::Euler});
    p.Edit([&](TEditor &e) {
      e.Run.SetMethod(method);
      e.Step();
    });
    for (size_t k = 0; k < p.Kernels.size(); ++k) {
      const std::string diff = FirstDifference(p.Kernels[k].Editor, p.Reference.Editor);
      ASSERT_EQ(diff, "") << "seed " << seed << ", tick " << tick << ", " << kKernelThreads[k]
                          << " threads";
    }
    const int on = OnOffStates(p.Reference.Editor);
    switches += on != lastOn;
    lastOn = on;

    // Between ticks, what a user can do: change settings, drag a level and resume, delete
    // a relationship, change a variable's class (and resume, or not), turn its incoming
    // relationships from rates to proportions or back, turn its self-change around, put it
    // to sleep or wake it, or have its list reordered (the order it sums in); the kernel
    // notices without being told. The ticks with no edit keep the kernel's plan.
    const int v = rnd.Int(0, variables - 1);
    const auto &relationships = p.Reference.Editor.Relationships;
    const int r =
        relationships.empty() ? -1 : rnd.Int(0, static_cast<int>(relationships.size()) - 1);
    switch (rnd.Int(0, 12)) {
    case 0: {
      const std::uint64_t edit = seed + tick;
      p.Edit([&](TEditor &e) {
        Random same(edit);
        RandomizeVariable(same, *e.Variables[v]);
      });
      break;
    }
    case 1:
      if (r < 0)
        break;
      p.Edit([&](TEditor &e) {
        Random same(seed + tick);
        RandomizeRelationship(same, *e.Relationships[r]);
      });
      break;
    case 2:
      p.Edit([&](TEditor &e) {
        e.Variables[v]->Level = 0.75L;
        e.Run.Resume();
      });
      break;
    case 3:
      if (r < 0)
        break;
      p.Edit([&](TEditor &e) { e.DeleteRelationship(e.Relationships[r].get()); });
      break;
    case 4: {
      const TVariableClass c = kVariableClasses[(seed + tick) % kVariableClasses.size()].Class;
      p.Edit([&](TEditor &e) {
        e.Variables[v]->ChangeClass(c);
        e.Run.Resume();
      });
      break;
    }
    case 5:
      p.Edit([&](TEditor &e) {
        TVariavel &target = *e.Variables[v];
        target.SetIncomingKind(target.IncomingKind == TRelationshipKind::Rate
                                   ? TRelationshipKind::Proportion
                                   : TRelationshipKind::Rate);
      });
      break;
    case 6:
      p.Edit([&](TEditor &e) {
        std::vector<TRelacionamento *> &list = e.Variables[v]->Relationships;
        if (!list.empty())
          std::rotate(list.begin(), list.begin() + 1, list.end());
      });
      break;
    case 7:
      p.Edit([&](TEditor &e) {
        TVariavel &changing = *e.Variables[v];
        changing.SelfChangeDecreases = !changing.SelfChangeDecreases;
      });
      break;
    case 8: {
      const TVariableClass c = kVariableClasses[(seed + tick) % kVariableClasses.size()].Class;
      p.Edit([&](TEditor &e) { e.Variables[v]->ChangeClass(c); });
      break;
    }
    case 9:
      p.Edit([&](TEditor &e) { e.Variables[v]->Awake = !e.Variables[v]->Awake; });
      break;
    default:
      break;
    }
  }
}

TEST(KernelEquivalenceTest, SmallRandomModelsGiveTheSameBits) {
  int switches = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    RunAndCompare(seed, 3 + static_cast<int>(seed % 25), 3, 40, switches);
    if (HasFatalFailure())
      return;
  }
  EXPECT_GT(switches, 20); // on-off variables did switch in these runs
}

TEST(KernelEquivalenceTest, LargeRandomModelsGiveTheSameBits) {
  int switches = 0;
  for (std::uint64_t seed = 101; seed <= 104; ++seed) {
    SCOPED_TRACE(seed);
    RunAndCompare(seed, 400, 4, 12, switches);
    if (HasFatalFailure())
      return;
  }
}

// The kernel tries splitting a tick only from kThreadedFrom awake variables, and then gives
// each thread at least kVariablesPerThread of them; a pinned number is used as it is.
TEST(KernelThreadsTest, ThreadsByTheSizeOfTheTick) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  if (cores < 2)
    GTEST_SKIP() << "one core";
  struct Case {
    int Variables;
    int Pinned;
    int Expected;
  };
  const int from = static_cast<int>(TAnimationKernel::kThreadedFrom);
  const int each = static_cast<int>(TAnimationKernel::kVariablesPerThread);
  for (Case c : {Case{from - 1, 0, 1}, Case{from, 0, std::min(cores, from / each)}, Case{10, 2, 2},
                 Case{10, 4, 4}, Case{from, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.Variables << " variables, pinned " << c.Pinned);
    TPlainEditorHost host;
    TEditor editor(host);
    for (int i = 0; i < c.Variables; ++i)
      AddVariable(editor, 0, 0).Level = 0.5L;
    for (int i = 1; i < c.Variables; ++i)
      AddRelationship(editor, *editor.Variables[i - 1], *editor.Variables[i], 1);
    TAnimationKernel kernel;
    kernel.SetThreads(c.Pinned);
    ASSERT_TRUE(kernel.Integrate(editor.Variables, editor.Relationships, false));
    EXPECT_EQ(kernel.ThreadsUsed(), c.Expected);
    // Left to choose, the kernel times the next tick on one thread; pinned, it stays.
    ASSERT_TRUE(kernel.Integrate(editor.Variables, editor.Relationships, false));
    EXPECT_EQ(kernel.ThreadsUsed(), c.Pinned == 0 ? 1 : c.Expected);
  }
}

} // namespace
} // namespace causim::test
