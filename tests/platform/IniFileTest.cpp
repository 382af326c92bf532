#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"

namespace ked {
namespace {

const std::string kFile =
    "; réglages du comité\r\n"
    "[Compta]\r\n"
    "Ct_Nm1 = de Lut\xE8" "ce \r\n"
    "Ct_Eg0=6\r\n"
    "\r\n"
    "[Frais]\r\n"
    "Fr_A=97,6\r\n"
    "Fr_Quote=\"  entre guillemets  \"\r\n";

TEST(IniLookup, FindsSectionsAndKeysWithoutRegardToCaseAndTrimsValues) {
  EXPECT_EQ(IniLookup(kFile, "compta", "CT_NM1"), "de Lutèce");
  EXPECT_EQ(IniLookup(kFile, "Frais", "Fr_A"), "97,6");
  EXPECT_EQ(IniLookup(kFile, "Frais", "Fr_Quote"), "  entre guillemets  ");
  EXPECT_EQ(IniLookup(kFile, "Frais", "Ct_Eg0"), std::nullopt);  // key of another section
  EXPECT_EQ(IniLookup(kFile, "Absent", "Fr_A"), std::nullopt);
}

TEST(IniLookup, ReadsWindows1252AsUtf8) {
  const std::string content = "[Entit\xE9]\r\nCt_Nm1=de l'\xC9toile\r\n";
  EXPECT_EQ(IniLookup(content, "Entité", "Ct_Nm1"), "de l'Étoile");
  EXPECT_EQ(IniLookup(content, "ENTITÉ", "ct_nm1"), "de l'Étoile");
}

TEST(IniWithValue, ReplacingAKeyLeavesEveryOtherLineAsItWas) {
  const std::string out = IniWithValue(kFile, "COMPTA", "Ct_Eg0", "12,5");
  std::string expected = kFile;
  expected.replace(expected.find("Ct_Eg0=6"), 8, "Ct_Eg0=12,5");
  EXPECT_EQ(out, expected);
}

TEST(IniWithValue, NewKeyGoesAtTheEndOfItsSectionBeforeTheBlankLine) {
  const std::string out = IniWithValue(kFile, "Compta", "Ct_Eg1", "12");
  std::string expected = kFile;
  expected.insert(expected.find("\r\n\r\n[Frais]") + 2, "Ct_Eg1=12\r\n");
  EXPECT_EQ(out, expected);
}

TEST(IniWithValue, NewSectionIsAppended) {
  EXPECT_EQ(IniWithValue(kFile, "MiseAjour", "NoValide", "1"),
            kFile + "[MiseAjour]\r\nNoValide=1\r\n");
  EXPECT_EQ(IniWithValue("[A]\r\nx=1", "B", "y", "2"), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
  EXPECT_EQ(IniWithValue("[A]\r\nx=1", "A", "y", "2"), "[A]\r\nx=1\r\ny=2");
  EXPECT_EQ(IniWithValue("", "Entité", "Ct_Nm1", "é"), "[Entit\xE9]\r\nCt_Nm1=\xE9\r\n");
}

// A value reads back as it was written, whatever quotes or blanks end it: only
// a value that reading would change is written between quotes.
TEST(IniWithValue, EveryValueReadsBackAsWritten) {
  struct Case {
    std::string value;
    std::string line;
  };
  const Case cases[] = {
      {"Comité Ouest", "x=Comit\xE9 Ouest"},
      {"l'Étoile", "x=l'\xC9toile"},
      {"\"Comité\"", "x=\"\"Comit\xE9\"\""},
      {"'Ouest'", "x=\"'Ouest'\""},
      {"'a=b \"  x  '", "x=\"'a=b \"  x  '\""},
      {"\"Ouest'", "x=\"Ouest'"},
      {"\"", "x=\""},
      {"  de Lutèce ", "x=\"  de Lut\xE8" "ce \""},
      {"\tx", "x=\"\tx\""},
      {"", "x="},
  };
  for (const Case& c : cases) {
    const std::string file = IniWithValue("[A]\r\n", "A", "x", c.value);
    EXPECT_EQ(file, "[A]\r\n" + c.line + "\r\n") << c.value;
    EXPECT_EQ(IniLookup(file, "A", "x"), c.value) << c.value;
    // Saved again as read, it stays as it is.
    EXPECT_EQ(IniWithValue(file, "A", "x", *IniLookup(file, "A", "x")), file) << c.value;
  }
}

// Many entries at once give what writing them one by one gives, including
// the entries that meet the lines the earlier ones added.
TEST(IniWithValues, ManyEntriesAsIfWrittenInTurn) {
  struct Case {
    const char* what;
    std::string before;
    std::vector<IniEntry> entries;
    std::string after;
  };
  const Case cases[] = {
      {"a key twice, the second wins", "[A]\r\nx=1\r\n", {{"A", "y", "1"}, {"a", "Y", "2"}},
       "[A]\r\nx=1\r\nY=2\r\n"},
      {"new keys in turn before the blank lines", "[A]\r\nx=1\r\n\r\n[B]\r\n",
       {{"A", "y", "2"}, {"B", "z", "3"}, {"A", "w", "4"}},
       "[A]\r\nx=1\r\ny=2\r\nw=4\r\n\r\n[B]\r\nz=3\r\n"},
      {"a section ending the file without its line end", "[A]\r\nx=1",
       {{"A", "y", "2"}, {"C", "c", "5"}, {"A", "z", "3"}},
       "[A]\r\nx=1\r\ny=2\r\nz=3\r\n[C]\r\nc=5\r\n"},
      {"new sections, then their keys", "",
       {{"N", "a", "1"}, {"M", "b", "2"}, {"n", "c", "3"}, {"N", "A", "4"}},
       "[N]\r\nA=4\r\nc=3\r\n[M]\r\nb=2\r\n"},
      {"the first of two sections of a name", "[A]\r\nx=1\r\n[A]\r\nx=2\r\n",
       {{"A", "x", "3"}, {"A", "y", "4"}}, "[A]\r\nx=3\r\ny=4\r\n[A]\r\nx=2\r\n"},
      {"keys before any section are no section's", "x=1\r\n", {{"", "x", "2"}},
       "x=1\r\n[]\r\nx=2\r\n"},
      {"a line break in a value stays in its line", "[A]\r\n",
       {{"A", "x", "1\r\n[B]\r\ny=2"}}, "[A]\r\nx=1  [B]  y=2\r\n"},
      // Its CR then ended the value "1\r", once followed by a CR LF.
      {"a file ending in a lone CR, then a new section", "[A]\r\nx=1\r",
       {{"B", "y", "2"}}, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"a file ending in a lone CR, then a key of its section", "[A]\r\nx=1\r",
       {{"A", "y", "2"}}, "[A]\r\nx=1\r\ny=2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IniWithValues(c.before, c.entries), c.after) << c.what;
    // Every key of the file before reads the same after, but those written.
    if (IniLookup(c.before, "A", "x") && c.entries.front().key != "x") {
      EXPECT_EQ(IniLookup(c.after, "A", "x"), IniLookup(c.before, "A", "x")) << c.what;
    }
    std::string inTurn = c.before;
    for (const IniEntry& e : c.entries) inTurn = IniWithValue(inTurn, e.section, e.key, e.value);
    EXPECT_EQ(inTurn, c.after) << c.what;
  }
}

TEST(PrivateProfile, WriteCreatesTheFileAndReadsBackWithDefaults) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  EXPECT_EQ(GetPrivateProfileString("Compta", "Ct_Nm1", "de Belmorie", path), "de Belmorie");
  ASSERT_TRUE(WritePrivateProfileString("Compta", "Ct_Nm1", "du Nord", path));
  ASSERT_TRUE(WritePrivateProfileString("Frais", "Fr_A", "98", path));
  EXPECT_EQ(GetPrivateProfileString("compta", "ct_nm1", "", path), "du Nord");
  EXPECT_EQ(*ReadFileBytes(path), "[Compta]\r\nCt_Nm1=du Nord\r\n[Frais]\r\nFr_A=98\r\n");
  EXPECT_FALSE(WritePrivateProfileString("A", "b", "c", dir.File("absent/x.ini")));
}

// An ini file saved from Notepad (UTF-8 with or without its mark, UTF-16)
// reads with its accents; a value written into it leaves the others' text as
// it was, the file then in the program's own Windows-1252.
TEST(PrivateProfile, AFileSavedInUtf8OrUtf16ReadsAndTakesAValue) {
  const std::string utf8 = "[Comite]\r\nNom=comit\xC3\xA9 d'Orl\xC3\xA9" "ans\r\n";
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[Comite]\r\nNom=comit\xE9 d'Orl\xE9" "ans\r\n")) utf16 += std::string{c, '\0'};
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf16}) {
    test::TempDir dir;
    const std::string path = dir.File("Util_Ked.ini");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    EXPECT_EQ(GetPrivateProfileString("Comite", "Nom", "", path), "comité d'Orléans");
    ASSERT_TRUE(WritePrivateProfileString("Comite", "Nom", "comité d'Orléans", path));
    EXPECT_EQ(*ReadFileBytes(path), bytes);  // nothing changes: no write
    ASSERT_TRUE(WritePrivateProfileString("Comite", "Ville", "Tréguier", path));
    EXPECT_EQ(*ReadFileBytes(path),
              "[Comite]\r\nNom=comit\xE9 d'Orl\xE9" "ans\r\nVille=Tr\xE9guier\r\n");
  }
}

// A file that exists but cannot be read (no permission, locked by another
// program) is an error, and no write ever replaces it with the one key written.
TEST(PrivateProfile, AnUnreadableFileIsAnErrorAndIsNeverWrittenOver) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  const std::string committee = "[Compta]\r\nCt_Nm1=du Nord\r\n[Ftp]\r\nCt_Nm4=secret\r\n";
  ASSERT_TRUE(WriteFileBytes(path, committee));
  test::FileFaultScope fault(FileFault::Read, "Util_Ked.ini");
  const IniSnapshot snapshot(path);
  EXPECT_TRUE(snapshot.failed());
  EXPECT_EQ(snapshot.message(),
            "Impossible de lire le fichier " + path + " : erreur d'entrée-sortie du disque.");
  EXPECT_EQ(snapshot.Get("Compta", "Ct_Nm1", "de Belmorie"), "de Belmorie");
  const FileResult result = WritePrivateProfileString("MiseAjour", "NoValide", "1", path);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, snapshot.message());
  SetFileFault(FileFault::None);
  EXPECT_EQ(ReadFileBytes(path), committee);
  // A missing file is no error: it reads as empty and the write creates it.
  const IniSnapshot missing(dir.File("absent.ini"));
  EXPECT_FALSE(missing.failed());
}

TEST(PrivateProfile, ManyKeysAreOneWriteKeepingEveryOtherLine) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  ASSERT_TRUE(WriteFileBytes(path, kFile));
  ASSERT_TRUE(WriteIniValues({{"Frais", "Fr_A", "98,5"}, {"Ftp", "Ct_Nm4", "mot"},
                              {"compta", "ct_eg0", "7"}},
                             path));
  EXPECT_EQ(*ReadFileBytes(path), IniWithValue(IniWithValue(IniWithValue(kFile, "Frais", "Fr_A", "98,5"),
                                                             "Ftp", "Ct_Nm4", "mot"),
                                                "compta", "ct_eg0", "7"));
  // Under any write fault the file stays as it was.
  const std::string before = *ReadFileBytes(path);
  for (FileFault f : test::kWriteFaults) {
    SCOPED_TRACE(test::FileFaultName(f));
    test::FileFaultScope fault(f, "Util_Ked.ini");
    const FileResult result = WriteIniValues({{"Frais", "Fr_A", "1"}, {"Frais", "Fr_B", "2"}}, path);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.rfind("Impossible d'enregistrer le fichier " + path + " : ", 0), 0u);
    SetFileFault(FileFault::None);
    EXPECT_EQ(ReadFileBytes(path), before);
  }
}

// Two copies of the program writing their own keys of one file, many times
// each, at once: every key of both is in the file at the end.
TEST(PrivateProfile, TwoProcessesWritingOneFileLoseNoKey) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  ASSERT_TRUE(WriteFileBytes(path, kFile));
  constexpr int kKeys = 150;
  const std::string writer =
      "\"" + Utf8FromPath(PathFromUtf8(KED_INI_KEY_WRITER).make_preferred()) + "\" \"" + path + "\" ";
  CommandRun first, second;
  std::thread a([&] { first = RunCommandLine(writer + "Premier p " + std::to_string(kKeys) + " 2>&1"); });
  std::thread b([&] { second = RunCommandLine(writer + "Second s " + std::to_string(kKeys) + " 2>&1"); });
  a.join();
  b.join();
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_EQ(second.exitCode, 0) << second.output;
  const IniSnapshot ini(path);
  int lost = 0;
  for (int i = 0; i < kKeys; ++i) {
    const std::string p = "p" + std::to_string(i), s = "s" + std::to_string(i);
    if (ini.Get("Premier", p, "") != p) ++lost;
    if (ini.Get("Second", s, "") != s) ++lost;
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(ini.Get("Frais", "Fr_A", ""), "97,6");  // what was there before stays
}

}  // namespace
}  // namespace ked
