/*
 * Tests ExtractSelection, which turns the text of selected catalogue lines into an ordered list of
 * SelectionSetting values plus an optional error, and ProposalOfSelection, which keeps only the
 * movement lines of one proposal or returns a refusal. The parameterized cases compare the whole
 * settings vector, so both order and repetition count. Start builds the three settings that every
 * extraction here begins with. The error tests check that settings read before a bad number are
 * kept and that the message quotes what was read. The last test chains the two functions by
 * feeding the lines kept from a whole proposal into ExtractSelection.
 */
#include "movements/SelectionExtract.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

using T = SettingTarget;
using Settings = std::vector<SelectionSetting>;

// What every extraction sets first: one section, no kind for B and C.
Settings Start(Settings then) {
  // Per the comment above, -1 stands for no kind for B and C. Start({}) gives exactly these three
  // settings, which is what the empty selection must yield; every other expectation is these three
  // followed by the case's own settings.
  Settings all = {{T::Sections, 1}, {T::KindB, -1}, {T::KindC, -1}};
  all.insert(all.end(), then.begin(), then.end());
  return all;
}

// The name becomes the test's parameter suffix through the lambda at the end of the instantiation,
// so it must be a valid gtest name of letters, digits and underscores.
struct ExtractCase {
  const char* name;
  const char* selection;
  Settings settings;
};

class ExtractCases : public ::testing::TestWithParam<ExtractCase> {};

// The settings vector is compared whole, so a setting emitted twice or in another order fails even
// when the values agree.
TEST_P(ExtractCases, SetsInOrder) {
  const Extraction e = ExtractSelection(GetParam().selection);
  EXPECT_EQ(e.error, std::nullopt);
  EXPECT_EQ(e.settings, GetParam().settings);
}

// As the cases show, the kind of A comes from the words before "de": Mitchell 0, élargi 1,
// appendice 2, entrelacés 3, Howell 4, Howell partiel 5, and a lowercase "howell" gives 0. A comma
// after the table count adds one, so 9 becomes 10. Rounds need a colon and an uppercase X. Each
// further line adds Sections n; B and C get a kind only for Mitchell or élargi, D gets no kind, a
// fifth line is ignored, and an empty line stops the reading.
INSTANTIATE_TEST_SUITE_P(
    Selections, ExtractCases,
    ::testing::Values(
        ExtractCase{"Empty", "", Start({})},
        ExtractCase{"Interwoven", "Howell entrelacés de 8 tables : 7X3",
                    Start({{T::KindA, 3}, {T::TablesA, 8}, {T::Rounds, 7}})},
        ExtractCase{"CommaMeansOneTableMore", "Mitchell de 9, relais : 10X3",
                    Start({{T::KindA, 0}, {T::TablesA, 10}, {T::Rounds, 10}})},
        ExtractCase{"Howell", "Howell de 7 tables : 13X2",
                    Start({{T::KindA, 4}, {T::TablesA, 7}, {T::Rounds, 13}})},
        ExtractCase{"PartialHowell", "Howell partiel de 7 tables : 9X3",
                    Start({{T::KindA, 5}, {T::TablesA, 7}, {T::Rounds, 9}})},
        ExtractCase{"Extended", "Mitchell élargi de 10 tables : 11X3",
                    Start({{T::KindA, 1}, {T::TablesA, 10}, {T::Rounds, 11}})},
        ExtractCase{"Appendix", "Mitchell appendice de 12 tables : 11X3",
                    Start({{T::KindA, 2}, {T::TablesA, 12}, {T::Rounds, 11}})},
        ExtractCase{"KindTestsAreCaseSensitive", "howell de 7 tables : 13X2",
                    Start({{T::KindA, 0}, {T::TablesA, 7}, {T::Rounds, 13}})},
        ExtractCase{"NoDeNoTables", "Howell 7 tables : 13X2",
                    Start({{T::KindA, 4}, {T::Rounds, 13}})},
        ExtractCase{"NoColonNoRounds", "Howell de 7 tables, 13X2",
                    Start({{T::KindA, 4}, {T::TablesA, 8}})},
        ExtractCase{"LowercaseXEndsNothing", "Howell de 7 tables : 13x2",
                    Start({{T::KindA, 4}, {T::TablesA, 7}})},
        ExtractCase{"TwoSections", "Mitchell de 7 tables : 7X4\r\nMitchell de 6 tables : 7X4",
                    Start({{T::KindA, 0}, {T::TablesA, 7}, {T::Rounds, 7},
                           {T::Sections, 2}, {T::KindB, 0}, {T::TablesB, 6}})},
        ExtractCase{"FourSectionsLaterLinesIgnored",
                    "Mitchell de 10 tables : 10X3\r\nMitchell élargi de 9 tables : 10X3\r\n"
                    "Mitchell de 8 tables : 10X3\r\nSection D de 7 tables : 10X3\r\n"
                    "Mitchell de 2 tables : 1X1",
                    Start({{T::KindA, 0}, {T::TablesA, 10}, {T::Rounds, 10},
                           {T::Sections, 2}, {T::KindB, 1}, {T::TablesB, 9},
                           {T::Sections, 3}, {T::KindC, 0}, {T::TablesC, 8},
                           {T::Sections, 4}, {T::TablesD, 7}})},
        ExtractCase{"OtherKindLeavesNoChoice", "Mitchell de 7 : 7X4\r\nHowell de 6 : 7X4\r\n",
                    Start({{T::KindA, 0}, {T::TablesA, 7}, {T::Rounds, 7},
                           {T::Sections, 2}, {T::TablesB, 6}})},
        ExtractCase{"EmptyLineTwoStops", "Mitchell de 7 : 7X4\r\n\r\nMitchell de 6 : 7X4",
                    Start({{T::KindA, 0}, {T::TablesA, 7}, {T::Rounds, 7}})}),
    [](const auto& info) { return std::string(info.param.name); });

// A number with no digits stops the reading, and the settings read before it stay. The first
// selection ends after KindA 4 with the empty text quoted. The second ends before Rounds. The
// third has already set Sections 2 and KindB 0 from its second line.
TEST(ExtractSelection, NumberWithoutDigitsStopsWithAnError) {
  const Extraction e = ExtractSelection("Howell de tables : 13X2\r\nMitchell de 6 : 7X4");
  EXPECT_EQ(e.settings, Start({{T::KindA, 4}}));
  EXPECT_EQ(e.error, "'' n'est pas une valeur entière correcte");

  const Extraction rounds = ExtractSelection("Howell de 7 tables : X2");
  EXPECT_EQ(rounds.settings, Start({{T::KindA, 4}, {T::TablesA, 7}}));
  EXPECT_TRUE(rounds.error);

  const Extraction second = ExtractSelection("Howell de 7 tables : 13X2\r\nMitchell de : 7X4");
  EXPECT_EQ(second.settings,
            Start({{T::KindA, 4}, {T::TablesA, 7}, {T::Rounds, 13}, {T::Sections, 2},
                   {T::KindB, 0}}));
  EXPECT_TRUE(second.error);
}

// 99999999999 does not fit in an int, so it is reported with its digits quoted instead of wrapping
// around, and TablesA is not set.
TEST(ExtractSelection, HugeNumberIsAnErrorNotAnOverflow) {
  const Extraction e = ExtractSelection("Howell de 99999999999 tables : 13X2");
  EXPECT_EQ(e.settings, Start({{T::KindA, 4}}));
  EXPECT_EQ(e.error, "'99999999999' n'est pas une valeur entière correcte");
}

// A selection of the catalogue as the director makes it: a proposal with its
// heading and its setup lines, part of one, or more than one.
TEST(ProposalOfSelection, KeepsTheMovementLinesOfOneProposal) {
  // Here lines holds the exact text ProposalOfSelection must keep, and nullptr means a refusal is
  // expected.
  const struct {
    const char* name;
    const char* selection;
    const char* lines;  // nullptr: refused
  } cases[] = {
      {"HeadingAndLine",
       "Proposition 1 - Howell complet : chaque paire rencontre toutes les autres.\r\n"
       "Howell de 3 tables : 5X5 (25 donnes)",
       "Howell de 3 tables : 5X5 (25 donnes)"},
      {"TwoSectionsWithSetupLines",
       "\r\nProposition 1 - Deux sections Mitchell de 8 et 7 tables, 8 tours.\r\n"
       "Mitchell de 8 tables : 8X3 (24 donnes) section A\r\n"
       "Mitchell de 7 tables : 8X3 (24 donnes) section B\r\n"
       "  - Guéridon de la section A : entre les tables 4 et 5 ; pas de saut.\r\n"
       "  - Relais de la section B : 7 tables pour 8 tours ; la table 8 manque.\r\n",
       "Mitchell de 8 tables : 8X3 (24 donnes) section A\r\n"
       "Mitchell de 7 tables : 8X3 (24 donnes) section B"},
      {"LineAlone", "Howell entrelacés de 8 tables : 7X3", "Howell entrelacés de 8 tables : 7X3"},
      {"LineFeedsAlone", "Mitchell de 7 : 7X4\nMitchell de 6 : 7X4\n",
       "Mitchell de 7 : 7X4\r\nMitchell de 6 : 7X4"},
      {"AnyCase", "howell de 7 tables : 13X2", "howell de 7 tables : 13X2"},
      {"TwoProposals",
       "Proposition 1 - Howell complet.\r\nHowell de 6 tables : 11X2 (22 donnes)\r\n\r\n"
       "Proposition 2 - Mitchell élargi.\r\nMitchell élargi de 6 tables : 7X4 (28 donnes)",
       nullptr},
      {"HeadingOnly", "Proposition 1 - Howell complet : chaque paire rencontre toutes les autres.",
       nullptr},
      {"SetupLinesOnly", "  - Relais de la section B : 7 tables pour 8 tours ; la table 8 manque.",
       nullptr},
      {"Nothing", "", nullptr},
  };
  // The cases show that the "Proposition" heading and the indented "  - " setup lines are dropped.
  // Bare line feeds come back as \r\n, and a trailing line break is removed. A heading alone,
  // setup lines alone, two proposals or nothing at all are refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SelectedProposal proposal = ProposalOfSelection(c.selection);
    if (c.lines) {
      EXPECT_EQ(proposal.lines, c.lines);
      EXPECT_EQ(proposal.refusal, std::nullopt);
    } else {
      ASSERT_TRUE(proposal.refusal);
      // Only a fragment of the refusal text is checked, so the wording around it can change
      // without breaking these cases.
      EXPECT_NE(proposal.refusal->find("lectionnez les lignes de mouvement"), std::string::npos)
          << *proposal.refusal;
    }
  }
}

// The whole proposal sets what its movement lines say, not a plan of its heading.
TEST(ProposalOfSelection, AWholeProposalExtractsItsSections) {
  // The heading speaks of 8 and 7 tables and 8 rounds, but the settings must come from the two
  // movement lines, giving TablesA 8, Rounds 8 from "8X3" and TablesB 7. The Guéridon setup line
  // is dropped before extraction.
  const SelectedProposal proposal = ProposalOfSelection(
      "Proposition 1 - Deux sections Mitchell de 8 et 7 tables, 8 tours.\r\n"
      "Mitchell de 8 tables : 8X3 (24 donnes) section A\r\n"
      "Mitchell de 7 tables : 8X3 (24 donnes) section B\r\n"
      "  - Guéridon de la section A : entre les tables 4 et 5 ; pas de saut.");
  const Extraction e = ExtractSelection(proposal.lines);
  EXPECT_EQ(e.error, std::nullopt);
  EXPECT_EQ(e.settings, Start({{T::KindA, 0}, {T::TablesA, 8}, {T::Rounds, 8},
                               {T::Sections, 2}, {T::KindB, 0}, {T::TablesB, 7}}));
}

}  // namespace
}  // namespace ked
