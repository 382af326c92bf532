// The movements window's session without the window: the event, the
// catalogue's text for it, the plan and the seeding file it writes.
#include "movements/MovementsSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "movements/MovementCatalogue.h"
#include "movements/SeedingGrid.h"
#include "platform/FileIO.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

const char* kCatalogue =
    "Notes\r\n**2;26;\r\nun\r\ndeux\r\n**2;28;\r\nquatre\r\n**1;16;\r\n"
    "Howell entrelac\xE9s de 8 tables : 7X4\r\n";

class MovementsSessionTest : public ::testing::Test {
 protected:
  MovementsSession& Create(bool catalogue = true) {
    if (catalogue) EXPECT_TRUE(WriteFileBytes(folder.File(kCatalogueFileName), kCatalogue));
    session.emplace(platform, folder.Folder());
    return *session;
  }
  size_t Boxes() const { return platform.Count("MessageBox") + platform.Count("ShowMessage"); }

  test::TempDir folder;
  test::FakePlatform platform;
  std::optional<MovementsSession> session;
};

TEST_F(MovementsSessionTest, CreatedWithTheDefaultPlanAndWhatToChoose) {
  for (const bool catalogue : {true, false}) {
    SCOPED_TRACE(catalogue ? "with the catalogue" : "without it");
    std::filesystem::remove(folder.File(kCatalogueFileName));
    MovementsSession& s = Create(catalogue);
    EXPECT_EQ(s.EventOpen(), catalogue);
    EXPECT_EQ(s.Memo(), CreationText());
    EXPECT_EQ(s.Sessions().value, 2);
    EXPECT_EQ(s.Plan().Pairs(), 26);
    EXPECT_EQ(s.Plan().TablesOf(Section::A).value, 13);
    EXPECT_EQ(s.Plan().SectionCount().value, 1);
    // Without the catalogue, the event's counts leave the memo alone.
    const int revision = s.MemoRevision();
    s.SetPairs(28);
    EXPECT_EQ(s.MemoRevision() != revision, catalogue);
  }
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(MovementsSessionTest, TheEventShowsItsCatalogueBlock) {
  MovementsSession& s = Create();
  const struct {
    const char* what;
    std::function<void(MovementsSession&)> act;
    std::vector<std::string> memo;
  } cases[] = {
      {"28 pairs", [](MovementsSession& m) { m.SetPairs(28); }, {"quatre"}},
      {"26 pairs", [](MovementsSession& m) { m.SetPairs(26); }, {"un", "deux"}},
      {"3 sessions", [](MovementsSession& m) { m.SetSessions(3); }, NoEntryText()},
      {"1 session, 16 pairs",
       [](MovementsSession& m) {
         m.SetSessions(1);
         m.SetPairs(16);
       },
       {"Howell entrelacés de 8 tables : 7X4"}},
      {"past the sessions field", [](MovementsSession& m) { m.SetSessions(9); }, NoEntryText()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(s);
    EXPECT_EQ(s.Memo(), c.memo);
  }
  EXPECT_EQ(s.Sessions().value, 3);
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(MovementsSessionTest, ACatalogueNoLongerReadKeepsTheMemoAndSaysSo) {
  MovementsSession& s = Create();
  s.SetPairs(28);
  const int revision = s.MemoRevision();
  std::filesystem::remove(folder.File(kCatalogueFileName));
  s.SetPairs(26);
  EXPECT_EQ(s.Memo(), std::vector<std::string>{"quatre"});
  EXPECT_EQ(s.MemoRevision(), revision);
  EXPECT_EQ(s.Plan().Pairs(), 26);
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Error);
  EXPECT_EQ(boxes[0].text, "Impossible d'ouvrir le fichier " + folder.File(kCatalogueFileName));
}

TEST_F(MovementsSessionTest, CountsFollowTheSectionRules) {
  MovementsSession& s = Create();
  s.SetSectionCount(3);
  s.SetTables(Section::B, 4);
  s.SetTables(Section::C, 3);
  EXPECT_EQ(s.Plan().TablesOf(Section::A).value, 6);
  s.SetKind(Section::A, 4);
  s.SetKind(Section::B, 1);
  s.SetKind(Section::C, -1);
  s.SetKind(Section::D, 1);  // no kind of its own
  EXPECT_EQ(s.Plan().KindA(), 4);
  EXPECT_EQ(s.Plan().KindB(), 1);
  EXPECT_EQ(s.Plan().KindC(), -1);
  // Another number of sessions: one section again, every table to A.
  s.SetSessions(1);
  EXPECT_EQ(s.Plan().SectionCount().value, 1);
  EXPECT_EQ(s.Plan().TablesOf(Section::B).value, 0);
  EXPECT_EQ(s.Plan().TablesOf(Section::A).value, 13);
  s.SetRounds(12);
  EXPECT_EQ(s.Plan().Rounds().value, 12);
  // Other pairs: their tables to A.
  s.SetPairs(31);
  EXPECT_EQ(s.Plan().TablesOf(Section::A).value, 16);
}

TEST_F(MovementsSessionTest, AnExtractionSetsThePlanOrSaysWhy) {
  const struct {
    const char* selected;
    std::vector<int> plan;  // sections, kind A, tables A, B, rounds; empty: unchanged
    const char* box;        // the kind of box shown, if any
  } cases[] = {
      {"Howell de 12 tables : 12X2\r\nMitchell de 6 tables : 7X4", {2, 4, 7, 6, 12}, nullptr},
      // A relay is one table more; the rounds' rule then gives A every table.
      {"Mitchell de 9, relais : 10X3", {1, 0, 13, 0, 10}, nullptr},
      {"Proposition 1", {}, "information"},
      // The rounds do not read: the kind and the tables set before them stand.
      {"Howell de 7 tables : X2", {1, 4, 7, 0, 9}, "error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    platform.Clear();
    MovementsSession& s = Create();
    const std::vector<int> before = {s.Plan().SectionCount().value, s.Plan().KindA(),
                                     s.Plan().TablesOf(Section::A).value,
                                     s.Plan().TablesOf(Section::B).value, s.Plan().Rounds().value};
    s.Extract(c.selected);
    const std::vector<int> after = {s.Plan().SectionCount().value, s.Plan().KindA(),
                                    s.Plan().TablesOf(Section::A).value,
                                    s.Plan().TablesOf(Section::B).value, s.Plan().Rounds().value};
    EXPECT_EQ(after, c.plan.empty() ? before : c.plan);
    const auto boxes = platform.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
    if (c.box)
      EXPECT_EQ(boxes[0].kind, std::string(c.box) == "error" ? MessageKind::Error : MessageKind::Information);
  }
}

TEST_F(MovementsSessionTest, TheSeedingFileIsThePlansWhereConfirmed) {
  MovementsSession& s = Create();
  s.SetRounds(13);
  ASSERT_TRUE(s.SeedingFile().HasFile());
  const std::string target = folder.File("Equilibrage_MCF.txt");

  platform.fileAnswers = {""};  // cancelled
  EXPECT_FALSE(s.WriteSeedingFile());
  EXPECT_FALSE(FileExists(target));

  platform.fileAnswers = {target};
  EXPECT_EQ(s.WriteSeedingFile(), target);
  EXPECT_EQ(ReadFileBytes(target), SeedingFileBytes(BuildSeedingFile(s.Plan().ToSetting()).lines));
  EXPECT_EQ(Boxes(), 0u);

  // A plan without a file says why and asks for no file.
  s.SetRounds(12);
  platform.Clear();
  EXPECT_FALSE(s.SeedingFile().HasFile());
  EXPECT_FALSE(s.WriteSeedingFile());
  const auto messages = platform.CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, s.SeedingFile().message);
  EXPECT_EQ(platform.Count("SaveFileDialog"), 0u);
}

}  // namespace
}  // namespace ked
