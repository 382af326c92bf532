/*
 * Turns the table order text of a score into the numbered seeding grid and its file lines, and
 * proposes a save location for that file. TableOrder checks the text, BalancingSeedingGrid numbers
 * the cells column by column in a snake pattern, and BalancingSeedingLines hands the resulting
 * grid or the refusal message on.
 */
#include "balancing/BalancingSeeding.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/RuntimeConvert.h"

namespace ked {

namespace {
// The table numbers of "1+4+7+...+"; what follows the last "+" is not read.
std::optional<std::vector<int>> TableOrder(const std::string& text) {
  std::vector<int> tables;
  size_t start = 0;
  // Each piece before a '+' must read as a table number from 1 to 34; text without any '+' gives
  // an empty order, which is accepted.
  for (size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', start)) {
    const auto table = StrToInt(text.substr(start, plus - start));
    if (!table || *table < 1 || *table > kBalancingSeedingTables) return std::nullopt;
    tables.push_back(*table);
    start = plus + 1;
  }
  return tables;
}
}  // namespace

std::variant<SeedingGrid, std::string> BalancingSeedingGrid(const std::string& tableOrderText,
                                                            const BalancingSections& sections) {
  const auto order = TableOrder(tableOrderText);
  if (!order) return std::string(kBadTableOrderMessage);
  if (sections.incomplete && sections.tablesA < 1) return std::string(kNoIncompleteTableMessage);

  SeedingGrid grid(kBalancingSeedingSections, kBalancingSeedingTables);
  grid.SetSectionTables(1, sections.tablesA);
  grid.SetSectionTables(2, sections.tablesB);
  grid.SetSectionTables(3, sections.tablesC);
  // The last table of section A gets a fixed number of twice the total table count; the numbering
  // below only fills cells still kWaiting, so it skips that cell.
  if (sections.incomplete)
    grid.Set(1, sections.tablesA,
             static_cast<std::uint16_t>(2 * (sections.tablesA + sections.tablesB + sections.tablesC)));

  std::vector<int> columns = *order;
  // Every column 1..34 follows the given order, so columns that order leaves out are still
  // numbered; a column already numbered has no waiting cell left and is passed over.
  for (int k = 1; k <= kBalancingSeedingTables; ++k) columns.push_back(k);
  std::uint16_t counter = 1;
  bool downward = true;
  for (int column : columns) {
    bool numbered = false;
    for (int i = 0; i < grid.Rows(); ++i) {
      const int row = downward ? 1 + i : grid.Rows() - i;
      if (grid.At(row, column) != SeedingGrid::kWaiting) continue;
      grid.Set(row, column, counter++);
      numbered = true;
    }
    // The direction flips only after a column that received a number, so skipped columns do not
    // break the snake pattern.
    if (numbered) downward = !downward;
  }
  return grid;
}

std::variant<std::vector<std::string>, std::string> BalancingSeedingLines(
    const std::string& tableOrderText, const BalancingSections& sections) {
  auto grid = BalancingSeedingGrid(tableOrderText, sections);
  if (auto* message = std::get_if<std::string>(&grid)) return *message;
  return SeedingGridToLines(std::get<SeedingGrid>(grid));
}

std::string BalancingSeedingProposal(const std::string& documentsFolder,
                                     const std::string& programFolder) {
  const auto isFolder = [](const std::string& path) {
    std::error_code error;
    // Empty paths count as no folder, and a filesystem error also counts as no folder.
    return !path.empty() && std::filesystem::is_directory(PathFromUtf8(path), error);
  };
  const std::string magic = DefaultSeedingFilePath(documentsFolder);
  // The folder is everything before the last '/' or '\\' of the default path.
  const std::string magicFolder = magic.substr(0, magic.find_last_of("/\\"));
  if (isFolder(documentsFolder) && isFolder(magicFolder)) return magic;
  const std::string name = magic.substr(magic.find_last_of("/\\") + 1);
  return JoinPath(isFolder(documentsFolder) ? documentsFolder : programFolder, name);
}

}  // namespace ked
