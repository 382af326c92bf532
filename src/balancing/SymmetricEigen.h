#pragma once
// The eigenvalues and eigenvectors of a small symmetric matrix: the search
// bounds how unevenly the free ranks can spread over the sums with them.
#include <vector>

namespace ked {

struct EigenPairs {
  std::vector<double> values;   // increasing
  std::vector<double> vectors;  // row i: the unit eigenvector of values[i]
};

// `a` holds the n x n matrix row by row; it must be symmetric. Householder
// reduction and QL, about f^3 operations; rotations if QL does not settle.
EigenPairs SymmetricEigen(std::vector<double> a, int n);
// Jacobi rotations: several times slower, sure to converge.
EigenPairs SymmetricEigenByRotations(std::vector<double> a, int n);

}  // namespace ked
