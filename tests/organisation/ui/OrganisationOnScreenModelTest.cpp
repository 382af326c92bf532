// Random sequences of what a director does in the organisation window: typing
// into the counts, the start, the participants and the places (valid, out of
// range, letters, empty, left unfinished), arrows, ticks, types clicked or
// preset by the main window, the copy of the timetable, visits to other
// windows. After each step what is shown must be what the session holds, and
// what is shown and copied must be what the calculators give for the fields
// on screen; the only messages are those of participants or entries that do
// not read.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "OrgaWindowFixture.h"
#include "organisation/Distribution.h"
#include "organisation/OrganisationSession.h"
#include "organisation/PattonBonus.h"
#include "organisation/RuntimeFailure.h"
#include "organisation/ui/WindowsColour.h"
#include "platform/RuntimeConvert.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked::test {
namespace {

using orga::CompetitionType;
using orga::kGapCount;
using orga::kMaxSessions;

// Drives the window with a random sequence of user actions, fixed by the seed parameter, while
// keeping its own record of what the distribution should show and which messages should have
// appeared. After each step every control is checked against the session and against the
// calculators fed with the values on screen.
class OrganisationOnScreenModel : public OrgaWindowTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // The texts shown at start are recorded so that `Observe` reacts only to later changes.
  void SetUp() override {
    Activate(*window);
    for (const QString& name : DistributionFields()) known[name] = Spin(name)->text();
  }

  // Both bounds are inclusive; drawing from the seeded generator makes a seed replay the same
  // sequence.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  template <class T>
  const T& PickOf(const std::vector<T>& items) {
    // Every list passed here is non-empty, so the index range is valid.
    return items[Pick(0, static_cast<int>(items.size()) - 1)];
  }
  bool Reachable(QWidget* w) { return w->isVisible() && w->isEnabled(); }
  // Covers all centres up to the maximum, hidden rows included, because a hidden field's text can
  // still change.
  std::vector<QString> DistributionFields() {
    std::vector<QString> names = {"Qa", "Qo"};
    for (int n = 1; n <= orga::kMaxCentres; ++n) names.push_back("Ce" + QString::number(n));
    return names;
  }

  // --- the model: what the window computed, as the calculators give it -------

  // The places as the calculator shares them for what the fields show: every
  // text that changes to a non-empty one computes them.
  void Observe() {
    // Every changed text is recorded, but only a non-empty one recomputes: clearing a field and
    // then typing "5" recomputes once, on the "5".
    for (const QString& name : DistributionFields()) {
      const QString text = Spin(name)->text();
      if (text == known[name]) continue;
      known[name] = text;
      if (!text.isEmpty()) Redistribute();
    }
  }
  // Mirrors the window's computation: qualified minus ex officio, spread over the entries of the
  // shown rows only.
  void Redistribute() {
    const int centres = Spin("Centres")->value();
    std::vector<int> entries;
    for (int n = 0; n < centres; ++n) entries.push_back(Spin("Ce" + QString::number(n + 1))->value());
    try {
      const auto shares = orga::DistributePlaces(Spin("Qa")->value() - Spin("Qo")->value(), entries);
      // Only the shown rows are overwritten; hidden rows keep whatever shares they had before.
      for (int n = 0; n < centres; ++n) distributed[n] = shares[n];
    } catch (const orga::RuntimeFailure& failure) {
      expectedMessages.push_back(failure.what());
    }
  }
  bool AnyPauseTicked() {
    for (int n = 1; n <= kGapCount; ++n)
      if (Box("Ps" + QString::number(n))->isChecked()) return true;
    return false;
  }
  // A pause ticked, or participants typed beside a ticked pause, read them.
  void ParticipantsRead() {
    // Any participants text that does not read as an integer is expected to raise one message.
    const std::string participants = Text("Cb_Nb_Part").toStdString();
    if (!StrToInt(participants)) expectedMessages.push_back(NotAnIntegerMessage(participants));
  }

  // --- acting as the director -------------------------------------------------

  // Into the field as a person goes: the previous field is left first.
  void Focus(QWidget* field) {
    // Moving focus makes the previous field lose it, which can bring an out-of-range value back
    // into range and so change a distribution text.
    field->setFocus(Qt::MouseFocusReason);
    Observe();
  }
  // Keys one by one over the field's text, then Tab, Enter or nothing.
  void Type(QWidget* field, const QString& keys, Qt::Key end) {
    Focus(field);
    // Selecting all and then pressing Backspace empties the field whatever it held.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    Observe();
    // Each key is observed separately because each intermediate text can recompute: typing "12"
    // computes with "1", then with "12", and a failing intermediate adds its own message.
    for (const QChar key : keys) {
      QTest::keyClicks(field, QString(key));
      Observe();
    }
    if (end != Qt::Key_unknown) QTest::keyClick(field, end);
    Observe();
  }
  // Tab five times in ten, Enter four times, and one time in ten the field is left unfinished.
  Qt::Key EndKey() {
    const int end = Pick(0, 9);
    return end < 5 ? Qt::Key_Tab : end < 9 ? Qt::Key_Enter : Qt::Key_unknown;
  }
  // Half the picks are in range; the others go above the maximum by 1 to 40, below the minimum by
  // 1 to 3, are not numbers, or are empty.
  std::string CountKeys(IntRange range) {
    switch (Pick(0, 7)) {
      case 0: return std::to_string(range.high + Pick(1, 40));
      case 1: return std::to_string(range.low - Pick(1, 3));
      case 2: return PickOf<std::string>({"x", "1a", "a1", " "});
      case 3: return "";
      default: return std::to_string(Pick(range.low, range.high));
    }
  }

  std::string TypeACount() {
    std::vector<QString> names = {"NbEq", "NbTr", "NbSe", "NbDo"};
    for (int n = 1; n <= kGapCount; ++n) names.push_back("Rp" + QString::number(n));
    const QString name = PickOf(names);
    TypedSpinBox* field = Typed(name);
    // An empty result makes `Act` draw again, so a hidden or disabled field costs no step.
    if (!Reachable(field)) return "";
    const std::string keys = CountKeys(field->range());
    Type(field, QString::fromStdString(keys), EndKey());
    return "« " + keys + " » dans " + name.toStdString();
  }
  std::string TypeTheStart() {
    auto* start = Find<TypedTimeEdit>("Heure");
    if (!Reachable(start)) return "";
    const std::string keys =
        PickOf<std::string>({"1530", "9:30", "0800", "23:59", "15:00:30", "24:00", "midi", "", "7"});
    Type(start, QString::fromStdString(keys), EndKey());
    return "« " + keys + " » dans Heure";
  }
  std::string Arrow() {
    std::vector<QString> names = {"NbEq", "NbTr", "NbSe", "NbDo", "Rp1", "Rp2"};
    const QString name = PickOf(names);
    TypedSpinBox* field = Typed(name);
    if (!Reachable(field)) return "";
    Focus(field);
    const bool up = Pick(0, 1);
    QTest::keyClick(field, up ? Qt::Key_Up : Qt::Key_Down);
    return std::string(up ? "flèche haut" : "flèche bas") + " dans " + name.toStdString();
  }
  std::string Tick() {
    const QString name = QString(Pick(0, 1) ? "Ps" : "Pp") + QString::number(Pick(1, kGapCount));
    QCheckBox* box = Box(name);
    if (!box->isVisible()) return "";
    // Decided before the click: only ticking an enabled, unticked pause reads the participants;
    // unticking and meal boxes do not.
    const bool pauseTicked = name.startsWith("Ps") && box->isEnabled() && !box->isChecked();
    ClickButton(box);
    if (pauseTicked) ParticipantsRead();
    return "clic sur " + name.toStdString();
  }
  std::string ClickAType() {
    const int item = Pick(0, 2);
    ClickButton(Group("RgType")->item(item));
    return "type " + std::to_string(item);
  }
  std::string PresetFromTheMainWindow() {
    // The range −1 to 3 goes one past the group's items on each side.
    const int item = Pick(-1, 3);
    Preset(item);
    return "type " + std::to_string(item) + " par la fenêtre principale";
  }
  std::string ClickStartOrScreens() {
    const char* group = Pick(0, 1) ? "RG1" : "Ecran";
    const int item = Pick(0, 1);
    ClickButton(Group(group)->item(item));
    return std::string("clic sur ") + group + " " + std::to_string(item);
  }
  std::string TypeParticipants() {
    const std::string keys = PickOf<std::string>(
        {std::to_string(Pick(1, 60)), std::to_string(Pick(1, 60)), "ab", "3x", "", "0", "100", "x"});
    QLineEdit* edit = Find<QComboBox>("Cb_Nb_Part")->lineEdit();
    Focus(edit);
    edit->selectAll();
    QString before = edit->text();
    // After each key, a changed non-empty text is read while a pause is ticked: with a pause
    // ticked, "3x" reads "3" without a message and then "3x" with one.
    auto keyed = [&](auto press) {
      press();
      Observe();
      if (edit->text() == before) return;
      before = edit->text();
      if (!before.isEmpty() && AnyPauseTicked()) ParticipantsRead();
    };
    keyed([&] { QTest::keyClick(edit, Qt::Key_Backspace); });
    for (const char key : keys) keyed([&] { QTest::keyClicks(edit, QString(QChar(key))); });
    keyed([&] { QTest::keyClick(edit, Qt::Key_Tab); });
    return "« " + keys + " » participants";
  }
  std::string ChangeTheDate() {
    auto* date = Find<QDateEdit>("DateComp");
    if (!Reachable(date)) return "";
    Focus(date);
    QTest::keyClick(date, Pick(0, 1) ? Qt::Key_Up : Qt::Key_Down);
    return "date " + date->date().toString().toStdString();
  }
  std::string TypePlaces() {
    std::vector<QString> names = {"Qa", "Qo"};
    // Only the entries of shown rows are candidates.
    for (int n = 1; n <= Spin("Centres")->value(); ++n) names.push_back("Ce" + QString::number(n));
    const QString name = PickOf(names);
    RangeSpinEdit* field = Spin(name);
    // One time in four an arrow is used instead of typing.
    if (Pick(0, 3) == 0) {
      Focus(field);
      QTest::keyClick(field, Pick(0, 1) ? Qt::Key_Up : Qt::Key_Down);
      // The arrow's change is observed at once, since `Focus` observed before the key.
      Observe();
      return "flèche dans " + name.toStdString();
    }
    const std::string keys = PickOf<std::string>(
        {std::to_string(Pick(field->minimum(), field->maximum())), std::to_string(Pick(0, 9)),
         std::to_string(field->maximum() + Pick(1, 900)), "", "-", "-3", "+2", "x4", "0"});
    Type(field, QString::fromStdString(keys), Pick(0, 2) ? Qt::Key_Tab : Qt::Key_unknown);
    return "« " + keys + " » dans " + name.toStdString();
  }
  std::string ChangeTheCentres() {
    RangeSpinEdit* centres = Spin("Centres");
    Focus(centres);
    // The new count is not observed here: as the panel test shows, the count alone does not
    // recompute.
    QTest::keyClick(centres, Pick(0, 1) ? Qt::Key_Up : Qt::Key_Down);
    return "centres " + std::to_string(centres->value());
  }
  std::string Copy() {
    const size_t before = platform.Count("CopyToClipboard");
    QTest::mouseClick(Find<QPushButton>("BtCopierHoraires"), Qt::LeftButton);
    const auto copies = platform.CallsOf("CopyToClipboard");
    EXPECT_EQ(copies.size(), before + 1);
    // The text is compared only when exactly one copy was made, so a missing copy reports just the
    // count.
    if (copies.size() == before + 1)
      EXPECT_EQ(copies.back().text,
                (Text("Phrase") + "\n" + Text("Horraire") + "\n" + Text("Modalite") + "\n").toStdString());
    return "copie";
  }
  std::string Quit() {
    const char* button = Pick(0, 1) ? "Button1" : "BtQuitter";
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    // Either button hides the window; activating it again checks that what it shows survives being
    // closed.
    EXPECT_FALSE(window->isVisible());
    Activate(*window);
    return std::string("Quitter ") + button + ", puis retour";
  }

  std::string Act() {
    // Sixteen equally likely cases: typing a count and typing places each take two of them, and
    // every other action takes one.
    switch (Pick(0, 15)) {
      case 0:
      case 1: return TypeACount();
      case 2: return TypeTheStart();
      case 3: return Arrow();
      case 4: return Tick();
      case 5: return ClickAType();
      case 6: return PresetFromTheMainWindow();
      case 7: return ClickStartOrScreens();
      case 8: return TypeParticipants();
      case 9: return ChangeTheDate();
      case 10:
      case 11: return TypePlaces();
      case 12: return ChangeTheCentres();
      case 13: return Copy();
      case 14:
        if (Pick(0, 1)) {
          VisitAnotherWindow(*window);
          return "autre fenêtre";
        }
        ReturnFromAnotherApplication(*window);
        return "autre application";
      default: return Quit();
    }
  }

  // --- what must hold after every step -----------------------------------------

  // Every control shows what the session holds.
  void ExpectTheSessionShown() {
    const orga::TimetableSession& t = window->Session().Timetable();
    const orga::TimetableInput& in = t.Input();
    // The group's index is compared with the session's type as an integer.
    EXPECT_EQ(Group("RgType")->itemIndex(), static_cast<int>(in.type));
    EXPECT_EQ(Group("RG1")->itemIndex(), t.StartPreset());
    const CivilDate day = CivilFromDayNumber(in.date);
    EXPECT_EQ(Find<QDateEdit>("DateComp")->date(), QDate(day.year, day.month, day.day));
    EXPECT_EQ(Find<TypedTimeEdit>("Heure")->seconds(), t.StartMinutes() * 60);
    EXPECT_EQ(Find<TypedTimeEdit>("Heure")->committedText().toStdString(), in.start);
    EXPECT_EQ(Typed("NbSe")->value(), in.sessions);
    EXPECT_EQ(Typed("NbDo")->value(), in.deals);
    // Item 0 stands for screens in use, item 1 for none.
    EXPECT_EQ(Group("Ecran")->itemIndex(), in.screens ? 0 : 1);
    EXPECT_EQ(Text("Cb_Nb_Part").toStdString(), t.Participants());
    EXPECT_EQ(Text("Lb_Part").toStdString(), t.ParticipantsLabel());
    for (const char* name : {"Ecran", "DateComp", "Heure", "NbSe", "NbDo"})
      EXPECT_EQ(Find<QWidget>(name)->isEnabled(), t.FieldsOpen()) << name;
    const orga::TimetableLines& lines = t.Lines();
    for (int n = 0; n < kGapCount; ++n) {
      const QString i = QString::number(n + 1);
      EXPECT_EQ(Box("Ps" + i)->isChecked(), in.pause[n]) << n;
      EXPECT_EQ(Box("Pp" + i)->isChecked(), in.meal[n]) << n;
      EXPECT_EQ(Typed("Rp" + i)->value(), in.gap[n]) << n;
      EXPECT_EQ(Box("Ps" + i)->isEnabled(), t.PauseOpen(n)) << n;
      EXPECT_EQ(Box("Pp" + i)->isEnabled(), t.MealOpen(n)) << n;
      EXPECT_EQ(Typed("Rp" + i)->isEnabled(), t.FieldsOpen()) << n;
      // Gap rows sit between sessions, so with 3 sessions gaps 1 and 2 are shown and the rest are
      // hidden.
      for (const char* prefix : {"Pau", "Ps", "Rep", "Pp", "Rp"})
        EXPECT_EQ(Shown(prefix + i), n + 1 < lines.sessions) << prefix << n + 1;
    }
    EXPECT_EQ(Text("Sc0").toStdString(), lines.length);
    for (int n = 0; n < kMaxSessions; ++n) {
      const QString i = QString::number(n + 1);
      EXPECT_EQ(Text("Sc" + i).toStdString(), lines.start[n]) << n;
      EXPECT_EQ(Text("Sf" + i).toStdString(), lines.end[n]) << n;
      EXPECT_EQ(Shown("Sc" + i), n < lines.sessions) << n;
      EXPECT_EQ(Shown("Seance" + i), n < lines.sessions) << n;
    }
    EXPECT_EQ(Text("Phrase").toStdString(), lines.sentence);
    EXPECT_EQ(Text("Horraire").toStdString(), lines.timetable);
    EXPECT_EQ(Text("Modalite").toStdString(), lines.modalities);

    const orga::PattonSession& p = window->Session().Patton();
    EXPECT_EQ(Typed("NbEq")->value(), p.Teams());
    EXPECT_EQ(Typed("NbTr")->value(), p.Rounds());
    EXPECT_EQ(Text("Bonus").toStdString(), p.Bonus());
    EXPECT_EQ(Background("Bonus"), orga::ColourFromWindows(p.Colour()));
    EXPECT_EQ(Text("Information").toStdString(), p.Advice());

    const orga::DistributionSession& d = window->Session().Distribution();
    EXPECT_EQ(Spin("Centres")->value(), d.Centres());
    EXPECT_EQ(Text("Qa").toStdString(), d.Qualified().text);
    EXPECT_EQ(Text("Qo").toStdString(), d.ExOfficio().text);
    for (int n = 0; n < orga::kMaxCentres; ++n) {
      const QString i = QString::number(n + 1);
      const orga::CentreFigures& figures = d.Figures(n);
      EXPECT_EQ(Text("Ce" + i).toStdString(), d.Entries(n).text) << n;
      EXPECT_EQ(Text("E" + i).toStdString(), figures.share) << n;
      EXPECT_EQ(Text("Q" + i).toStdString(), figures.places) << n;
      // The colour is compared only when the session holds one for that centre.
      if (figures.colour) EXPECT_EQ(Background("E" + i), orga::ColourFromWindows(*figures.colour)) << n;
      for (const char* prefix : {"Etiq", "Ce", "E", "Q"})
        EXPECT_EQ(Shown(prefix + i), d.RowShown(n)) << prefix << n + 1;
    }
  }

  // The timetable's fields as the screen shows them.
  orga::TimetableInput TimetableOnScreen() {
    orga::TimetableInput in;
    // The group's index is cast as it stands to the type enumeration.
    in.type = static_cast<CompetitionType>(Group("RgType")->itemIndex());
    const QDate date = Find<QDateEdit>("DateComp")->date();
    in.date = DayNumberFromCivil({date.year(), date.month(), date.day()});
    in.start = Find<TypedTimeEdit>("Heure")->committedText().toStdString();
    in.sessions = Typed("NbSe")->value();
    in.deals = Typed("NbDo")->value();
    in.screens = Group("Ecran")->itemIndex() == 0;
    for (int n = 0; n < kGapCount; ++n) {
      const QString i = QString::number(n + 1);
      in.pause[n] = Box("Ps" + i)->isChecked();
      in.meal[n] = Box("Pp" + i)->isChecked();
      in.gap[n] = Typed("Rp" + i)->value();
    }
    return in;
  }
  bool ShowsTheTimetableOf(const orga::TimetableInput& in) {
    const orga::TimetableResult r = orga::BuildTimetable(in, context.locale);
    // Any calculator failure, or any text differing from what the calculator builds, counts as not
    // shown.
    if (r.failure || Text("Phrase").toStdString() != r.sentence ||
        Text("Horraire").toStdString() != r.timetable || Text("Modalite").toStdString() != r.modalities ||
        Text("Sc0").toStdString() != r.lengthText)
      return false;
    // Only the rows of the sessions the calculator produced are compared.
    for (int n = 0; n < r.sessions; ++n) {
      const QString i = QString::number(n + 1);
      if (Text("Sc" + i).toStdString() != r.startText[n] || Text("Sf" + i).toStdString() != r.endText[n])
        return false;
    }
    return true;
  }

  // What is shown is computed from what the fields show.
  void ExpectTheScreensFigures() {
    // The timetable of the fields; while no type is selected after a preset of
    // none from the main window, it may still be the last type's.
    orga::TimetableInput in = TimetableOnScreen();
    // The last type is remembered only while one is selected, so it is available for the fallback
    // below.
    if (in.type != CompetitionType::None) lastType = in.type;
    bool shown = ShowsTheTimetableOf(in);
    if (!shown && in.type == CompetitionType::None) {
      in.type = lastType;
      shown = ShowsTheTimetableOf(in);
    }
    EXPECT_TRUE(shown) << Text("Phrase").toStdString() << "\n" << Text("Modalite").toStdString();

    const int teams = Typed("NbEq")->value(), rounds = Typed("NbTr")->value();
    EXPECT_EQ(Text("Bonus").toStdString(), orga::BonusText(orga::PattonBonus(teams, rounds), context.locale));
    const auto advice = orga::AdviceFor(teams, rounds);
    // Without advice the remaining checks of this step cannot be made, so the step ends here.
    ASSERT_TRUE(advice);
    EXPECT_EQ(Text("Information").toStdString(), orga::AdviceText(*advice));
    EXPECT_EQ(Background("Bonus"), orga::ColourFromWindows(orga::AdviceColour(*advice)));

    for (int n = 0; n < orga::kMaxCentres; ++n) {
      const QString i = QString::number(n + 1);
      // A centre never distributed still shows the placeholders from creation.
      if (!distributed[n]) {
        EXPECT_EQ(Text("E" + i), "0,0") << n;
        EXPECT_EQ(Text("Q" + i), "0") << n;
        continue;
      }
      EXPECT_EQ(Text("E" + i).toStdString(), orga::ShareText(distributed[n]->share, context.locale)) << n;
      EXPECT_EQ(Text("Q" + i).toStdString(), std::to_string(distributed[n]->places)) << n;
      // Red marks a share near a half, green any other share.
      EXPECT_EQ(Background("E" + i),
                orga::ColourFromWindows(distributed[n]->nearHalf ? orga::kShareRed : orga::kShareGreen))
          << n;
    }
    // Messages must match in number and order: a message that is missing, extra or out of order
    // fails.
    EXPECT_EQ(Messages(), expectedMessages);
    // Every message is expected through `ShowMessage`; none may come through a message box.
    EXPECT_EQ(platform.Count("MessageBox"), 0u);
  }

  // Seeded from the test parameter, so a failing run can be replayed from its seed.
  std::mt19937 random{GetParam()};
  std::map<QString, QString> known;  // the distribution fields' texts as last observed
  // Empty until a successful distribution covers that centre.
  std::array<std::optional<orga::CentreShare>, orga::kMaxCentres> distributed;
  std::vector<std::string> expectedMessages;
  // Starts at `None`, so before any type has been selected the fallback tries `None` again.
  CompetitionType lastType = CompetitionType::None;
};

TEST_P(OrganisationOnScreenModel, WhatIsShownAndCopiedIsComputedFromTheFieldsOnScreen) {
  for (int step = 0; step < 80; ++step) {
    // A control out of reach (hidden, or closed until a type is chosen) is
    // left for another action.
    std::string what;
    while (what.empty()) what = Act();
    // Catches changes made by the action itself, such as a field brought back into range when
    // focus left it.
    Observe();
    SCOPED_TRACE("étape " + std::to_string(step) + " (" + what + ")");
    ExpectTheSessionShown();
    ExpectTheScreensFigures();
    // The run stops at the first failing step, since later steps would be checked against a model
    // that has already gone astray.
    if (HasFailure()) return;
  }
}

// Ten runs, seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, OrganisationOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked::test
