// The installed catalogue, audited proposal by proposal as a director uses it: the
// movement lines selected and extracted, the seeding file built from them, and the
// notes under them that say how the movement must be run (skip, bye stand, sit-outs,
// appendix table).
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "movements/MovementCatalogue.h"
#include "movements/SectionPlan.h"
#include "platform/FileIO.h"

namespace ked {
namespace {

const std::string kCataloguePath = std::string(KED_SOURCE_DIR) + "/install/Mouvements.txt";
constexpr const char* kNotePrefix = "  - ";

struct SectionLine {
  std::string movement;  // "Mitchell", "Mitchell appendice", "Howell entrelacés", ...
  int tables = 0;
  int rounds = 0;
};

struct Proposal {
  int sessions = 0;
  int pairs = 0;
  std::string title;
  std::vector<std::string> lines;  // what the director selects, section A first
  std::vector<SectionLine> sections;
  std::vector<std::string> notes;  // without their prefix

  std::string Selection() const {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
  }
  std::string Where() const {
    return std::to_string(sessions) + " séance(s), " + std::to_string(pairs) + " paires, " + title;
  }
};

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }
bool Contains(const std::string& s, std::string_view part) {
  return s.find(part) != std::string::npos;
}

std::optional<SectionLine> ParseSectionLine(const std::string& line) {
  static const std::regex form(
      R"(^(Mitchell|Howell)(.*) de (\d+) tables : (\d+)X\d+ \(\d+ donnes\).*$)");
  std::smatch m;
  if (!std::regex_match(line, m, form)) return std::nullopt;
  return SectionLine{m[1].str() + m[2].str(), std::stoi(m[3]), std::stoi(m[4])};
}

// Every block of the catalogue split into its proposals: a "Proposition" title, its
// movement lines, then its notes. Anything else inside a proposal is a fault.
struct Catalogue {
  std::vector<Proposal> proposals;
  std::vector<std::string> faults;
};

const Catalogue& Installed() {
  static const Catalogue catalogue = [] {
    Catalogue c;
    const auto lines = ReadCatalogueLines(kCataloguePath);
    if (!lines) {
      c.faults.push_back("catalogue unreadable");
      return c;
    }
    for (int sessions = 1; sessions <= 3; ++sessions) {
      for (int pairs = 5; pairs <= 72; ++pairs) {
        const auto block = CatalogueEntry(*lines, sessions, pairs);
        const std::string where = std::to_string(sessions) + ";" + std::to_string(pairs);
        if (!block) {
          c.faults.push_back(where + ": no block");
          continue;
        }
        Proposal* current = nullptr;
        for (const std::string& line : *block) {
          if (StartsWith(line, "Proposition ")) {
            c.proposals.push_back({sessions, pairs, line, {}, {}, {}});
            current = &c.proposals.back();
          } else if (StartsWith(line, "Mitchell") || StartsWith(line, "Howell")) {
            const auto section = ParseSectionLine(line);
            if (!current || !current->notes.empty() || !section) {
              c.faults.push_back(where + ": stray movement line: " + line);
            } else {
              current->lines.push_back(line);
              current->sections.push_back(*section);
            }
          } else if (StartsWith(line, kNotePrefix)) {
            if (!current || current->lines.empty()) {
              c.faults.push_back(where + ": note outside a proposal: " + line);
            } else {
              current->notes.push_back(line.substr(std::string(kNotePrefix).size()));
            }
          } else if (line.empty()) {
            current = nullptr;
          } else if (current) {
            c.faults.push_back(where + ": unexpected line in a proposal: " + line);
          }
        }
      }
    }
    return c;
  }();
  return catalogue;
}

TEST(CatalogueAudit, FileStaysWindows1252WithCrLfLines) {
  const auto bytes = ReadFileBytes(kCataloguePath);
  ASSERT_TRUE(bytes);
  for (size_t i = 0; i < bytes->size(); ++i) {
    if ((*bytes)[i] == '\n') {
      ASSERT_TRUE(i > 0 && (*bytes)[i - 1] == '\r') << "bare LF at " << i;
    }
    if ((*bytes)[i] == '\r') {
      ASSERT_TRUE(i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') << "bare CR at " << i;
    }
  }
  EXPECT_TRUE(bytes->size() >= 2 && bytes->substr(bytes->size() - 2) == "\r\n");
  // "é" as one Windows-1252 byte, never as UTF-8; no byte that Windows-1252 leaves undefined.
  EXPECT_TRUE(Contains(*bytes, "\xE9"));
  EXPECT_FALSE(Contains(*bytes, "\xC3\xA9"));
  for (char undefined : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
    EXPECT_FALSE(Contains(*bytes, std::string(1, undefined)));
}

TEST(CatalogueAudit, EveryBlockIsMadeOfProposals) {
  const Catalogue& c = Installed();
  EXPECT_EQ(c.faults, std::vector<std::string>{});
  std::set<std::pair<int, int>> withProposal;
  for (const Proposal& p : c.proposals) {
    EXPECT_GE(p.lines.size(), 1u) << p.Where();
    EXPECT_LE(p.lines.size(), 4u) << p.Where();
    withProposal.insert({p.sessions, p.pairs});
  }
  EXPECT_EQ(withProposal.size(), 3u * 68u);
}

// The inventory behind the audit, so that the checks below cannot pass on an empty
// or misread catalogue: Mitchell sections with one table fewer than rounds (a missing
// table: sit-outs), even Mitchell sections playing all their rounds (skip or bye
// stand), and the appendix proposals.
TEST(CatalogueAudit, InventoryOfMovementsThatNeedAdvice) {
  int proposals = 0, missingTable = 0, evenInSeveralSections = 0, evenAlone = 0, appendix = 0;
  for (const Proposal& p : Installed().proposals) {
    ++proposals;
    if (p.sections[0].movement == "Mitchell appendice") ++appendix;
    for (const SectionLine& s : p.sections) {
      if (s.movement != "Mitchell") continue;
      if (s.tables == s.rounds - 1) ++missingTable;
      if (s.tables == s.rounds && s.tables % 2 == 0)
        ++(p.sections.size() > 1 ? evenInSeveralSections : evenAlone);
    }
  }
  EXPECT_EQ(proposals, 300);
  EXPECT_EQ(missingTable, 114);
  EXPECT_EQ(evenInSeveralSections, 162);
  EXPECT_EQ(evenAlone, 18);
  EXPECT_EQ(appendix, 12);
}

SectionPlan Extracted(const Proposal& p, Extraction* extraction = nullptr) {
  SectionPlan plan;
  plan.SetPairs(p.pairs);
  const Extraction e = ExtractSelection(p.Selection());
  plan.Apply(e.settings);
  if (extraction) *extraction = e;
  return plan;
}

TEST(CatalogueAudit, EveryProposalExtractsToTheTablesOfTheEvent) {
  const Section order[] = {Section::A, Section::B, Section::C, Section::D};
  for (const Proposal& p : Installed().proposals) {
    SCOPED_TRACE(p.Where());
    Extraction e;
    const SectionPlan plan = Extracted(p, &e);
    ASSERT_FALSE(e.error) << *e.error;
    ASSERT_EQ(plan.SectionCount().value, static_cast<int>(p.lines.size()));
    int sum = 0;
    for (size_t i = 0; i < p.sections.size(); ++i) {
      // Section A takes what the others leave: it must be what its own line says.
      EXPECT_EQ(plan.TablesOf(order[i]).value, p.sections[i].tables) << p.lines[i];
      EXPECT_EQ(p.sections[i].rounds, p.sections[0].rounds)
          << "every section plays the same rounds";
      sum += plan.TablesOf(order[i]).value;
    }
    EXPECT_EQ(sum, EventTables(p.pairs));
    EXPECT_EQ(plan.Rounds().value, p.sections[0].rounds);
    // Sections B and C are Mitchells, as the window allows.
    for (size_t i = 1; i < p.sections.size(); ++i) EXPECT_EQ(p.sections[i].movement, "Mitchell");
    if (p.sections.size() > 1) {
      EXPECT_EQ(plan.KindB(), 0);
      if (p.sections.size() > 2) {
        EXPECT_EQ(plan.KindC(), 0);
      }
    }
  }
}

// The seeding file seats every pair number 1 to 2 × tables exactly once (in an odd
// field the highest number is the missing pair). The one exception, which the
// appendix proposals state in their notes: the file of a "Mitchell appendice" of n
// tables covers the n - 1 tables of its Mitchell only, numbers 1 to 2n - 2; numbers
// 2n - 1 and 2n, the pairs of the appendix table n, are absent and seated by hand
// (with an odd field, 2n - 1 is a real pair and 2n the missing one).
TEST(CatalogueAudit, EverySeedingFileSeatsEachPairOnce) {
  for (const Proposal& p : Installed().proposals) {
    SCOPED_TRACE(p.Where());
    const SeedingFileResult file = BuildSeedingFile(Extracted(p).ToSetting());
    ASSERT_TRUE(file.HasFile()) << file.message;
    EXPECT_TRUE(file.coherent);

    const bool appendix = p.sections[0].movement == "Mitchell appendice";
    std::map<int, int> seats;
    std::map<int, std::set<int>> tablesOfSection;
    for (const std::string& line : file.lines) {
      std::istringstream in(line);
      int section = 0, table = 0, first = 0, second = 0;
      ASSERT_TRUE(in >> section >> table >> first >> second) << line;
      EXPECT_TRUE(tablesOfSection[section].insert(table).second) << "table written twice: " << line;
      ++seats[first];
      ++seats[second];
    }
    ASSERT_EQ(tablesOfSection.size(), p.sections.size());
    for (size_t i = 0; i < p.sections.size(); ++i) {
      const int written = p.sections[i].tables - (appendix ? 1 : 0);
      const auto& tables = tablesOfSection[static_cast<int>(i) + 1];
      EXPECT_EQ(static_cast<int>(tables.size()), written) << "section " << i + 1;
      EXPECT_EQ(*tables.begin(), 1);
      EXPECT_EQ(*tables.rbegin(), written);
    }
    const int numbers = 2 * EventTables(p.pairs);
    const int seeded = appendix ? numbers - 2 : numbers;
    for (int n = 1; n <= seeded; ++n) EXPECT_EQ(seats[n], 1) << "pair " << n;
    EXPECT_EQ(seats.size(), static_cast<size_t>(seeded)) << "a number outside 1 to " << seeded;
  }
}

// The sections a note speaks of: "section B", "sections A, B et C"; a note of a
// one-section proposal names none and speaks of its only section.
std::set<char> SectionsNamed(const std::string& note, size_t sectionCount) {
  if (sectionCount == 1) return {'A'};
  static const std::regex named(R"(sections? ([A-D](?:(?:, | et )[A-D])*))");
  std::smatch m;
  if (!std::regex_search(note, m, named)) return {};
  std::set<char> letters;
  for (char c : m[1].str())
    if (c >= 'A' && c <= 'D') letters.insert(c);
  return letters;
}

std::vector<std::string> NotesOn(const Proposal& p, char section, std::string_view keyword) {
  std::vector<std::string> found;
  for (const std::string& note : p.notes)
    if (StartsWith(note, keyword) && SectionsNamed(note, p.sections.size()).count(section))
      found.push_back(note);
  return found;
}

bool AnyContains(const std::vector<std::string>& notes, const std::string& part) {
  for (const auto& n : notes)
    if (Contains(n, part)) return true;
  return false;
}

std::string Ordinal(int n) { return n == 1 ? "1er" : std::to_string(n) + "e"; }

// What a director must be told, section by section, and nothing said where nothing is needed.
TEST(CatalogueAudit, NotesTellHowEachMovementIsRun) {
  for (const Proposal& p : Installed().proposals) {
    SCOPED_TRACE(p.Where());
    const bool oddField = p.pairs % 2 == 1;
    std::set<char> advised;
    for (size_t i = 0; i < p.sections.size(); ++i) {
      const SectionLine& s = p.sections[i];
      const char letter = static_cast<char>('A' + i);
      SCOPED_TRACE(p.lines[i]);
      const int half = s.rounds / 2;
      const std::string between =
          "entre les tables " + std::to_string(half) + " et " + std::to_string(half + 1);

      if (s.movement == "Mitchell" && s.tables == s.rounds && s.tables % 2 == 0) {
        advised.insert(letter);
        if (i == 0 && oddField) {
          // The missing pair sits at table 1 of section A: a skip would make one East-West
          // pair sit out twice, so the tables share their boards around a bye stand instead.
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Guéridon"), between));
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Guéridon"),
                                  "les tables 1 et " + std::to_string(s.tables) + " partagent"));
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Relais"), "paire fictive est à la table 1"));
          // ... where the seeding file does put it: the highest number, first line of table 1.
          const SeedingFileResult file = BuildSeedingFile(Extracted(p).ToSetting());
          ASSERT_FALSE(file.lines.empty()) << file.message;
          EXPECT_TRUE(
              StartsWith(file.lines[0], "1\t1\t" + std::to_string(2 * EventTables(p.pairs)) + "\t"))
              << file.lines[0];
          EXPECT_FALSE(NotesOn(p, letter, "Pas de saut").empty());
          EXPECT_TRUE(NotesOn(p, letter, "Saut de table").empty());
          EXPECT_FALSE(Contains(p.title, "avec saut"));
        } else {
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Saut de table"),
                                  "sautent une table après le " + Ordinal(half) + " tour"));
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Dernier tour"), "adversaires du 1er tour"));
        }
      } else if (s.movement == "Mitchell" && s.tables == s.rounds - 1) {
        advised.insert(letter);
        const auto relay = NotesOn(p, letter, "Relais");
        EXPECT_TRUE(AnyContains(relay, "la table " + std::to_string(s.rounds) + " manque"));
        EXPECT_TRUE(AnyContains(relay, "dès le 2e tour"));
        EXPECT_TRUE(AnyContains(relay, "Nord-Sud sont au relais"));
        if (s.rounds % 2 == 0) {  // an even number of positions: the bye stand in the middle
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Guéridon"), between));
        } else {  // the missing table's boards wait on the bye stand
          EXPECT_TRUE(AnyContains(relay, "ses étuis attendent sur un guéridon"));
        }
        EXPECT_TRUE(NotesOn(p, letter, "Saut de table").empty());
      } else if (s.movement == "Mitchell appendice") {
        advised.insert(letter);
        const int n = s.tables;
        EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Appendice"),
                                "Mitchell de " + std::to_string(n - 1) + " tables et une table " +
                                    std::to_string(n) + " qui partage les étuis de la table 1"));
        const std::string last = std::to_string(2 * n - 1);
        if (oddField) {
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Paire de l'appendice"),
                                  "la paire " + last +
                                      ", hors du fichier d'équilibrage, se place "
                                      "à la main face à la paire fictive"));
        } else {
          EXPECT_TRUE(AnyContains(NotesOn(p, letter, "Paires de l'appendice"),
                                  last + " et " + std::to_string(2 * n) +
                                      ", hors du fichier d'équilibrage ; les placer à la main"));
        }
      }
    }
    for (const std::string& note : p.notes) {
      const std::set<char> named = SectionsNamed(note, p.sections.size());
      EXPECT_FALSE(named.empty()) << note;
      for (char letter : named) EXPECT_TRUE(advised.count(letter)) << "needless note: " << note;
    }
    if (Contains(p.title, "avec saut")) {
      EXPECT_FALSE(NotesOn(p, 'A', "Saut de table").empty());
    }
  }
}

// A selection that runs past the movement lines into a note, or a note selected on its
// own, is refused with the extraction's error: a note never sets a movement silently.
TEST(CatalogueAudit, ASelectedNoteIsRefused) {
  std::set<std::string> checked;
  for (const Proposal& p : Installed().proposals) {
    for (const std::string& note : p.notes) {
      const std::string line = kNotePrefix + note;
      if (!checked.insert(line).second) continue;
      EXPECT_TRUE(ExtractSelection(line).error) << line;
      if (p.lines.size() < 4) {
        const Extraction e = ExtractSelection(p.Selection() + line);
        EXPECT_TRUE(e.error) << p.Where() << " then " << line;
      }
    }
  }
  EXPECT_GT(checked.size(), 50u);
}

}  // namespace
}  // namespace ked
