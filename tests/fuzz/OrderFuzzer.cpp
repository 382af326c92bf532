// The initial order typed in the balancing window ("Manuel") or read from a
// memorised line, for every section size: a line taken is a true seating of
// the section's tables, is the line the program writes for it read back, and
// its table order names each table once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "balancing/BalancingStudy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ked;
  const std::string line = fuzz::Bytes(data, size);
  for (int tables = kMinBalancingTables; tables <= kMaxBalancingTables; ++tables) {
    const auto ranks = ParseInitialOrder(line, tables);
    if (!ranks) continue;
    const std::string where = std::to_string(tables) + " tables";
    std::array<bool, kMaxBalancingTables + 1> seen{};
    for (int t = 1; t <= tables; ++t) {
      const int rank = (*ranks)[t];
      KED_FUZZ_CHECK(rank >= 1 && rank <= tables && !seen[rank], "ligne prise qui n'est pas un placement, " + where);
      seen[rank] = true;
    }
    const std::string written = InitialOrderText(*ranks, tables);
    const auto again = ParseInitialOrder(written, tables);
    KED_FUZZ_CHECK(again && *again == *ranks, "la ligne écrite ne se relit pas : " + written);
    const std::string byTable = TableOrderText(*ranks, tables);
    std::size_t pluses = 0;
    for (char c : byTable) pluses += c == '+';
    KED_FUZZ_CHECK(pluses == static_cast<std::size_t>(tables), "ordre des tables incomplet : " + byTable);
  }
  return 0;
}
