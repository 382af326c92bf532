#pragma once
// What the pool window shows, prints and writes, without the window: the pool on
// screen with its two orders of rounds, its caption, and the folder of the last
// imported list. Only a whole team list replaces the pool: a cancelled dialog
// changes nothing, and a file that is no team list (empty, foreign, cut short,
// unreadable) keeps the pool on screen and is told in French, with the file and
// the line. The window reads its controls into it, calls it, and shows what it holds.
#include <array>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/ProgramFiles.h"
#include "pool/Utildec.h"

namespace ked {

class PoolSession {
 public:
  // The window becomes active: the folder is read back from "poules.ini".
  void Activate(const ProgramFiles& files);
  // "Chargement des données Importées d'Internet": asks for a team list in the
  // remembered folder. The folder of a chosen file is remembered, and written at
  // once, whatever the file holds. A team list becomes the pool, sorted and
  // numbered, with its serpentine order; its optimised order is searched apart
  // (TakeOptimised). True when a new pool was loaded.
  bool Import(Platform& platform, const ProgramFiles& files);
  // The window closes: the folder goes to "poules.ini"; a failure is told.
  void Close(Platform& platform, const ProgramFiles& files) const;
  // The optimised order searched for `searched`: taken only while that pool is
  // still the one shown.
  void TakeOptimised(const Pool& searched, const RoundTable& order);

  const Pool& CurrentPool() const { return pool_; }
  const RoundTable& Serpentine() const { return serpentine_; }
  const RoundTable& Optimised() const { return optimised_; }
  const RoundTable& Order(bool serpentine) const { return serpentine ? serpentine_ : optimised_; }
  // A team list has been loaded (and no failure since takes it away).
  bool PoolLoaded() const { return loaded_; }
  const std::string& ImportDirectory() const { return importDirectory_; }

  // "Util_Ked Gestion de Poules -> " + the title; "... -> Vide" before any pool,
  // once the window has been active.
  std::string Caption() const;
  // The team grid's rows 1..count, the round tabs, and the rows 1..count div 2
  // of one round (from 1) of either order.
  std::vector<std::array<std::string, 6>> TeamRows() const;
  std::vector<std::string> Tabs() const;
  std::vector<std::array<std::string, 5>> RoundRows(bool serpentine, int round) const;

 private:
  void SaveImportDirectory(Platform& platform, const ProgramFiles& files) const;

  Pool pool_;
  RoundTable serpentine_;
  RoundTable optimised_;
  std::string importDirectory_;
  bool loaded_ = false;
  bool activated_ = false;
};

}  // namespace ked
