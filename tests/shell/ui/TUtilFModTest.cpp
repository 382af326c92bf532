#include "shell/ui/TUtilFMod.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "platform/FileIO.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/TypingSupport.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

const std::string nbsp = "\xC2\xA0";

// A committee's file, with lines the window never writes.
const std::string kIni =
    "; r\xE9glages du comit\xE9\r\n"
    "[Compta]\r\nCt_Nm1=du Nord\r\nCt_Eg0=1234,5\r\n\r\n"
    "[Entit\xE9]\r\nCt_Nm1=de l'Est\r\n"
    "[MiseAjour]\r\nNoValide=1\r\nDate=15/10/2011\r\n"
    "[Frais]\r\nFr_A=99,5\r\nFr_Re=26\r\n"
    "[Assist_Arb]\r\nCt_Nm11=0699999999(Anne)\r\n"
    "[Ftp]\r\nCt_Nm2=ftp.example.org\r\n"
    "[Smtp]\r\nCt_Nm9=comite@example.org\r\n";

const char* const kTemplateButtons[] = {"BtTache", "BtAppel", "Btcrendarb",
                                        "BpFrais", "BtCommi", "BtEnregistre"};

class TUtilFModTest : public ::testing::Test {
 protected:
  TUtilFModTest() {
    EXPECT_TRUE(WriteFileBytes(Ini(), kIni));
    committee = ReadCommitteeConfig(Ini(), ctx.locale);
    window = std::make_unique<TUtilFMod>(ctx, committee);
  }

  std::string Ini() const { return dir.File("Util_Ked.ini"); }

  template <class T = QLineEdit>
  T* Control(const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  QPushButton* Button(const char* name) { return Control<QPushButton>(name); }

  // Makes a window the active one, as a click on it does.
  static void Activate(QWidget& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  void SwitchAwayAndBack() {
    QWidget other;
    Activate(other);
    ASSERT_FALSE(window->isActiveWindow());
    Activate(*window);
  }
  void Unlock() { QTest::keyClicks(Control("EditPasseword"), "vermine"); }

  bool Unlocked() { return Button("BtAppel")->isEnabled(); }

  void ExpectLocked() {
    for (const char* name : kTemplateButtons) EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_FALSE(Button("BtComptgt")->isEnabled());
    EXPECT_FALSE(Button("BtEnregistrer")->isEnabled());
    EXPECT_TRUE(Button("BtQuitter")->isEnabled());
    for (int i = 1; i <= 11; ++i)
      EXPECT_FALSE(Control(QString("EdCpNm%1").arg(i))->isEnabled()) << i;
    EXPECT_FALSE(Control("EdFrA1")->isEnabled());
    EXPECT_TRUE(Control("EditPasseword")->isEnabled());
    EXPECT_EQ(Control("EditPasseword")->text(), "");
  }

  test::TempDir dir;
  test::FakePlatform platform;
  AppContext ctx{platform, dir.Folder(), LocaleFormat::French()};
  CommitteeConfig committee;  // the program's record, read at start
  std::unique_ptr<TUtilFMod> window;
};

TEST_F(TUtilFModTest, ActivationShowsEverySettingAndLocksTheWindow) {
  // The contacts were read at start: a later change of the file does not show.
  ASSERT_TRUE(WritePrivateProfileString("Assist_Arb", "Ct_Nm11", "0611111111(Marc)", Ini()));
  Activate(*window);
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Configuration de l'application à son Comité et mise à jour des imprimés ");
  struct Shown {
    const char* control;
    std::string text;
  };
  const Shown shown[] = {
      {"EdFrA1", "99,50"},   {"EdFrA2", "5,90"},       {"EdFrRe", "26,00"},
      {"EdFrEt", "0,49"},    {"EdCpEg0", "1" + nbsp + "234,50"}, {"EdCpEg8", "200,00"},
      {"EdCpIn8", "0,00"},   {"EdCpNm1", "de l'Est"},  {"EdCpNm2", "ftp.example.org"},
      {"EdCpNm3", ""},       {"EdCpNm9", "comite@example.org"},
      {"EdCpNm10", "0601020304(Bernard)"},             {"EdCpNm11", "0699999999(Anne)"},
  };
  for (const Shown& s : shown) EXPECT_EQ(Control(s.control)->text().toStdString(), s.text) << s.control;
  EXPECT_EQ(Button("BtEnregistrer")->text().toStdString(),
            "Enregistrer les :\n- Configurations\n- Paramêtres    ");
  ExpectLocked();

  // The password shows '?', the server fields '*'.
  auto mark = [](QLineEdit* e) {
    EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    return e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, e);
  };
  EXPECT_EQ(mark(Control("EditPasseword")), '?');
  EXPECT_EQ(mark(Control("EdCpNm4")), '*');
  EXPECT_EQ(mark(Control("EdCpNm8")), '*');
}

TEST_F(TUtilFModTest, ThePasswordTypedOneCharacterAtATimeUnlocksOnTheLastOne) {
  Activate(*window);
  QLineEdit* password = Control("EditPasseword");
  const QString word = "vermine";
  for (int i = 0; i < word.size(); ++i) {
    EXPECT_FALSE(Unlocked()) << i;
    QTest::keyClick(password, word[i].toLatin1());
    if (i + 1 < word.size()) {
      EXPECT_EQ(password->text(), word.left(i + 1));
    }
  }
  ASSERT_TRUE(Unlocked());
  EXPECT_EQ(password->text(), "");
  EXPECT_FALSE(password->isEnabled());
  for (const char* name : kTemplateButtons) EXPECT_TRUE(Button(name)->isEnabled()) << name;
  EXPECT_TRUE(Button("BtEnregistrer")->isEnabled());
  EXPECT_FALSE(Button("BtComptgt")->isEnabled());  // never enabled
  for (const char* name : {"EdCpNm1", "EdCpNm10", "EdCpNm11"})
    EXPECT_TRUE(Control(name)->isEnabled()) << name;
  // The server fields stay out of reach in their disabled panels; the
  // tariffs and amounts are the committee's to set.
  for (const char* name : {"EdCpNm2", "EdCpNm9"}) {
    EXPECT_FALSE(Control(name)->isEnabled()) << name;
    EXPECT_FALSE(Control<QGroupBox>(name == std::string("EdCpNm2") ? "PanelFtp" : "PanelSmtp")
                     ->isEnabled());
  }
  EXPECT_TRUE(Control("EdFrA1")->isEnabled());
  EXPECT_TRUE(Control<QGroupBox>("PanelParametres")->isEnabled());
}

TEST_F(TUtilFModTest, OnlyTheExactPasswordUnlocks) {
  Activate(*window);
  QLineEdit* password = Control("EditPasseword");
  struct Attempt {
    QString text;
    bool typed;  // one key at a time, or pasted whole
  };
  const Attempt refused[] = {
      {"Vermine", true}, {"VERMINE", true}, {"vermin", true}, {"xvermine", true},
      {"vermine ", false}, {" vermine", false}, {"vermine\t", false},
  };
  for (const Attempt& a : refused) {
    password->clear();
    if (a.typed)
      QTest::keyClicks(password, a.text);
    else
      password->setText(a.text);
    EXPECT_FALSE(Unlocked()) << a.text.toStdString();
    EXPECT_EQ(password->text(), a.text);
  }
}

TEST_F(TUtilFModTest, SwitchingAwayAndBackReloadsTheFileButNeverWhatWasTyped) {
  Activate(*window);
  QTest::keyClicks(Control("EditPasseword"), "verm");
  SwitchAwayAndBack();
  ExpectLocked();  // the half-typed password is gone

  Unlock();
  ASSERT_TRUE(Unlocked());
  ASSERT_TRUE(WritePrivateProfileString("Frais", "Fr_A", "101,25", Ini()));
  SwitchAwayAndBack();
  EXPECT_EQ(Control("EdFrA1")->text(), "101,25");  // nothing typed: the file as it is now
  QLineEdit* name = Control("EdCpNm1");
  name->selectAll();
  QTest::keyClicks(name, "du Sud");
  ASSERT_EQ(name->text(), "du Sud");
  ASSERT_TRUE(WritePrivateProfileString("Frais", "Fr_A", "102", Ini()));
  SwitchAwayAndBack();
  // Typed and not saved yet: a look at another window loses none of it.
  EXPECT_EQ(name->text(), "du Sud");
  EXPECT_EQ(Control("EdFrA1")->text(), "101,25");
  // The password, once given, holds for the program's session: not asked again
  // before the next form.
  EXPECT_TRUE(Unlocked());
  for (const char* button : kTemplateButtons) EXPECT_TRUE(Button(button)->isEnabled()) << button;
  EXPECT_TRUE(Control("EdCpNm1")->isEnabled());
  EXPECT_FALSE(Control("EditPasseword")->isEnabled());
  EXPECT_EQ(Control("EditPasseword")->text(), "");
}

TEST_F(TUtilFModTest, ReturnFromAnotherApplicationKeepsTheWindowAsItWas) {
  Activate(*window);
  Unlock();
  QLineEdit* contact = Control("EdCpNm10");
  contact->selectAll();
  QTest::keyClicks(contact, "0622222222(Luc)");
  test::ReturnFromAnotherApplication(*window);  // a number fetched from the mail
  EXPECT_TRUE(Unlocked());
  EXPECT_TRUE(Button("BtEnregistrer")->isEnabled());
  EXPECT_EQ(contact->text(), "0622222222(Luc)");
}

TEST_F(TUtilFModTest, TheFormButtonsOpenTheDesignerOnTheCommitteesTemplates) {
  struct Form {
    const char* button;
    const char* file;
  };
  const Form forms[] = {{"BtTache", "tacharbi.frf"}, {"BtAppel", "Appel.frf"},
                        {"Btcrendarb", "crendarb.frf"}, {"BpFrais", "fraislc.frf"},
                        {"BtCommi", "commis.frf"}};
  for (const Form& f : forms)
    ASSERT_TRUE(WriteFileBytes(dir.File(f.file), "report \"" + std::string(f.file) + "\"\n"));
  Activate(*window);
  Unlock();
  for (const Form& f : forms) {
    platform.Clear();
    QTest::mouseClick(Button(f.button), Qt::LeftButton);
    ASSERT_EQ(platform.Count("EditReportTemplate"), 1u) << f.button;
    EXPECT_EQ(platform.CallsOf("EditReportTemplate")[0].text, dir.File(f.file));
  }
  // "Comptabilité" is never enabled.
  platform.Clear();
  QTest::mouseClick(Button("BtComptgt"), Qt::LeftButton);
  EXPECT_TRUE(platform.calls.empty());

  // A missing template: the message, and no designer on the previous form.
  std::filesystem::remove(dir.File("Appel.frf"));
  QTest::mouseClick(Button("BtAppel"), Qt::LeftButton);
  EXPECT_EQ(platform.Count("EditReportTemplate"), 0u);
  ASSERT_EQ(platform.Count("ShowMessage"), 1u);
  EXPECT_EQ(platform.CallsOf("ShowMessage")[0].text,
            "le fichier -> " + dir.File("Appel.frf") + " <- est manquant");
}

TEST_F(TUtilFModTest, EnregistrerStoresTheWordAndExcelTemplatesAfterConfirmation) {
  Activate(*window);
  Unlock();
  platform.Clear();
  QTest::mouseClick(Button("BtEnregistre"), Qt::LeftButton);  // the fake cancels the box
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(boxes[0].buttons, BtnOk | BtnCancel);
  EXPECT_FALSE(FileExists(dir.File("Util_Ked.bck")));
}

TEST_F(TUtilFModTest, SavingWritesEveryKeyInOrderAndLeavesTheOtherLinesAlone) {
  Activate(*window);
  Unlock();
  QLineEdit* name = Control("EdCpNm1");
  name->selectAll();
  QTest::keyClicks(name, "du Sud");
  QLineEdit* contact = Control("EdCpNm10");
  contact->selectAll();
  QTest::keyClicks(contact, "0622222222(Luc)");
  QTest::mouseClick(Button("BtEnregistrer"), Qt::LeftButton);
  EXPECT_TRUE(platform.CallsOf("ShowMessage").empty());
  // The save is confirmed, naming the file.
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Information);
  EXPECT_EQ(boxes[0].text, "La configuration est enregistrée dans le fichier\r" + Ini());
  // The new name is the caption's too ("Compta"), in its place.
  EXPECT_EQ(ReadFileBytes(Ini()),
            "; r\xE9glages du comit\xE9\r\n"
            "[Compta]\r\nCt_Nm1=du Sud\r\nCt_Eg0=1234,5\r\n"
            "Ct_Eg1=12\r\nCt_Eg2=20\r\nCt_Eg3=30\r\nCt_Eg4=40\r\nCt_Eg5=60\r\nCt_Eg6=80\r\n"
            "Ct_Eg7=120\r\nCt_Eg8=200\r\nCt_Eg9=0\r\nCt_Ins0=10\r\nCt_Ins1=18\r\nCt_Ins2=20\r\n"
            "Ct_Ins3=22\r\nCt_Ins4=36\r\nCt_Ins5=44\r\nCt_Ins6=50\r\nCt_Ins7=100\r\n"
            "Ct_Ins8=0\r\n\r\n"
            "[Entit\xE9]\r\nCt_Nm1=du Sud\r\n"
            "[MiseAjour]\r\nNoValide=1\r\nDate=15/10/2011\r\n"
            "[Frais]\r\nFr_A=99,5\r\nFr_Re=26\r\nFr_A2=5,9\r\nFr_B=68,3\r\nFr_B2=2\r\n"
            "Fr_C=117,1\r\nFr_C2=3,9\r\nFr_D=136,6\r\nFr_E=175,7\r\nFr_E2=5,9\r\nFr_F=205\r\n"
            "Fr_Et=0,49\r\nFr_Cd=19,5\r\nFr_Ki=0,4\r\nFr_Ho=80\r\n"
            "[Assist_Arb]\r\nCt_Nm11=0699999999(Anne)\r\n"
            "[Ftp]\r\nCt_Nm2=ftp.example.org\r\nCt_Nm3=\r\nCt_Nm4=\r\nCt_Nm5=\r\n"
            "[Smtp]\r\nCt_Nm9=comite@example.org\r\nCt_Nm6=\r\nCt_Nm7=\r\nCt_Nm8=\r\n"
            "[Assist_MCF]\r\nCt_Nm10=0622222222(Luc)\r\n");
  // The program's one record: the main window's assistance boxes show it at once.
  EXPECT_EQ(committee.magicContestContact, "0622222222(Luc)");
  EXPECT_EQ(committee.committeeName, "du Sud");
  EXPECT_EQ(committee.captionName, "du Sud");
}

// After the password the tariffs and amounts are typed in the user's locale
// and saved with the rest.
TEST_F(TUtilFModTest, ThePasswordUnlocksTheTariffsAndAmounts) {
  Activate(*window);
  EXPECT_FALSE(Control("EdFrRe")->isEnabled());
  Unlock();
  for (const char* name : {"EdFrA1", "EdFrRe", "EdCpEg0", "EdCpIn8"})
    EXPECT_TRUE(Control(name)->isEnabled()) << name;
  EXPECT_TRUE(Control<QGroupBox>("PanelParametres")->isEnabled());
  QLineEdit* meal = Control("EdFrRe");
  meal->selectAll();
  QTest::keyClicks(meal, "27,5");
  QLineEdit* table = Control("EdCpEg0");
  table->selectAll();
  QTest::keyClicks(table, "1300,25");
  QTest::mouseClick(Button("BtEnregistrer"), Qt::LeftButton);
  const CommitteeConfig back = ReadCommitteeConfig(Ini(), ctx.locale);
  EXPECT_DOUBLE_EQ(back.frRe, 27.5);
  EXPECT_DOUBLE_EQ(back.tableFees[0], 1300.25);
  EXPECT_EQ(meal->text(), "27,50");  // shown as the record now holds it
}

// A wrong password confirmed with Enter is told, and the field is cleared.
TEST_F(TUtilFModTest, AWrongPasswordIsTold) {
  Activate(*window);
  QLineEdit* password = Control("EditPasseword");
  QTest::keyClicks(password, "Vermine");
  QTest::keyClick(password, Qt::Key_Return);
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Warning);
  EXPECT_EQ(boxes[0].text, kWrongPasswordMessage);
  EXPECT_EQ(password->text(), "");
  EXPECT_FALSE(Unlocked());
  // The right one after it still unlocks.
  Unlock();
  EXPECT_TRUE(Unlocked());
}

TEST_F(TUtilFModTest, ABadNumberStopsTheSaveWithItsMessageBeforeAnythingIsWritten) {
  Activate(*window);
  Unlock();
  Control("EdCpNm1")->setText("du Sud");
  Control("EdCpIn3")->setText("22.5");
  QTest::mouseClick(Button("BtEnregistrer"), Qt::LeftButton);
  const auto messages = platform.CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "'22.5' n'est pas une valeur en virgule flottante correcte");
  EXPECT_EQ(ReadFileBytes(Ini()), kIni);
}

// A director types the password and, by habit, Enter: the window stays open
// on the committee's name, ready for typing (Enter on "Quitter", where the
// focus fell when the password field went out of reach, closed it).
TEST_F(TUtilFModTest, EnterAfterThePasswordLeavesTheWindowOpenOnTheCommitteesName) {
  Activate(*window);
  QLineEdit* password = Control("EditPasseword");
  password->setFocus();
  QTest::keyClicks(password, "vermine");
  ASSERT_TRUE(Unlocked());
  ASSERT_EQ(QApplication::focusWidget(), Control("EdCpNm1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(window->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), " et du Sud");
  EXPECT_EQ(Control("EdCpNm1")->text(), "de l'Est et du Sud");
  // Saved, back in the name, away to another window and back: the fields
  // read from the file again, and the typing goes on where it was.
  QTest::mouseClick(Button("BtEnregistrer"), Qt::LeftButton);
  QTest::mouseClick(Control("EdCpNm1"), Qt::LeftButton);
  SwitchAwayAndBack();
  EXPECT_EQ(QApplication::focusWidget(), Control("EdCpNm1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), " !");
  EXPECT_EQ(Control("EdCpNm1")->text(), "de l'Est et du Sud !");
}

// A name typed between quotes, or with a blank at its end, is saved as typed
// and shows so once read again from the file, however often it is saved.
TEST_F(TUtilFModTest, ANameBetweenQuotesIsSavedAndShownAsTyped) {
  Activate(*window);
  Unlock();
  QLineEdit* name = Control("EdCpNm1");
  test::TypeInto(name, "\"Comité Ouest\"", Qt::Key_unknown);
  test::TypeInto(Control("EdCpNm11"), "'Anne' ", Qt::Key_unknown);
  for (int save = 0; save < 3; ++save) {
    QTest::mouseClick(Button("BtEnregistrer"), Qt::LeftButton);
    SwitchAwayAndBack();  // the fields read from the file again
    EXPECT_EQ(name->text(), "\"Comité Ouest\"") << save;
    EXPECT_EQ(ReadCommitteeConfig(Ini(), ctx.locale).refereeContact, "'Anne' ") << save;
  }
  EXPECT_TRUE(platform.CallsOf("ShowMessage").empty());
}

TEST_F(TUtilFModTest, QuitterHidesTheWindow) {
  Activate(*window);
  QTest::mouseClick(Button("BtQuitter"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace ked
