/*
 * Tests the main window through MainWindowFixture and a fake platform that records every call
 * instead of acting. The areas covered are the caption taken from Util_Ked.ini, the update check,
 * the switch that suspends that check, file failures on the configuration, and the buttons, menu
 * items, popups and F1 help that open documents, windows, tools and pages. Most tests call Start()
 * and then read the fake's recorded calls. platform.Clear() just before an action leaves only the
 * calls that action caused. The page answers (index, version) and boxAnswers are set before
 * Start() in every test that uses them, since the check consumes them as it runs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "support/FileFaultScope.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "shell/UpdateCheck.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/RemoteToolsSupport.h"

namespace ked {
namespace {

using test::MainWindowFixture;

// Adds nothing of its own: gtest builds a new fixture object for each test, so every test starts
// with a fresh folder, fake platform and window.
class TUtilfTest : public ::testing::Test, public MainWindowFixture {};

TEST_F(TUtilfTest, WithoutIniTheCaptionEndsWithTheDefaultCommitteeAndTheCheckRuns) {
  // No Util_Ked.ini is written, so the committee name in the caption falls back to its default.
  Start();
  EXPECT_TRUE(Main().windowTitle().endsWith("pour le comité de Belmorie"));
  EXPECT_TRUE(Main().windowTitle().contains("13.23.12"));
  ASSERT_EQ(probed.size(), 1u);  // index page unreachable: nothing more asked
  EXPECT_EQ(probed[0], IndexPageAddress());
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
  EXPECT_FALSE(Main().terminateRequested());
}

TEST_F(TUtilfTest, CaptionTakesTheComptaNameNotTheEntiteOne) {
  // Both sections carry the same key Ct_Nm1, so the expected ending shows which section the
  // caption reads.
  WriteFileBytes(folder.File("Util_Ked.ini"),
                 "[Compta]\r\nCt_Nm1=du Nord\r\n[Entit\xE9]\r\nCt_Nm1=de l'Est\r\n");
  Start();
  EXPECT_TRUE(Main().windowTitle().endsWith("pour le comité du Nord"));
}

TEST_F(TUtilfTest, NewerVersionAnsweredNoKeepsTheProgramRunning) {
  index = PageAnswer::Found;
  // With the index page found and this version's page not found, the check offers a newer version.
  version = PageAnswer::NotFound;
  // The single scripted answer is consumed by the one box. Any further box would get the fake's
  // default answer.
  platform.boxAnswers = {BtnNo};
  Start();
  ASSERT_EQ(platform.Count("MessageBox"), 1u);
  const auto box = platform.CallsOf("MessageBox")[0];
  EXPECT_EQ(box.text, NewVersionMessage());
  EXPECT_EQ(box.kind, MessageKind::Information);
  EXPECT_EQ(box.buttons, unsigned(BtnYes | BtnNo));
  // Answering No must neither open the download page nor ask the program to end.
  EXPECT_EQ(platform.Count("ShellOpen"), 0u);
  EXPECT_FALSE(Main().terminateRequested());
}

TEST_F(TUtilfTest, NewerVersionAnsweredYesOpensTheDownloadPageAndEnds) {
  index = PageAnswer::Found;
  version = PageAnswer::NotFound;
  platform.boxAnswers = {BtnYes};
  Start();
  // Answering Yes opens the download page once and then requests termination, which the next lines
  // check.
  ASSERT_EQ(platform.Count("ShellOpen"), 1u);
  EXPECT_EQ(platform.CallsOf("ShellOpen")[0].text, DownloadPageAddress());
  EXPECT_TRUE(Main().terminateRequested());
}

// A time-out, a server error or a redirection is no word from the site: no
// message, and the program goes on.
TEST_F(TUtilfTest, NoAnswerForTheVersionPageSaysNothing) {
  index = PageAnswer::Found;
  version = PageAnswer::NoAnswer;
  Start();
  // Both pages were asked, so the check reached the version page. A page that gives no answer
  // still produces no box.
  EXPECT_EQ(probed.size(), 2u);
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
  EXPECT_FALSE(Main().terminateRequested());
}

// The window is made without asking the network, shows, and only then asks;
// the answers come when they come, the window meanwhile in the user's hands.
TEST_F(TUtilfTest, TheCheckStartsOnceTheWindowShowsAndDoesNotWait) {
  index = PageAnswer::Found;
  version = PageAnswer::NotFound;
  platform.boxAnswers = {BtnNo};
  // Built without Start() so the test decides when the window shows; construction alone must not
  // probe.
  windows = std::make_unique<AppWindows>(context);
  EXPECT_EQ(platform.Count("ProbePage"), 0u);
  Main().show();
  // Lets the work queued by showing the window run, which starts the first probe.
  QCoreApplication::processEvents();
  ASSERT_EQ(platform.Count("ProbePage"), 1u);
  EXPECT_EQ(platform.CallsOf("ProbePage")[0].text, IndexPageAddress());
  EXPECT_EQ(platform.Count("MessageBox"), 0u);  // no answer yet
  // Answers the index probe. Its answer asks the version probe, which the same call answers in
  // turn, giving two probes and one box.
  platform.AnswerProbes();
  EXPECT_EQ(platform.Count("ProbePage"), 2u);
  EXPECT_EQ(platform.Count("MessageBox"), 1u);
  // Shown again later: no second check.
  Main().hide();
  // Showing the window a second time must not queue another probe.
  Main().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(platform.Count("ProbePage"), 2u);
  Main().hide();
}

// A configuration file that cannot be read is said at start, naming it, and
// nothing is written over it, not even the expired update switch.
TEST_F(TUtilfTest, AnUnreadableConfigurationIsToldAndLeftAlone) {
  const std::string ini = folder.File("Util_Ked.ini");
  // The stored switch date is long expired, so a readable file would get NoValide rewritten. The
  // byte comparison after the scope proves no such write happened.
  const std::string content = "[MiseAjour]\r\nNoValide=1\r\nDate=01/01/2000\r\n[Ftp]\r\nCt_Nm4=secret\r\n";
  ASSERT_TRUE(WriteFileBytes(ini, content));
  {
    // Reads of any path containing Util_Ked.ini fail until the end of this block. The scope's
    // destructor clears the fault before the final read-back.
    test::FileFaultScope fault(FileFault::Read, "Util_Ked.ini");
    Start();
    ASSERT_EQ(platform.Count("MessageBox"), 1u);
    const auto box = platform.CallsOf("MessageBox")[0];
    EXPECT_EQ(box.kind, MessageKind::Error);
    EXPECT_EQ(box.text, "Impossible de lire le fichier " + ini + " : erreur d'entrée-sortie du disque.");
    // The switch cannot be written either: said, and the file stays.
    platform.Clear();
    // Ticking the switch needs the same unreadable file. It reports the same text as at start and
    // stays unticked.
    Item("Nepasvrifierautomatiquementlamisejour1")->trigger();
    ASSERT_EQ(platform.Count("MessageBox"), 1u);
    EXPECT_EQ(platform.CallsOf("MessageBox")[0].text, box.text);
    EXPECT_FALSE(Item("Nepasvrifierautomatiquementlamisejour1")->isChecked());
  }
  // Read after the fault is lifted: the bytes are exactly those written before Start().
  EXPECT_EQ(ReadFileBytes(ini), content);
}

TEST_F(TUtilfTest, AFailedWriteOfTheSwitchIsToldAndTheTickStays) {
  Start();
  QAction* item = Item("Nepasvrifierautomatiquementlamisejour1");
  const std::string ini = folder.File("Util_Ked.ini");
  ASSERT_TRUE(WriteFileBytes(ini, "[Compta]\r\nCt_Nm1=du Nord\r\n"));
  // Each write fault gets its own pass. SCOPED_TRACE names the fault in any failure message.
  for (FileFault f : test::kWriteFaults) {
    SCOPED_TRACE(test::FileFaultName(f));
    platform.Clear();
    {
      test::FileFaultScope fault(f, "Util_Ked.ini");
      // The trigger happens inside the fault scope, and the checks after the scope ends.
      item->trigger();
    }
    EXPECT_FALSE(item->isChecked());
    ASSERT_EQ(platform.Count("MessageBox"), 1u);
    // rfind with position 0 is a prefix test. Only the start of the message is fixed, because the
    // cause after " : " differs by fault.
    EXPECT_EQ(platform.CallsOf("MessageBox")[0].text.rfind(
                  "Impossible d'enregistrer le fichier " + ini + " : ", 0),
              0u);
    // A failed write leaves the earlier file byte for byte, rather than a truncated or partly
    // rewritten one.
    EXPECT_EQ(ReadFileBytes(ini), "[Compta]\r\nCt_Nm1=du Nord\r\n");
  }
  // With no fault left, the same item ticks normally, so the failed attempts left no lasting
  // state.
  item->trigger();
  EXPECT_TRUE(item->isChecked());
}

TEST_F(TUtilfTest, CurrentVersionShowsNothing) {
  index = PageAnswer::Found;
  version = PageAnswer::Found;
  Start();
  // Both pages found means this version is current: two probes and no box.
  EXPECT_EQ(probed.size(), 2u);
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
}

// The switch ticked on day D suspends the check up to D + 30.
TEST_F(TUtilfTest, UpdateSwitchLastsThirtyDays) {
  // Runs outside the fixture with its own folder, fake platform and context, so each day starts
  // from a freshly written switch.
  const int D = 46000;
  for (int today : {D + 30, D + 31}) {
    test::TempDir dir;
    test::FakePlatform fake;
    fake.today = today;
    int probes = 0;
    // Every probe is counted and answered NoAnswer, so only the index probe can ever be asked.
    fake.pageAnswer = [&](const std::string&) {
      ++probes;
      return PageAnswer::NoAnswer;
    };
    AppContext ctx{fake, dir.Folder(), LocaleFormat::French()};
    const std::string ini = dir.File("Util_Ked.ini");
    WritePrivateProfileString("MiseAjour", "NoValide", "1", ini);
    // The switch date is stored in the French short date format that the program reads back.
    WritePrivateProfileString("MiseAjour", "Date", FormatShortDate(D, LocaleFormat::French()), ini);
    AppWindows w(ctx);
    w.main->StartUpChecks();
    // Answers whatever StartUpChecks queued. With the switch still in force, nothing is queued.
    fake.AnswerProbes();
    QAction* item = w.main->updateSwitchAction();
    // Worked case: ticked on day 46000, day 46030 is still within the 30 days, so the switch stays
    // ticked, nothing is probed and NoValide stays 1. Day 46031 is past it, so the switch is
    // cleared, one probe is made and NoValide is rewritten as 0.
    if (today == D + 30) {
      EXPECT_TRUE(item->isChecked());
      EXPECT_EQ(probes, 0);
      EXPECT_EQ(GetPrivateProfileString("MiseAjour", "NoValide", "", ini), "1");
    } else {
      EXPECT_FALSE(item->isChecked());
      EXPECT_EQ(probes, 1);
      EXPECT_EQ(GetPrivateProfileString("MiseAjour", "NoValide", "", ini), "0");
    }
  }
}

TEST_F(TUtilfTest, ToggleWritesTheDayAndTheState) {
  platform.today = 40831;  // 15/10/2011
  Start();
  QAction* item = Item("Nepasvrifierautomatiquementlamisejour1");
  ASSERT_NE(item, nullptr);
  const std::string ini = folder.File("Util_Ked.ini");
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  // Ticking writes the day of the tick and NoValide=1, in that order, into a new [MiseAjour]
  // section.
  EXPECT_EQ(*ReadFileBytes(ini), "[MiseAjour]\r\nDate=15/10/2011\r\nNoValide=1\r\n");
  // A later day for the untick shows that the stored date is not refreshed.
  platform.today = 40840;
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  // Unticking keeps the day it was ticked.
  EXPECT_EQ(*ReadFileBytes(ini), "[MiseAjour]\r\nDate=15/10/2011\r\nNoValide=0\r\n");
}

// Every button of the main window, and what pressing it does.
struct ButtonCase {
  // Object name used to find the button.
  const char* name;
  // Expected text once Qt's '&' shortcut markers are removed.
  const char* caption;
  const char* file;       // document opened, "" when none
  // True when the button checks that the file exists before opening it.
  bool presenceTest;
};

TEST_F(TUtilfTest, DocumentButtonsOpenTheirFileOrSayItIsMissing) {
  const ButtonCase cases[] = {
      {"TacheBp", "Charte des arbitres du Comité", "Charte.pdf", false},
      {"BpTarifs", "Tarifs applicables pour la saison", "Tarifs.pdf", false},
      {"BpAppel", "Appel", "Appel.pdf", true},
      {"bprapport", "Rapport", "RapportArbitrage.pdf", true},
      {"BpFrais", "Frais Arbitrage", "FicheArbitrage.pdf", true},
      {"bpcompte", "Comptable", "DocumentComptable.pdf", true},
      {"BpCode", "Code", "code.pdf", true},
      {"BtTelephone", "Téléphone", "Info_joueurs_cigarettes_téléphones.pdf", true},
      {"BpRpi", "R.P.I.", "RPI.pdf", true},
      {"BpRked", "R.Ked", "RKED.pdf", true},
      {"BtRecommandations", "Recommandations d'arbitrage", "Recommandations.pdf", true},
      {"BtGuide", "Guide pratique d'arbitrage", "Guide.pdf", true},
      {"BtPbPdf", "P D F", "ProblemeArbitrage.pdf", true},
  };
  Start();
  for (const ButtonCase& c : cases) {
    QPushButton* b = Button(c.name);
    ASSERT_NE(b, nullptr) << c.name;
    EXPECT_EQ(b->text().remove('&').toStdString(), c.caption);
    // Each document is looked for in the program's folder.
    const std::string path = folder.Folder() + c.file;
    // Absent: the missing-file message with the presence test, silence without.
    platform.Clear();
    QTest::mouseClick(b, Qt::LeftButton);
    if (c.presenceTest) {
      ASSERT_EQ(platform.Count("ShowMessage"), 1u) << c.name;
      EXPECT_EQ(platform.calls[0].text, "le fichier -> " + path + " <- est manquant");
      EXPECT_EQ(platform.Count("ShellOpen"), 0u);
    } else {
      ASSERT_EQ(platform.Count("ShellOpen"), 1u) << c.name;
      // Without the presence test, the file is handed to the desktop even when absent.
      EXPECT_EQ(platform.calls[0].text, path);
    }
    // Present: opened with the desktop's application.
    WriteFileBytes(path, "%PDF-1.4\n");
    platform.Clear();
    QTest::mouseClick(b, Qt::LeftButton);
    // Exactly one call: when the file exists, the presence test adds no message of its own.
    ASSERT_EQ(platform.calls.size(), 1u) << c.name;
    EXPECT_EQ(platform.calls[0].what, "ShellOpen");
    EXPECT_EQ(platform.calls[0].text, path);
  }
}

TEST_F(TUtilfTest, WindowButtonsShowTheirWindowWhichKeepsItsState) {
  const std::pair<const char*, const char*> cases[] = {
      {"RpImpPV", "TUtil_FPV"},          {"BpGhana", "TUtilGhaF"},
      {"BpSuise", "TOrga_FOrga"},        {"Button3", "TPoulFPrg"},
      {"Button4", "TFMouvChoix"},        {"Button5", "TFUtil_Equilibre"},
      {"BpHorrairesQuatre", "TOrga_FOrga"}, {"BpModification", "TUtilFMod"},
  };
  Start();
  for (auto [button, window] : cases) {
    QWidget* w = nullptr;
    // The window is found by object name among all top-level widgets. BpSuise and
    // BpHorrairesQuatre both show the same organisation window.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == window) w = top;
    ASSERT_NE(w, nullptr) << window;
    w->hide();
    QTest::mouseClick(Button(button), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible()) << button;
    // The mark set between the two clicks must survive, so the second click shows the same widget
    // rather than a new one.
    w->setProperty("kedTestMark", button);
    w->hide();
    QTest::mouseClick(Button(button), Qt::LeftButton);
    EXPECT_EQ(w->property("kedTestMark").toString(), button);  // the same window again
    w->hide();
  }
  // Showing windows involves no platform call at all.
  EXPECT_EQ(platform.calls.size(), 0u);
}

TEST_F(TUtilfTest, OrganisationCommandsPresetTheCompetitionType) {
  Start();
  TOrga_FOrga& orga = *windows->organisation;
  // The cases alternate so that each preset must overwrite the type left by the one before. The
  // buttons and the Swiss bonus item leave -1 whatever came before.
  struct Case { QObject* trigger; int type; } cases[] = {
      {Item("Horaires1"), 0},  // par Paires
      {Item("Horaires2"), 1},  // par Quatre
      {Button("BpHorrairesQuatre"), -1},
      {Item("Horaires1"), 0},
      {Button("BpSuise"), -1},
      {Item("Horaires2"), 1},
      {Item("PatonSuisseBonus1"), -1},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.trigger, nullptr);
    // Actions are triggered directly; anything else in the table is a push button and gets a mouse
    // click.
    if (auto* a = qobject_cast<QAction*>(c.trigger)) a->trigger();
    else QTest::mouseClick(qobject_cast<QPushButton*>(c.trigger), Qt::LeftButton);
    EXPECT_EQ(orga.competitionType(), c.type) << c.trigger->objectName().toStdString();
    EXPECT_TRUE(orga.isVisible());
  }
}

// The popups open on any mouse press, and from the keyboard too: a director
// who works with the keys reaches the assistance and the references.
TEST_F(TUtilfTest, PopupButtonsOpenTheirMenuOnAnyMousePressAndFromTheKeyboard) {
  Start();
  // The window must be shown for its popups to become visible.
  Main().show();
  const std::pair<const char*, int> cases[] = {{"Bt_Aide", 1}, {"BpMcf", 2}, {"BpRnc", 3}};
  for (auto [name, popup] : cases) {
    QMenu* menu = Main().popupMenu(popup);
    for (Qt::MouseButton mb : {Qt::LeftButton, Qt::RightButton}) {
      // mousePress rather than a click: the menu opens on the press itself, for the right button
      // as well as the left.
      QTest::mousePress(Button(name), mb);
      EXPECT_TRUE(menu->isVisible()) << name;
      menu->hide();
    }
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
      // Key events go to the focused widget, so each key is sent with the button focused.
      Button(name)->setFocus();
      QTest::keyClick(Button(name), key);
      EXPECT_TRUE(menu->isVisible()) << name << " " << key;
      menu->hide();
    }
  }
  // Popup 2 holds eight items plus four separators, twelve actions in all.
  EXPECT_EQ(Main().popupMenu(2)->actions().size(), 8 + 4);  // items and separators
}

TEST_F(TUtilfTest, AssistanceOffersTheRemoteControlTool) {
  // The contact numbers are stored in two sections, one per kind of assistance, and each message
  // must show the matching number.
  WriteFileBytes(folder.File("Util_Ked.ini"),
                 "[Assist_MCF]\r\nCt_Nm10=0102030405(Paul)\r\n[Assist_Arb]\r\nCt_Nm11=0607080910(Anne)\r\n");
  test::TempDir tools;
  const test::RemoteToolsOnPath onPath(tools);
  Start();
  struct Case { const char* item; const char* contact; const char* tool; const char* command; } cases[] = {
      {"ProblmesavecMagicContest1", "0102030405(Paul)", "AnyDesk.exe", "anydesk"},   // popup
      {"ProblmesavecMagicContest2", "0102030405(Paul)", "AnyDesk.exe", "anydesk"},   // menu
      {"Problmedarbitrage1", "0607080910(Anne)", "TeamViewerQS_fr.exe", "teamviewer"},
      {"Problmesdarbitrage1", "0607080910(Anne)", "TeamViewerQS_fr.exe", "teamviewer"},
  };
  for (const Case& c : cases) {
    QAction* a = Item(c.item);
    ASSERT_NE(a, nullptr) << c.item;
    platform.Clear();
    // The first trigger is answered No: only the information box is recorded and no tool starts.
    platform.boxAnswers = {BtnNo};
    a->trigger();
    ASSERT_EQ(platform.calls.size(), 1u) << c.item;
    // The numbers to call are information, not an error.
    EXPECT_EQ(platform.calls[0].kind, MessageKind::Information);
    EXPECT_NE(platform.calls[0].text.find(c.contact), std::string::npos);
    platform.Clear();
    // The second trigger is answered Yes, and the tool for that kind of assistance must be
    // started.
    platform.boxAnswers = {BtnYes};
    a->trigger();
    test::ExpectToolStarted(platform, folder.Folder(), c.tool, tools.File(c.command));
  }
}

// On a system without the tool the director is told where to get it.
TEST_F(TUtilfTest, AMissingRemoteControlToolSaysWhereToGetIt) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows opens the copy shipped in the program's folder";
#else
  // PATH points at an empty folder so that no tool can be found. It is restored right after the
  // trigger, before any ASSERT can return early and leave it changed.
  const QByteArray saved = qgetenv("PATH");
  test::TempDir empty;
  qputenv("PATH", QByteArray::fromStdString(empty.Folder()));
  Start();
  platform.Clear();
  Item("PrisedecontrledistancePuiscontacterlaide1")->trigger();
  qputenv("PATH", saved);
  ASSERT_EQ(platform.calls.size(), 1u);
  EXPECT_EQ(platform.calls[0].what, "MessageBox");
  EXPECT_EQ(platform.calls[0].kind, MessageKind::Information);
  EXPECT_EQ(platform.calls[0].text,
            "AnyDesk n'est pas installé sur cet ordinateur.\r\rTéléchargez-le pour Linux sur :\r"
            "https://anydesk.com/fr/downloads/linux\rpuis installez-le et recommencez.");
#endif
}

TEST_F(TUtilfTest, WebPageMailAndRemoteControl) {
  Start();
  // Both web items open the same index page.
  for (const char* item : {"PageWebArbitragetlchargement1", "PageTlchargementlogicielsetMisejour1"}) {
    platform.Clear();
    Item(item)->trigger();
    ASSERT_EQ(platform.calls.size(), 1u) << item;
    EXPECT_EQ(platform.calls[0].text, IndexPageAddress());
  }
  {
    // The tools are on the path only inside this block, so the mail checks below run without them.
    test::TempDir tools;
    const test::RemoteToolsOnPath onPath(tools);
    platform.Clear();
    Item("PrisedecontrledistancePuiscontacterlaide1")->trigger();
    ASSERT_EQ(platform.calls.size(), 1u);
    test::ExpectToolStarted(platform, folder.Folder(), "AnyDesk.exe", tools.File("anydesk"));
  }

  QAction* mail = Item("McrireRemarquesamliorations1");
  ASSERT_NE(mail, nullptr);
  platform.Clear();
  mail->trigger();
  ASSERT_EQ(platform.calls.size(), 1u);
  EXPECT_EQ(platform.calls[0].text, MailAddress());
  platform.Clear();
  // The mail address is still handed to the desktop and recorded, so the check below counts only
  // boxes. The failed open gives a warning with a single Yes button.
  platform.shellOpenResult = false;
  mail->trigger();
  ASSERT_EQ(platform.Count("MessageBox"), 1u);
  const auto box = platform.CallsOf("MessageBox")[0];
  EXPECT_EQ(box.kind, MessageKind::Warning);
  EXPECT_EQ(box.buttons, unsigned(BtnYes));
  EXPECT_EQ(box.text, MailFailedMessage());
}

TEST_F(TUtilfTest, MenuDocumentItemsOpenTheirFile) {
  Start();
  const std::pair<const char*, const char*> cases[] = {
      {"Chartedesarbitres1", "Charte.pdf"},
      {"TarifsEpreuvesFdrales1", "Tarifs.pdf"},
      {"ManuelBridgematePro1", "BridgMat_Pro_Serveur.pdf"},
      {"AvecBridgemate1", "Magic_Contest_TPP.pdf"},
      {"SansBridgemate1", "MCF_Paires.pdf"},
      {"Tournoirgional1", "MCF_tournois_regionaux.pdf"},
      {"AvecBridgemate2", "manuel_magic_contest_equipes_QLM.pdf"},
      {"SansBridgemate2", "MCF_Quatre.pdf"},
      {"GaNasansBridgeMates1", "MCF_GaNa_SansBM.pdf"},
      {"AmricainsansBridgeMates1", "MCF_Americain.pdf"},
  };
  // None of these files exists in the folder, and each is still handed to the desktop, because
  // these items do no presence test.
  for (auto [item, file] : cases) {
    QAction* a = Item(item);
    ASSERT_NE(a, nullptr) << item;
    platform.Clear();
    a->trigger();
    ASSERT_EQ(platform.calls.size(), 1u) << item;
    EXPECT_EQ(platform.calls[0].what, "ShellOpen");
    EXPECT_EQ(platform.calls[0].text, folder.Folder() + file);
  }
  // With the presence test, absent files are reported.
  for (auto [item, file] : {std::pair{"CodeInternational1", "code.pdf"},
                            std::pair{"RglementNationaldesComptitions1", "RNC.pdf"},
                            std::pair{"AccsauRNC1", "RNC.pdf"},
                            std::pair{"ModificationduRNC1", "RNCM.pdf"},
                            std::pair{"Comptable1", "DocumentComptable.pdf"}}) {
    platform.Clear();
    Item(item)->trigger();
    ASSERT_EQ(platform.Count("ShowMessage"), 1u) << item;
    EXPECT_NE(platform.calls[0].text.find(file), std::string::npos);
  }
}

TEST_F(TUtilfTest, DisabledCommandsNeverAct) {
  Start();
  QPushButton* tableur = Button("BtPbXls");
  ASSERT_NE(tableur, nullptr);
  EXPECT_FALSE(tableur->isEnabled());
  // A click on the disabled button must cause no platform call, which the final check confirms.
  QTest::mouseClick(tableur, Qt::LeftButton);
  int disabled = 0;
  for (QAction* a : Main().findChildren<QAction*>()) {
    // Actions are picked by name prefix or by exact caption. At least six must match, so a rename
    // cannot make the loop check nothing.
    if (!a->objectName().startsWith("InitialisationParamtresMCF") && a->text() != "Poule" &&
        a->text() != "Suisse" && a->text() != "Américain" && a->text() != "Baromètre (Poule)")
      continue;
    ++disabled;
    EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    a->trigger();  // a disabled action ignores it
  }
  EXPECT_GE(disabled, 6);
  // Neither the disabled button nor any disabled action reached the platform.
  EXPECT_TRUE(platform.calls.empty());
}

TEST_F(TUtilfTest, CommissionDappelPrintsTheTemplateOfTheProgramsFolder) {
  // The report template is copied from the build's binary folder into the program's folder, where
  // the command looks for it.
  auto form = ReadFileBytes(std::string(KED_TEST_BIN_DIR) + "/commis.frf");
  ASSERT_TRUE(form.has_value());
  WriteFileBytes(folder.File("commis.frf"), *form);
  Start();
  // The button and the menu item each preview the report, hence two previews. The template path is
  // that of the folder's copy.
  QTest::mouseClick(Button("BpCommi"), Qt::LeftButton);
  Item("Commissiondappel1")->trigger();  // "Co&mmission d'appel" of the Impression menu
  ASSERT_EQ(platform.Count("ShowReportPreview"), 2u);
  EXPECT_EQ(platform.calls[0].text, folder.Folder() + "commis.frf");
  ASSERT_EQ(platform.previews.size(), 2u);
  // The recorded copy of the first preview holds one page.
  EXPECT_EQ(platform.previews[0]->pages.size(), 1u);
  // The export of the same name is another command.
  EXPECT_EQ(Item("Commissiondappel2")->parent()->objectName(), "Modles1");
}

TEST_F(TUtilfTest, QuitEndsTheProgram) {
  Start();
  // The spy counts each emission of terminate. The button and the menu item each add one.
  QSignalSpy spy(&Main(), &TUtilf::terminate);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(Main().terminateRequested());
  Item("Quitter1")->trigger();
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(TUtilfTest, F1ShowsTheHelpPageOfTheFocusedControl) {
  Start();
  Main().show();
  // Buttons are paired with their help topic numbers, and several buttons share a number. Each
  // press must open the folder's Util_Ked.hlp at that number.
  const std::pair<const char*, int> cases[] = {
      {"bprapport", 4}, {"BpWRapport", 4}, {"BpCommi", 5}, {"BpWFrais", 5},
      {"BpAppel", 6},   {"BpWappel", 6},   {"TacheBp", 8}, {"BpCode", 1}};
  for (auto [name, number] : cases) {
    platform.Clear();
    Button(name)->setFocus();
    QTest::keyClick(Button(name), Qt::Key_F1);
    ASSERT_EQ(platform.Count("ShowHelp"), 1u) << name;
    EXPECT_EQ(platform.calls[0].number, number) << name;
    EXPECT_EQ(platform.calls[0].text, folder.Folder() + "Util_Ked.hlp");
  }
}

TEST_F(TUtilfTest, HintsOverThePanels) {
  Start();
  EXPECT_EQ(Button("BpAppel")->toolTip(), "Impression des documents");
  EXPECT_EQ(Button("BpCommi")->toolTip(), "Impression des documents");
  EXPECT_EQ(Button("BpWappel")->toolTip(), "Création d'un fichier Word");
  EXPECT_EQ(Button("BpWCompte")->toolTip(), "Création d'un fichier Word");
  EXPECT_EQ(Button("BpWFrais")->toolTip(), "Création d'un fichier Excel");
  // These two buttons show no hint.
  EXPECT_EQ(Button("BpCode")->toolTip(), "");
  EXPECT_EQ(Button("TacheBp")->toolTip(), "");
}

}  // namespace
}  // namespace ked
