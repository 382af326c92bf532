#include "pool/PoolSession.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// A team list of n teams, its title and its names in Windows-1252 bytes.
std::string TeamList(int n, const std::string& title = "Coupe") {
  std::string file = "#INTITULE\r\nPAS;;;;" + title + ";du jour;A\r\n#INSCRITS_GROUPE\r\n";
  for (int i = 1; i <= n; ++i)
    file += std::to_string(i) + ";" + std::to_string(100 - i) + ";0;0;" +
            std::to_string(100 * (i % 3)) + ";;;Club" + std::to_string(i) + ";N;P\r\n";
  return file + "#FIN\r\n";
}

// UTF-16LE of a text of Latin-1 characters, whose bytes are their code points.
std::string Utf16Le(const std::string& latin1) {
  std::string bytes = "\xFF\xFE";
  for (char c : latin1) bytes += std::string{c, '\0'};
  return bytes;
}

class PoolSessionTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = lists.File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
  bool Import(const std::string& path) {
    fake.fileAnswers.push_back(path);
    return session.Import(fake, folder.Folder());
  }
  // The six-team pool on screen, with its optimised order.
  void LoadSix() {
    session.Activate(folder.Folder());
    ASSERT_TRUE(Import(Write("six.txt", TeamList(6, "Avant"))));
    const Pool& pool = session.CurrentPool();
    session.TakeOptimised(pool, BuildOptimised(pool, session.Serpentine()));
    fake.Clear();
  }

  test::TempDir folder, lists;
  test::FakePlatform fake;
  PoolSession session;
};

TEST_F(PoolSessionTest, ALoadedListIsWhatIsShown) {
  EXPECT_EQ(session.Caption(), "Util_Ked Gestion de Poules V 1.2 ( pour Validation ) -> ");
  session.Activate(folder.Folder());
  EXPECT_EQ(session.Caption(), "Util_Ked Gestion de Poules -> Vide");
  EXPECT_TRUE(session.TeamRows().empty());

  ASSERT_TRUE(Import(Write("cinq.txt", TeamList(5))));
  EXPECT_TRUE(session.PoolLoaded());
  EXPECT_EQ(session.Caption(), "Util_Ked Gestion de Poules -> Coupe du jour : A");
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  const Pool& pool = session.CurrentPool();
  ASSERT_EQ(pool.count, 6);  // the ghost completes the list
  EXPECT_EQ(pool.ghost, 6);
  ASSERT_EQ(session.TeamRows().size(), 6u);
  EXPECT_EQ(session.TeamRows()[0][5], "Club1 N P");
  EXPECT_EQ(session.Tabs().size(), 5u);
  EXPECT_EQ(session.Serpentine(), BuildSerpentine(pool));
  // The optimised order waits for its search, and belongs to this pool only.
  EXPECT_EQ(session.Optimised(), RoundTable{});
  const RoundTable optimised = BuildOptimised(pool, session.Serpentine());
  Pool other = pool;
  other.title = "Autre";
  session.TakeOptimised(other, optimised);
  EXPECT_EQ(session.Optimised(), RoundTable{});
  session.TakeOptimised(pool, optimised);
  EXPECT_EQ(session.Optimised(), optimised);
  ASSERT_EQ(session.RoundRows(false, 2).size(), 3u);
  const MatchCell& c = optimised.at(2, 3);
  EXPECT_EQ(session.RoundRows(false, 2)[2][1], std::to_string(c.visitor));
  EXPECT_EQ(session.RoundRows(true, 1)[0][0], TeamName(pool.teams[session.Serpentine().at(1, 1).visitor]));

  // The folder of the file, remembered and written at once.
  EXPECT_EQ(session.ImportDirectory(), lists.Folder());
  EXPECT_EQ(GetPrivateProfileString("Repertoire", "Lecture", "?", folder.File("poules.ini")),
            lists.Folder());
  EXPECT_EQ(fake.CallsOf("OpenFileDialog")[0].dialog.filter, "Fichier Texte (*.txt)");
}

TEST_F(PoolSessionTest, ACancelledDialogChangesNothing) {
  LoadSix();
  const PoolSession before = session;
  ASSERT_TRUE(WritePrivateProfileString("Repertoire", "Lecture", "/ailleurs/", folder.File("poules.ini")));
  EXPECT_FALSE(Import(""));
  EXPECT_EQ(session.CurrentPool(), before.CurrentPool());
  EXPECT_EQ(session.Optimised(), before.Optimised());
  EXPECT_EQ(session.Caption(), before.Caption());
  EXPECT_TRUE(session.PoolLoaded());
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  // Nothing is written either.
  EXPECT_EQ(GetPrivateProfileString("Repertoire", "Lecture", "?", folder.File("poules.ini")), "/ailleurs/");
}

// Whatever is wrong with the file, the pool on screen stays whole, and the
// director hears what is wrong, in which file and, where one did, which line.
TEST_F(PoolSessionTest, AFileThatIsNoTeamListKeepsThePoolAndSaysWhy) {
  struct Case {
    const char* what;
    std::string bytes;  // empty path: the file is missing
    MessageKind kind;
    MessageButtons buttons;
    std::string says;  // the message's first line
    std::string line;  // "Ligne n : ..." or ""
  };
  const std::string header = "#INTITULE\r\nPAS;;;;T;U;V\r\n#INSCRITS_GROUPE\r\n";
  std::string nineteen = TeamList(19);
  const Case cases[] = {
      {"empty", "", MessageKind::Warning, BtnOk,
       "Le fichier est vide : ce n'est pas une liste d'équipes.", ""},
      {"blank lines", "\r\n  \r\n", MessageKind::Warning, BtnOk,
       "Le fichier est vide : ce n'est pas une liste d'équipes.", ""},
      {"foreign", "Cher arbitre,\r\nvoici le programme.\r\n", MessageKind::Warning, BtnOk,
       "Ce fichier n'est pas une liste d'équipes : il n'a pas de ligne « #INTITULE ».", ""},
      {"no team marker", "#INTITULE\r\nPAS;;;;T;U;V\r\n", MessageKind::Warning, BtnOk,
       "La liste d'équipes n'a pas de ligne « #INSCRITS_GROUPE » : le fichier est incomplet.", ""},
      {"no #FIN", header + "1;1;1;1;1;;;A;B;C\r\n2;1;1;1;1;;;D;E;F", MessageKind::Warning, BtnOk,
       "La liste d'équipes n'a pas de fin : la ligne « #FIN » qui suit la dernière équipe manque, "
       "le fichier est peut-être incomplet.",
       "Ligne 5 : 2;1;1;1;1;;;D;E;F"},
      {"wrong type", "#INTITULE\r\nPAX;;;;a;b;c\r\n", MessageKind::Information, BtnYes,
       "Ce n'est pas le bon type de fichier !", "Ligne 2 : PAX;;;;a;b;c"},
      {"nineteen teams", nineteen, MessageKind::Information, BtnYes,
       "Programme limité à 18 équipes !", "Ligne 22 : 19;81;0;0;100;;;Club19;N;P"},
      {"not a number", header + "1;douze;0;0;0\r\n#FIN\r\n", MessageKind::Error, BtnOk,
       "'douze' n'est pas une valeur entière correcte", "Ligne 4 : 1;douze;0;0;0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadSix();
    const PoolSession before = session;
    const std::string path = Write("rejet.txt", c.bytes);
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(session.CurrentPool(), before.CurrentPool());
    EXPECT_EQ(session.Serpentine(), before.Serpentine());
    EXPECT_EQ(session.Optimised(), before.Optimised());
    EXPECT_EQ(session.Caption(), "Util_Ked Gestion de Poules -> Avant du jour : A");
    EXPECT_TRUE(session.PoolLoaded());
    const auto boxes = fake.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, c.kind);
    EXPECT_EQ(boxes[0].buttons, c.buttons);
    EXPECT_EQ(boxes[0].text,
              c.says + "\n\nFichier : " + path + (c.line.empty() ? "" : "\n" + c.line));
    // The folder is remembered all the same.
    EXPECT_EQ(session.ImportDirectory(), lists.Folder());
  }

  LoadSix();
  const PoolSession before = session;
  EXPECT_FALSE(Import(lists.File("absente.txt")));
  EXPECT_EQ(session.CurrentPool(), before.CurrentPool());
  const auto boxes = fake.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Error);
  EXPECT_EQ(boxes[0].text, "Impossible d'ouvrir le fichier " + lists.File("absente.txt"));
}

// A list saved by Notepad in UTF-8 or UTF-16 reads as the federation's own.
TEST_F(PoolSessionTest, ListsInEveryEncodingAPcWrites) {
  const std::string cp1252 = TeamList(2, "Coupe d'Orl\xE9" "ans");
  const std::string utf8 = TeamList(2, "Coupe d'Orl\xC3\xA9" "ans");
  for (const std::string& bytes : {cp1252, utf8, "\xEF\xBB\xBF" + utf8, Utf16Le(cp1252)}) {
    session = PoolSession{};
    fake.Clear();
    ASSERT_TRUE(Import(Write("liste.txt", bytes))) << fake.calls.size();
    EXPECT_EQ(session.Caption(), "Util_Ked Gestion de Poules -> Coupe d'Orléans du jour : A");
    EXPECT_EQ(session.TeamRows()[1][5], "Club2 N P");
  }
}

}  // namespace
}  // namespace ked
