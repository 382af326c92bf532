#pragma once
// The studies the balancing benchmarks run: the hard shapes met so far, named
// by the ked-cli arguments that give them, and a seeded random set of every
// size a director meets. Each starts from the serpentine, as the window does.
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "balancing/BalancingStudy.h"

namespace ked::bench {

struct BenchStudy {
  std::string arguments;  // "--tables 13 --sessions 3 --s 2,7,11 ..."
  BalancingStudy study;
};

// rows[s]: the positions not played in session s + 1.
inline BenchStudy MakeStudy(int tables, const std::vector<std::vector<int>>& rows) {
  BenchStudy bench;
  BalancingStudy& study = bench.study;
  study.tableCount = tables;
  study.sessionCount = static_cast<int>(rows.size());
  std::ostringstream arguments;
  arguments << "--tables " << tables << " --sessions " << rows.size();
  const char* flags[] = {"--s", "--ss", "--sss"};
  for (size_t s = 0; s < rows.size(); ++s) {
    arguments << ' ' << flags[s] << ' ';
    for (size_t i = 0; i < rows[s].size(); ++i) {
      arguments << (i ? "," : "") << rows[s][i];
      study.SetFlag(static_cast<int>(s) + 1, rows[s][i], true);
    }
  }
  bench.arguments = arguments.str();
  study.SetRanks(SerpentineOrder(tables));
  ScoreStudy(study);
  return bench;
}

// Several flags spread over the section, in one or three sessions: the shapes
// whose sums are known only late in the walk.
inline std::vector<BenchStudy> NamedHardStudies() {
  std::vector<BenchStudy> studies = {
      MakeStudy(13, {{2, 7, 11}, {4, 9}, {13}}),
      MakeStudy(13, {{2, 4, 6, 8, 10, 12, 13}}),  // every other position
      MakeStudy(14, {{4, 8, 11}}),
      MakeStudy(16, {{5}, {2, 3}, {7, 16}}),
      MakeStudy(16, {{12}, {2, 7, 15}}),
      MakeStudy(17, {{2, 9}, {5, 13, 16}, {7}}),
      MakeStudy(17, {{4, 8, 11}}),
  };
  return studies;
}

// Sizes 10 to 17, one to three sessions, one to three positions not played in
// each (drawn without repeat): study `index` of a size is always the same.
inline BenchStudy RandomStudy(int tables, int index) {
  std::mt19937 random(static_cast<uint32_t>(1000 * tables + index));
  const int sessions = 1 + static_cast<int>(random() % 3);
  std::vector<std::vector<int>> rows(sessions);
  for (auto& row : rows) {
    const int flags = 1 + static_cast<int>(random() % 3);
    while (static_cast<int>(row.size()) < flags) {
      const int position = 1 + static_cast<int>(random() % tables);
      bool known = false;
      for (int p : row) known = known || p == position;
      if (!known) row.push_back(position);
    }
    std::sort(row.begin(), row.end());
  }
  return MakeStudy(tables, rows);
}

}  // namespace ked::bench
