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

// Every circuit from each start in turn, by a depth-first walk over the vertices above the
// start in ascending order, without Johnson's blocking: the circuits and order it must give.
std::vector<std::vector<int>> PlainWalk(const TDigraph &g) {
  std::vector<std::vector<int>> all;
  std::vector<int> path;
  std::vector<char> onPath(g.size(), 0);
  const auto walk = [&](const auto &self, int s, int v) -> void {
    for (int w : g[static_cast<std::size_t>(v)]) {
      if (w == s) {
        all.push_back(path);
      } else if (w > s && !onPath[static_cast<std::size_t>(w)]) {
        onPath[static_cast<std::size_t>(w)] = 1;
        path.push_back(w);
        self(self, s, w);
        path.pop_back();
        onPath[static_cast<std::size_t>(w)] = 0;
      }
    }
  };
  for (int s = 0; s < static_cast<int>(g.size()); ++s) {
    path = {s};
    walk(walk, s, s);
  }
  return all;
}

// Johnson's walk gives the plain walk's circuits in the plain walk's order, on sparse random
// graphs of several components whose lowest vertices interleave, with self-loops and
// vertices on no circuit.
TEST(ElementaryCircuitsTest, JohnsonGivesThePlainWalksCircuitsInItsOrder) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const int n = 1 + static_cast<int>(random() % 16);
    const int groups = 1 + static_cast<int>(random() % 4);
    const unsigned percent = 8 + random() % 17;
    TDigraph g(static_cast<std::size_t>(n));
    for (int v = 0; v < n; ++v)
      for (int w = 0; w < n; ++w)
        if ((v % groups == w % groups || random() % 10 == 0) && random() % 100 < percent)
          g[static_cast<std::size_t>(v)].push_back(w);
    EXPECT_EQ(Johnson(g), PlainWalk(g)) << "round " << round;
  }
}

// Large shapes whose circuits are known: one ring through every vertex, and rings of two
// side by side, each ring's circuit once, from its lowest vertex.
TEST(ElementaryCircuitsTest, LargeRingsGiveTheirCircuits) {
  const int n = 20000;
  TDigraph ring(n);
  for (int v = 0; v < n; ++v)
    ring[static_cast<std::size_t>(v)] = {(v + 1) % n};
  const auto one = Johnson(ring);
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(one[0].size(), static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v)
    ASSERT_EQ(one[0][static_cast<std::size_t>(v)], v);

  // Pairs 2k and 2k+1, plus an edge onward from each pair that closes no circuit.
  TDigraph pairs(n);
  for (int v = 0; v < n; v += 2) {
    pairs[static_cast<std::size_t>(v)] = {v + 1};
    pairs[static_cast<std::size_t>(v + 1)] = {v};
    if (v + 2 < n)
      pairs[static_cast<std::size_t>(v + 1)].push_back(v + 2);
  }
  const auto many = Johnson(pairs);
  ASSERT_EQ(many.size(), static_cast<std::size_t>(n / 2));
  for (std::size_t k = 0; k < many.size(); ++k)
    ASSERT_EQ(many[k], (std::vector<int>{static_cast<int>(2 * k), static_cast<int>(2 * k + 1)}));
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
