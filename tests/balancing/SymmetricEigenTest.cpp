#include "balancing/SymmetricEigen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace ked {
namespace {

TEST(SymmetricEigenTest, KnownMatrices) {
  struct Case {
    std::vector<double> matrix;
    int n;
    std::vector<double> values;
  };
  const Case cases[] = {
      {{5}, 1, {5}},
      {{2, 1, 1, 2}, 2, {1, 3}},
      {{4, 0, 0, 0, -3, 0, 0, 0, 7}, 3, {-3, 4, 7}},
      // The round path of 4 tables: 2 - 2 cos(2 pi k / 4).
      {{2, -1, 0, -1, -1, 2, -1, 0, 0, -1, 2, -1, -1, 0, -1, 2}, 4, {0, 2, 2, 4}},
  };
  for (const Case& c : cases)
    for (const EigenPairs& eigen : {SymmetricEigen(c.matrix, c.n), SymmetricEigenByRotations(c.matrix, c.n)}) {
      ASSERT_EQ(eigen.values.size(), c.values.size());
      for (size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(eigen.values[i], c.values[i], 1e-12);
    }
}

// A v = lambda v for every pair, the vectors orthonormal, the values
// increasing, on random symmetric matrices of every size the search meets;
// both ways find the same values.
TEST(SymmetricEigenTest, PairsSatisfyTheirEquationAndVectorsAreOrthonormal) {
  std::mt19937 random(8);
  std::normal_distribution<double> normal;
  for (int round = 0; round < 60; ++round) {
    const int n = 1 + round % 17;
    std::vector<double> a(n * n);
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j) a[i * n + j] = a[j * n + i] = std::round(normal(random) * 50);
    // Repeated eigenvalues too: every third matrix is a circulant one.
    if (round % 3 == 0)
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i * n + j] = std::abs(i - j) == 1 || std::abs(i - j) == n - 1 ? 3 : 0;
    const EigenPairs eigen = SymmetricEigen(a, n);
    const EigenPairs rotated = SymmetricEigenByRotations(a, n);
    for (int p = 0; p < n; ++p) ASSERT_NEAR(eigen.values[p], rotated.values[p], 1e-9);
    for (const EigenPairs* way : {&eigen, &rotated}) {
      ASSERT_TRUE(std::is_sorted(way->values.begin(), way->values.end()));
      for (int p = 0; p < n; ++p) {
        const double* v = way->vectors.data() + p * n;
        for (int i = 0; i < n; ++i) {
          double av = 0;
          for (int j = 0; j < n; ++j) av += a[i * n + j] * v[j];
          ASSERT_NEAR(av, way->values[p] * v[i], 1e-9) << "n " << n << " pair " << p;
        }
        for (int q = 0; q < n; ++q) {
          double dot = 0;
          for (int i = 0; i < n; ++i) dot += v[i] * way->vectors[q * n + i];
          ASSERT_NEAR(dot, p == q ? 1 : 0, 1e-12);
        }
      }
    }
  }
}

}  // namespace
}  // namespace ked
