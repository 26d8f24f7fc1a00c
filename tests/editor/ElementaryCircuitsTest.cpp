// Elementary circuits: the known counts of complete graphs, each circuit once starting at
// its lowest vertex along real edges, and the ordered walk giving Johnson's set in order.
#include "editor/ElementaryCircuits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace causim {
namespace {

TDigraph Complete(int n) {
  TDigraph g(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v)
    for (int w = 0; w < n; ++w)
      if (v != w)
        g[static_cast<std::size_t>(v)].push_back(w);
  return g;
}

std::vector<std::vector<int>> Collect(bool (*walk)(const TDigraph &, const TCircuitVisitor &),
                                      const TDigraph &g) {
  std::vector<std::vector<int>> all;
  walk(g, [&](const std::vector<int> &c) {
    all.push_back(c);
    return true;
  });
  return all;
}
std::vector<std::vector<int>> Johnson(const TDigraph &g) {
  return Collect(JohnsonCircuits, g);
}
std::vector<std::vector<int>> Ordered(const TDigraph &g) {
  return Collect(CircuitsInOrder, g);
}

bool HasEdge(const TDigraph &g, int v, int w) {
  const auto &next = g[static_cast<std::size_t>(v)];
  return std::find(next.begin(), next.end(), w) != next.end();
}

// Every circuit starts at its lowest vertex, repeats none, follows edges, and comes once.
void ExpectElementary(const TDigraph &g, const std::vector<std::vector<int>> &circuits) {
  std::set<std::vector<int>> seen;
  for (const auto &c : circuits) {
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.front(), *std::min_element(c.begin(), c.end()));
    EXPECT_EQ(std::set<int>(c.begin(), c.end()).size(), c.size());
    for (std::size_t i = 0; i < c.size(); ++i)
      EXPECT_TRUE(HasEdge(g, c[i], c[(i + 1) % c.size()]));
    EXPECT_TRUE(seen.insert(c).second);
  }
}

bool ShorterOrEarlier(const std::vector<int> &a, const std::vector<int> &b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

TEST(ElementaryCircuitsTest, CompleteGraphsHaveTheKnownCounts) {
  // Sum over k of C(n, k) (k - 1)!: 1, 5, 20, 84, 409.
  const std::pair<int, std::size_t> counts[] = {{2, 1}, {3, 5}, {4, 20}, {5, 84}, {6, 409}};
  for (const auto &[n, expected] : counts) {
    const TDigraph g = Complete(n);
    const auto johnson = Johnson(g);
    EXPECT_EQ(johnson.size(), expected) << n;
    ExpectElementary(g, johnson);
    EXPECT_EQ(Ordered(g).size(), expected) << n;
  }
}

TEST(ElementaryCircuitsTest, SelfLoopsAreCircuitsOfOneVertex) {
  const TDigraph g = {{0, 1}, {0}, {2}};
  auto all = Johnson(g);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<std::vector<int>>{{0}, {0, 1}, {2}}));
  EXPECT_EQ(Ordered(g), (std::vector<std::vector<int>>{{0}, {2}, {0, 1}}));
}

TEST(ElementaryCircuitsTest, NoCircuitsInAnAcyclicGraph) {
  const TDigraph g = {{1, 2}, {2}, {}};
  EXPECT_TRUE(Johnson(g).empty());
  EXPECT_TRUE(Ordered(g).empty());
}

// The ordered walk yields exactly Johnson's circuits, in order, on random graphs with
// self-loops, several components and vertices on no circuit.
TEST(ElementaryCircuitsTest, OrderedWalkMatchesJohnsonOnRandomGraphs) {
  std::mt19937 random(20);
  for (int round = 0; round < 40; ++round) {
    const int n = 1 + static_cast<int>(random() % 9);
    TDigraph g(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v)
      for (int w = 0; w < n; ++w)
        if (random() % 100 < 30)
          g[static_cast<std::size_t>(v)].push_back(w);
    auto johnson = Johnson(g);
    ExpectElementary(g, johnson);
    std::sort(johnson.begin(), johnson.end(), ShorterOrEarlier);
    EXPECT_EQ(Ordered(g), johnson) << "round " << round;
  }
}

TEST(ElementaryCircuitsTest, TheVisitorStopsTheWalk) {
  const TDigraph g = Complete(5);
  int calls = 0;
  const auto stopAtThree = [&](const std::vector<int> &) { return ++calls < 3; };
  EXPECT_FALSE(JohnsonCircuits(g, stopAtThree));
  EXPECT_EQ(calls, 3);
  calls = 0;
  EXPECT_FALSE(CircuitsInOrder(g, stopAtThree));
  EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace causim
