// The configuration window's session without the window: activations reload
// the file unless typed work would be lost, the password's answers, the save
// and giving up.
#include "shell/ConfigurationSession.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// The French format reads the decimal comma, so "99,5" and "100,5" in the file and in typed
// entries become numbers.
const LocaleFormat fr = LocaleFormat::French();

class ConfigurationSessionTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so dir exists for Ini() and session is already built
  // from committee when the body assigns committee in place.
  ConfigurationSessionTest() {
    EXPECT_TRUE(WriteFileBytes(Ini(), "[Entit\xE9]\r\nCt_Nm1=de l'Est\r\n[Frais]\r\nFr_A=99,5\r\n"));
    committee = ReadCommitteeConfig(Ini(), fr);
  }
  std::string Ini() const { return dir.File("Util_Ked.ini"); }
  // Rewrites only the committee name key to stand for an outside edit between activations. The
  // ASSERT here leaves only this helper, not the test.
  void ChangeFileName(const std::string& name) {
    ASSERT_TRUE(WritePrivateProfileString("Entité", "Ct_Nm1", name, Ini()));
  }

  test::TempDir dir;
  CommitteeConfig committee;
  ConfigurationSession session{committee, fr};
};

// Activate returns true when it reloads the file into the entries and false when it keeps typed
// entries instead. GiveUp drops what was typed and goes back to the last loaded record, so the
// next Activate can reload again.
TEST_F(ConfigurationSessionTest, EachActivationReloadsTheFileUnlessTypedWorkWouldBeLost) {
  EXPECT_TRUE(session.Activate(Ini()));
  EXPECT_EQ(session.Entries().committeeName, "de l'Est");
  EXPECT_FALSE(session.Edited());
  ChangeFileName("du Nord");
  EXPECT_TRUE(session.Activate(Ini()));  // nothing typed: the file again
  EXPECT_EQ(session.Entries().committeeName, "du Nord");

  // The session is unlocked first, so the typed entries count as an edit.
  ASSERT_EQ(session.PasswordTyped("vermine"), PasswordAnswer::Unlocked);
  ConfigurationEntries typed = session.Entries();
  typed.committeeName = "du Sud";
  session.Typed(typed);
  EXPECT_TRUE(session.Edited());
  EXPECT_NE(session.UnsavedWork(), "");
  ChangeFileName("de l'Ouest");
  EXPECT_FALSE(session.Activate(Ini()));  // what was typed stays
  EXPECT_EQ(session.Entries().committeeName, "du Sud");
  // A refused reload does not lock the session again.
  EXPECT_TRUE(session.Unlocked());

  session.GiveUp();
  EXPECT_FALSE(session.Edited());
  EXPECT_EQ(session.Entries().committeeName, "du Nord");  // the record, not the file changed since
  EXPECT_TRUE(session.Activate(Ini()));
  EXPECT_EQ(session.Entries().committeeName, "de l'Ouest");
}

// Worked cases: "verm", "Vermine" and "vermine " with a trailing space give None while typed but
// Wrong once confirmed, so partial typing raises no message. Only the exact "vermine" unlocks, and
// confirming it answers None.
TEST_F(ConfigurationSessionTest, OnlyTheWholePasswordUnlocksAndOnlyAConfirmedWrongOneIsTold) {
  const struct {
    const char* text;
    PasswordAnswer typed, confirmed;
  } cases[] = {
      {"", PasswordAnswer::None, PasswordAnswer::None},
      {"verm", PasswordAnswer::None, PasswordAnswer::Wrong},
      {"Vermine", PasswordAnswer::None, PasswordAnswer::Wrong},
      {"vermine ", PasswordAnswer::None, PasswordAnswer::Wrong},
      {"vermine", PasswordAnswer::Unlocked, PasswordAnswer::None},
  };
  for (const auto& c : cases) {
    // A fresh session for each case means an unlock from an earlier case cannot carry over. The
    // confirmation is checked first, while that session is still locked.
    ConfigurationSession fresh(committee, fr);
    EXPECT_EQ(fresh.PasswordConfirmed(c.text), c.confirmed) << c.text;
    EXPECT_EQ(fresh.PasswordTyped(c.text), c.typed) << c.text;
    EXPECT_EQ(fresh.Unlocked(), c.typed == PasswordAnswer::Unlocked) << c.text;
  }
}

// "abc" is refused with NotAFloatMessage before anything is written: the file bytes, the committee
// record and the typed entries all stay as they were. "100,5" is then accepted and shown back as
// "100,50", and the new contact reaches both the file and committee.
TEST_F(ConfigurationSessionTest, ASaveWritesWhatIsShownAndAFailedOneKeepsItAsTyped) {
  session.Activate(Ini());
  session.PasswordTyped("vermine");
  ConfigurationEntries typed = session.Entries();
  typed.numbers[0] = "abc";
  typed.refereeContact = "0611111111(Luc)";
  session.Typed(typed);
  const auto before = ReadFileBytes(Ini());
  const auto refused = session.Save(Ini());
  ASSERT_TRUE(refused);
  EXPECT_EQ(*refused, NotAFloatMessage("abc"));
  EXPECT_EQ(session.Entries(), typed);
  EXPECT_EQ(ReadFileBytes(Ini()), before);
  EXPECT_EQ(committee.refereeContact, "0605060708(Sylvie)");  // the default, as read

  typed.numbers[0] = "100,5";
  session.Typed(typed);
  EXPECT_FALSE(session.Save(Ini()));
  EXPECT_FALSE(session.Edited());
  EXPECT_EQ(session.Entries().numbers[0], "100,50");  // as the record now holds it
  // A separate read of the file checks what reached disk, apart from the session's own record.
  const CommitteeConfig back = ReadCommitteeConfig(Ini(), fr);
  EXPECT_DOUBLE_EQ(ConfigNumber(back, 0), 100.5);
  EXPECT_EQ(back.refereeContact, "0611111111(Luc)");
  EXPECT_EQ(committee.refereeContact, "0611111111(Luc)");
}

}  // namespace
}  // namespace ked
