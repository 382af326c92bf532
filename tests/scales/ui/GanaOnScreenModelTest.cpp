// Random sequences of what a director does in the GaNa window (numbers, times
// and texts typed as he types them, right or wrong, arrows, the screens, the
// half-time, Escape, visits to other windows, both printouts) and, after each
// step, what is shown is what the session holds, the session is what he did,
// and what the report gets and prints is what is on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <optional>
#include <random>

#include "platform/TypedValue.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/GanaSession.h"
#include "scales/ui/ReportTexts.h"
#include "scales/ui/TUtilGhaF.h"
#include "support/FakePlatform.h"
#include "support/ui/TypingSupport.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked::test {
namespace {

// What the director expects from what he did, worked out apart from the window.
struct GanaModel {
  int boards = 14;
  bool screens = true;
  int start = 14 * 3600;
  std::array<int, 3> ends = GanaEndSeconds(14, true, 14 * 3600);
  std::array<std::string, 3> teams = {"(8)  Equipe", "(11)  Equipe", "(14) Equipe "};
  std::array<std::string, 3> tables = {"B10", "B11", "B12"};
  std::array<std::string, 3> series = {"1-14", "15-28", "29-42"};
  bool halfTime = false;

  void RewriteEnds() { ends = GanaEndSeconds(boards, screens, start); }
  void TakeBoards(int n) {
    if (n == boards) return;  // the field commits a change only
    boards = n;
    series = GanaSeries(n);
    RewriteEnds();
  }
  int Time(int k) const { return k == 0 ? start : ends[k - 1]; }
  bool Unsaved() const {
    return teams != GanaModel{}.teams || tables != GanaModel{}.tables;
  }
};

std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

// "19:46:30" printed as the templates print it: without the seconds.
std::string HoursMinutes(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600, seconds / 60 % 60);
  return text;
}

// Keys typed into a number field and what the field takes of them (nothing: a refusal).
struct TypedNumber {
  std::string keys;
  std::optional<int> value;
};

// Keys typed into a time field and the time they give (nothing: a refusal).
struct TypedTime {
  std::string keys;
  std::optional<int> seconds;
};

const char* const kTimeFields[] = {"Ho1", "Ho2", "Ho3", "Ho4"};
const char* const kTextFields[3][3] = {{"EqA", "EqB", "EqC"}, {"TaA", "TaB", "TaC"}, {"SeA", "SeB", "SeC"}};

class GanaOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { Activate(window); }

  template <typename W>
  W* Find(const char* name) {
    W* widget = window.findChild<W*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  Qt::Key CommitKey() { return Pick(0, 1) ? Qt::Key_Tab : Qt::Key_Enter; }

  // The keys one by one over the field's text, as the director types them.
  void Type(QWidget* field, const std::string& keys) {
    test::TypeInto(field, QString::fromStdString(keys), Qt::Key_unknown);
  }

  TypedNumber NumberKeys() {
    switch (Pick(0, 6)) {
      case 0:
      case 1:
      case 2: {
        const int n = Pick(1, 32);
        return {Pick(0, 3) ? std::to_string(n) : "+" + std::to_string(n), n};
      }
      case 3:
        return {std::to_string(Pick(0, 1) ? 0 : Pick(33, 999)), std::nullopt};
      case 4:
        return {"-" + std::to_string(Pick(1, 9)), std::nullopt};
      case 5:
        return {Pick(0, 1) ? "dix" : "1a", std::nullopt};
      default:
        return {"", std::nullopt};
    }
  }

  TypedTime TimeKeys() {
    const int h = Pick(0, 23), m = Pick(0, 59), s = Pick(0, 59);
    const std::string hh = std::to_string(h), mm = (m < 10 ? "0" : "") + std::to_string(m),
                      ss = (s < 10 ? "0" : "") + std::to_string(s);
    switch (Pick(0, 7)) {
      case 0:
        return {hh + ":" + mm, h * 3600 + m * 60};
      case 1:
        return {hh + mm, h * 3600 + m * 60};
      case 2:
        return {hh + ":" + mm + ":" + ss, h * 3600 + m * 60 + s};
      case 3:
        return {hh + "h" + mm, h * 3600 + m * 60};
      case 4:
        return {std::to_string(Pick(24, 99)) + ":" + mm, std::nullopt};
      case 5:
        return {hh + ":" + std::to_string(Pick(60, 99)), std::nullopt};
      case 6:
        return {Pick(0, 1) ? "quinze" : "15:", std::nullopt};
      default:
        return {"", std::nullopt};
    }
  }

  std::string TextKeys() {
    static const char* const pieces[] = {"a", "B", "é", "È", "ç", " ", "-", "'", "(", ")", "7", "12", ";", "Œ"};
    std::string text;
    for (int n = Pick(0, 8); n > 0; --n) text += pieces[Pick(0, 13)];
    return text;
  }

  // A number or a time typed and not yet taken: the field takes it when it is
  // left, whatever the director does next but typing on in it.
  struct Pending {
    QWidget* field = nullptr;
    int time = -1;  // the time field 0..3, or -1 for the boards
    TypedNumber number;
    TypedTime typed;
    bool sameText = false;  // the text the field shows already: nothing to take
    int taken = 0;          // the field's value once left
  };

  int ModelValue(int time) const { return time < 0 ? model.boards : model.Time(time); }

  // Ends the typing as Tab or Enter would, or leaves it pending.
  void Finish(QWidget* field, Pending typed, std::string& what) {
    if (Pick(0, 2) == 0) {
      pending = typed;
      what += " (en cours)";
      return;
    }
    QTest::keyClick(field, CommitKey());
    pending = typed;
    Leave();
    CheckRefusal(what);
  }

  // The model takes what the pending field is about to take.
  void Leave() {
    if (!pending.field) return;
    if (pending.time < 0) {
      if (pending.number.value) model.TakeBoards(*pending.number.value);
    } else if (pending.typed.seconds) {
      if (pending.time == 0 && *pending.typed.seconds != model.start) {
        model.start = *pending.typed.seconds;
        model.RewriteEnds();
      } else if (pending.time > 0) {
        model.ends[pending.time - 1] = *pending.typed.seconds;
      }
    }
    left = pending;
    left.taken = ModelValue(left.time);
    pending = {};
  }

  // The field left says why it refused, in French and with the range, or
  // shows no refusal once it has taken a value; a value written over it since
  // (the boards rewrite the ends) takes the refusal away.
  void CheckRefusal(const std::string& step) {
    SCOPED_TRACE(step);
    if (!left.field) return;
    const Pending field = left;
    left = {};
    if (ModelValue(field.time) != field.taken) {
      EXPECT_EQ(field.field->toolTip().toStdString(), "");
      return;
    }
    if (field.time < 0) {
      auto* spin = static_cast<TypedSpinBox*>(field.field);
      if (!field.number.value) {
        EXPECT_EQ(spin->refusal().toStdString(),
                  OutOfRangeMessage("Nombre d'étuis par mi-temps", kGanaBoards, field.number.keys))
            << field.number.keys;
      } else if (!field.sameText) {
        EXPECT_EQ(spin->refusal().toStdString(), "") << field.number.keys;
      }
      return;
    }
    auto* edit = static_cast<TypedTimeEdit*>(field.field);
    if (!field.typed.seconds) {
      EXPECT_EQ(edit->refusal().toStdString(), NotATypedTimeMessage(field.typed.keys));
    } else if (!field.sameText) {
      EXPECT_EQ(edit->refusal().toStdString(), "") << field.typed.keys;
    }
  }

  void TypeBoards(std::string& what) {
    TypedSpinBox* spin = Find<TypedSpinBox>("NbEtuis");
    if (pending.field != spin) Leave();
    pending = {};
    Pending typed;
    typed.field = spin;
    typed.number = NumberKeys();
    typed.sameText = QString::number(spin->value()).toStdString() == typed.number.keys;
    Type(spin, typed.number.keys);
    what = "étuis « " + typed.number.keys + " »";
    Finish(spin, typed, what);
  }

  // The arrows step from the number typed, if it is one of the field's.
  void StepBoards(std::string& what) {
    const struct {
      Qt::Key key;
      int step;
    } steps[] = {{Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    const auto& step = steps[Pick(0, 3)];
    TypedSpinBox* spin = Find<TypedSpinBox>("NbEtuis");
    if (pending.field != spin) Leave();
    const int base =
        pending.field == spin && pending.number.value ? *pending.number.value : model.boards;
    if (!window.isActiveWindow()) Activate(window);
    spin->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(spin, step.key);
    what = "flèche " + std::to_string(step.step);
    // At the end of the range the arrow does nothing, not even take the typing.
    const int stepped = std::clamp(base + step.step, kGanaMinBoards, kGanaMaxBoards);
    if (stepped == base) return;
    pending = {};
    model.TakeBoards(stepped);
  }

  void TypeTime(std::string& what) {
    const int k = Pick(0, 3);
    TypedTimeEdit* field = Find<TypedTimeEdit>(kTimeFields[k]);
    if (pending.field != field) Leave();
    pending = {};
    Pending typed;
    typed.field = field;
    typed.time = k;
    typed.typed = TimeKeys();
    typed.sameText = field->committedText().toStdString() == typed.typed.keys;
    Type(field, typed.typed.keys);
    what = std::string(kTimeFields[k]) + " « " + typed.typed.keys + " »";
    Finish(field, typed, what);
  }

  // A text box takes what is typed as it is typed, ended or not.
  void TypeText(std::string& what) {
    const int row = Pick(0, 2), k = Pick(0, 2);
    const std::string keys = TextKeys();
    QLineEdit* box = Find<QLineEdit>(kTextFields[row][k]);
    Leave();
    Type(box, keys);
    if (Pick(0, 1)) QTest::keyClick(box, CommitKey());
    std::array<std::string, 3>* texts[] = {&model.teams, &model.tables, &model.series};
    (*texts[row])[k] = keys;
    what = std::string(kTextFields[row][k]) + " « " + keys + " »";
  }

  void ClickAt(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }

  // What the report gets and prints is what the window shows.
  void CheckPrintout(bool cards, const std::string& step) {
    const std::string file = cards ? "ghanafm.frf" : "ghanagk.frf";
    ASSERT_EQ(fake.CallsOf("ShowReportPreview").back().text,
              std::string(KED_TEST_BIN_DIR) + "/" + file)
        << step;
    std::vector<std::string> printed;
    for (const auto& page : fake.previews.back()->pages)
      for (const std::string& text : PageTexts(page)) printed.push_back(text);
    const auto has = [&](const std::string& text) {
      return std::find(printed.begin(), printed.end(), text) != printed.end();
    };
    std::array<std::string, 3> ta, eq;
    for (int k = 0; k < 3; ++k) {
      ta[k] = FirstLine(S(Find<QLineEdit>(kTextFields[1][k])->text()));
      eq[k] = FirstLine(S(Find<QLineEdit>(kTextFields[0][k])->text()));
    }
    std::array<std::string, 4> times;
    for (int k = 0; k < 4; ++k)
      times[k] = HoursMinutes(Find<TypedTimeEdit>(kTimeFields[k])->seconds());
    const std::string boards = std::to_string(Find<TypedSpinBox>("NbEtuis")->value());
    const bool halfTime = Find<QCheckBox>("CkBxMiTemps")->isChecked();
    if (cards) {
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(has("Table " + ta[k])) << step << " table " << k;
      EXPECT_TRUE(has("GaNa - " + boards + " étuis par série")) << step;
      for (const std::string& time : times) EXPECT_TRUE(has(time)) << step << " " << time;
      EXPECT_EQ(has("Match avec mi-temps"), halfTime) << step;
    } else {
      for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(has("Paire Nord-Sud : table " + ta[k] + ", contre " + eq[(k + 2) % 3]))
            << step << " équipe " << k;
        EXPECT_TRUE(has("Paire Est-Ouest : table " + ta[(k + 1) % 3] + ", contre " + eq[(k + 1) % 3]))
            << step << " équipe " << k;
      }
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(has(times[k] + " - " + times[k + 1])) << step;
      EXPECT_TRUE(has(boards + " étuis par série" + (halfTime ? " - match avec mi-temps" : "")))
          << step;
    }
  }

  void CheckEverythingIsTheStudyOnScreen(const std::string& step) {
    const GanaSession& session = window.Session();
    // The session is what the director did.
    ASSERT_EQ(session.Boards(), model.boards) << step;
    ASSERT_EQ(session.Screens(), model.screens) << step;
    ASSERT_EQ(session.HalfTime(), model.halfTime) << step;
    for (int k = 0; k < 4; ++k) ASSERT_EQ(session.TimeSeconds(k), model.Time(k)) << step << " " << k;
    ASSERT_EQ(session.Teams(), model.teams) << step;
    ASSERT_EQ(session.Tables(), model.tables) << step;
    ASSERT_EQ(session.Series(), model.series) << step;
    ASSERT_EQ(window.UnsavedWork(), model.Unsaved() ? kGanaUnsavedWork : "") << step;

    // The window shows the session.
    TypedSpinBox* spin = Find<TypedSpinBox>("NbEtuis");
    ASSERT_EQ(spin->value(), session.Boards()) << step;
    ASSERT_EQ(spin->text().toStdString(),
              pending.field == spin ? pending.number.keys : std::to_string(session.Boards()))
        << step;
    ASSERT_EQ(Find<QRadioButton>("RdBtAvecEcrans")->isChecked(), session.Screens()) << step;
    ASSERT_EQ(Find<QRadioButton>("RdBtSansEcran")->isChecked(), !session.Screens()) << step;
    ASSERT_EQ(Find<QCheckBox>("CkBxMiTemps")->isChecked(), session.HalfTime()) << step;
    const std::array<std::string, 3>* texts[] = {&session.Teams(), &session.Tables(),
                                                 &session.Series()};
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(S(Find<QLineEdit>(kTextFields[row][k])->text()), (*texts[row])[k]) << step;
    for (int k = 0; k < 4; ++k) {
      auto* field = Find<TypedTimeEdit>(kTimeFields[k]);
      ASSERT_EQ(field->seconds(), session.TimeSeconds(k)) << step;
      // Every key kept while the director types; the time taken once he is done.
      ASSERT_EQ(S(field->text()), pending.field == field ? pending.typed.keys
                                                         : session.TimeText(k, context.locale))
          << step;
    }

    // The report gets what is on screen.
    const auto value = [&](const char* name) {
      ReportValue v;
      window.frReport1GetValue(name, v);
      return v;
    };
    const char* const names[3][3] = {{"EqA", "EqB", "EqC"}, {"Ta1", "Ta2", "Ta3"}, {"Se1", "Se2", "Se3"}};
    for (int row = 0; row < 3; ++row)
      for (int k = 0; k < 3; ++k)
        ASSERT_EQ(std::get<std::string>(value(names[row][k])),
                  FirstLine(S(Find<QLineEdit>(kTextFields[row][k])->text())))
            << step << " " << names[row][k];
    const char* const timeNames[] = {"Time1", "Time2", "Time3", "Time4"};
    for (int k = 0; k < 4; ++k)
      ASSERT_EQ(std::get<std::string>(value(timeNames[k])),
                S(Find<TypedTimeEdit>(kTimeFields[k])->committedText()))
          << step << " " << timeNames[k];
    ASSERT_EQ(std::get<long long>(value("NbDo")), spin->value()) << step;
    ASSERT_EQ(std::get<bool>(value("MiTemps")), !Find<QCheckBox>("CkBxMiTemps")->isChecked()) << step;
  }

  std::mt19937 random{GetParam()};
  FakePlatform fake;
  AppContext context{fake, std::string(KED_TEST_BIN_DIR) + "/", LocaleFormat::French()};
  TUtilGhaF window{context};
  GanaModel model;
  Pending pending;  // typed and not taken yet
  Pending left;     // taken by the last step: its refusal to check
};

TEST_P(GanaOnScreenModel, WhatIsShownAndPrintedIsTheGanaOnScreen) {
  for (int step = 0; step < 80; ++step) {
    std::string what;
    switch (Pick(0, 11)) {
      case 0:
      case 1:
        TypeBoards(what);
        break;
      case 2:
        StepBoards(what);
        break;
      case 3:
      case 4:
        TypeTime(what);
        break;
      case 5:
      case 6:
        TypeText(what);
        break;
      case 7: {
        Leave();
        const bool screens = Pick(0, 1);
        ClickAt(Find<QRadioButton>(screens ? "RdBtAvecEcrans" : "RdBtSansEcran"));
        model.screens = screens;
        model.RewriteEnds();  // even on the button already chosen
        what = screens ? "avec écrans" : "sans écran";
        break;
      }
      case 8:
        Leave();
        ClickAt(Find<QCheckBox>("CkBxMiTemps"));
        model.halfTime = !model.halfTime;
        what = "mi-temps";
        break;
      case 9: {
        // Escape closes the window, taking what was typed; the director opens
        // it again as he left it.
        Leave();
        if (!window.isActiveWindow()) Activate(window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        Activate(window);
        what = "Échap";
        break;
      }
      case 10:
        // Another window takes what was typed; coming back from another
        // application leaves the typing as it was.
        if (Pick(0, 1)) {
          Leave();
          VisitAnotherWindow(window);
          what = "autre fenêtre";
        } else {
          ReturnFromAnotherApplication(window);
          what = "autre application";
        }
        break;
      case 11: {
        const bool cards = Pick(0, 1);
        Leave();
        fake.Clear();
        QTest::mouseClick(Find<QPushButton>(cards ? "BpFiches" : "BpVierge"), Qt::LeftButton);
        ASSERT_EQ(fake.Count("ShowReportPreview"), 1u);
        ASSERT_EQ(fake.Count("ShowMessage") + fake.Count("MessageBox"), 0u);
        what = cards ? "Fiches de Tables" : "Feuilles de route";
        CheckPrintout(cards, "pas " + std::to_string(step) + " (" + what + ")");
        break;
      }
    }
    CheckRefusal("pas " + std::to_string(step) + " (" + what + ")");
    CheckEverythingIsTheStudyOnScreen("pas " + std::to_string(step) + " (" + what + ")");
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GanaOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked::test
