/*
 * Tests HorseEvaluations, a memo that evaluates a card's runners when first asked and gives the
 * kept result back afterwards. Each test loads the shared test race day into its own folder
 * through the fixture. It then compares what Runner returns with a runner evaluated directly from
 * its horse and entry records through EvaluatePastRuns and ApplyEntry. The cases cover every
 * runner of every race, a CheckOnly entry later upgraded by a Build request, failures kept for
 * both modes, and Clear dropping entries that a reload of the card alone keeps.
 */
#include "core/race/horse_evaluations.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "core/data/entry_layout.hpp"
#include "core/engine/evaluation.hpp"
#include "core/race/grid_cells.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Every field of the runner but its past-run texts.
void ExpectSameFields(const TBachu& actual, const TBachu& expected) {
  EXPECT_EQ(actual.HorseName, expected.HorseName);
  EXPECT_EQ(actual.PastSurface, expected.PastSurface);
  EXPECT_EQ(actual.PastDistance, expected.PastDistance);
  EXPECT_EQ(actual.PastCounted, expected.PastCounted);
  EXPECT_EQ(actual.PastDate, expected.PastDate);
  EXPECT_EQ(actual.RaceDate, expected.RaceDate);
  EXPECT_EQ(actual.RunningStyle, expected.RunningStyle);
  EXPECT_EQ(actual.DistanceChange, expected.DistanceChange);
  EXPECT_EQ(actual.WeightText, expected.WeightText);
  EXPECT_EQ(actual.Jockey, expected.Jockey);
  EXPECT_EQ(actual.Rating, expected.Rating);
}

// What the memo keeps of a runner: its fields, and its past-run texts apart.
void ExpectSameRunner(const EvaluatedHorse& actual, const TBachu& expected) {
  ExpectSameFields(actual.Runner, expected);
  EXPECT_EQ(actual.PastText, expected.PastText);
  // The memo moves the three past-run texts out into PastText, so the runner it holds must compare
  // equal to an array of three empty strings.
  EXPECT_EQ(actual.Runner.PastText, (std::array<std::string, 3>{})) << "kept apart";
}

class HorseEvaluationsTest : public ::testing::Test {
 protected:
  // Each test gets its own folder, and Write both writes the day and reloads card_, so a test that
  // changes the day calls Write again before using card_.
  void SetUp() override {
    root_ = test::FolderForThisTest();
    Write(test::MakeTestRaceDay());
  }
  // Removes the whole folder, including whatever later Write calls put there.
  void TearDown() override { fs::remove_all(root_); }

  void Write(const test::TestRaceDay& day) {
    test::WriteTestRaceDay(root_, day);
    // ASSERT inside a helper returns only from Write; the calling test goes on unless it checks
    // for a fatal failure itself.
    ASSERT_TRUE(card_.Load(root_).loaded);
  }

  // Runner k of race r evaluated directly from its two records.
  TBachu Direct(int race, int k, PastTexts texts) const {
    const int line = card_.FirstEntry(race) + k;
    auto runner = EvaluatePastRuns(card_.HorseLine(line), card_.Summary(race), texts);
    EXPECT_TRUE(runner.has_value());
    // On failure the expectation above is recorded and a default runner goes on, so the caller's
    // comparison fails instead of reading an empty optional.
    TBachu evaluated = runner.value_or(TBachu{});
    // Entry fields are applied after the past-run evaluation, the same two steps the memo's result
    // is compared against.
    ApplyEntry(evaluated, card_.EntryLine(line));
    return evaluated;
  }

  fs::path root_;
  RaceCard card_;
};

TEST_F(HorseEvaluationsTest, EveryRunnerIsEvaluatedAsItsRecordsGiveIt) {
  HorseEvaluations horses;
  // Backwards, so that races and runners are met before the ones in front of them.
  for (int race = card_.RaceCount() - 1; race >= 0; --race) {
    for (int k = card_.RunnerCount(race) - 1; k >= 0; --k) {
      SCOPED_TRACE(testing::Message() << "race " << race << " runner " << k);
      const auto& horse = horses.Runner(card_, race, k, PastTexts::Build);
      ASSERT_TRUE(horse.has_value());
      // Runners are asked for in Build mode, so the texts must be built and the grid cells filled.
      EXPECT_TRUE(horse->TextsBuilt);
      const TBachu direct = Direct(race, k, PastTexts::Build);
      ExpectSameRunner(*horse, direct);
      const int line = card_.FirstEntry(race) + k;
      // The memo's FirstEntry must agree with the card's for every race, whichever order the races
      // are met in.
      EXPECT_EQ(horses.FirstEntry(card_, race), card_.FirstEntry(race));
      const std::string_view entry = card_.EntryLine(line);
      EXPECT_EQ(horse->SexAgeCoat, SexAgeCoat(entry, card_.HorseLine(line)));
      EXPECT_EQ(horse->Cells.Bracket, std::string(Field(entry, entry_field::kBracket)));
      EXPECT_EQ(horse->Cells.BracketCell, BracketCell(entry));
      // Horse numbers are one-based, so runner index k shows as number k + 1.
      EXPECT_EQ(horse->Cells.HorseNumberCell, HorseNumberCell(k + 1));
      // The name and pattern cells are built here from the directly evaluated runner, so they also
      // check that the memo evaluated it the same way.
      EXPECT_EQ(horse->Cells.HorseNameCell, HorseNameCell(entry, k + 1, direct));
      EXPECT_EQ(horse->Cells.PatternCell, PatternCell(direct));
    }
  }
}

TEST_F(HorseEvaluationsTest, TextsAreBuiltWhenFirstAskedForAndThenKept) {
  HorseEvaluations horses;
  // CheckOnly evaluates without building texts: TextsBuilt stays false and the text-derived
  // strings stay empty.
  const auto& checked = horses.Runner(card_, 0, 1, PastTexts::CheckOnly);
  ASSERT_TRUE(checked.has_value());
  EXPECT_FALSE(checked->TextsBuilt);
  EXPECT_EQ(checked->SexAgeCoat, "");
  EXPECT_EQ(checked->Cells.HorseNameCell, "");
  ExpectSameRunner(*checked, Direct(0, 1, PastTexts::CheckOnly));

  const TBachu built = Direct(0, 1, PastTexts::Build);
  // Guards the test itself: with no first past-run text, the comparisons below could not tell
  // built texts from unbuilt ones.
  ASSERT_NE(built.PastText[0], "") << "the test day's runner has a past run to show";
  // The Build request upgrades the kept entry, and a later CheckOnly request gets that built entry
  // back, not a stripped one.
  for (const PastTexts texts : {PastTexts::Build, PastTexts::CheckOnly}) {
    const auto& horse = horses.Runner(card_, 0, 1, texts);
    ASSERT_TRUE(horse.has_value());
    EXPECT_TRUE(horse->TextsBuilt);
    ExpectSameRunner(*horse, built);
  }
}

TEST_F(HorseEvaluationsTest, AFailureIsKeptForBothKindsOfUse) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Replaces horse record 7 with a run whose first corner, "ab", is not a number, so evaluating
  // that runner fails.
  day.horseLines[7] = test::HorseRecord().Run(0, test::PastRunBlock().Corners("ab", "03", "03", "03")).str();
  Write(day);
  const int race = 1, k = 7 - card_.FirstEntry(1);
  ASSERT_GE(k, 0);
  ASSERT_LT(k, card_.RunnerCount(race));
  // The expected message comes from EvaluatePastRuns called directly with its default text mode.
  const std::string message = EvaluatePastRuns(card_.HorseLine(7), card_.Summary(race)).error().message;
  // A fresh memo for each first mode shows that a failure stored after CheckOnly is returned for
  // Build too, and the other way round.
  for (const PastTexts first : {PastTexts::CheckOnly, PastTexts::Build}) {
    HorseEvaluations horses;
    for (const PastTexts texts : {first, PastTexts::Build, PastTexts::CheckOnly}) {
      const auto& horse = horses.Runner(card_, race, k, texts);
      ASSERT_FALSE(horse.has_value());
      EXPECT_EQ(horse.error().message, message);
    }
  }
}

TEST_F(HorseEvaluationsTest, ClearingForgetsTheRecordsOfTheCardBefore) {
  HorseEvaluations horses;
  // Only the first past-run text of horse 1 is kept, by value, for comparison after the reload.
  const std::string before = horses.Runner(card_, 0, 0, PastTexts::Build)->PastText[0];
  test::TestRaceDay day = test::MakeTestRaceDay();
  // A different popularity in the first past run changes that runner's first past-run text, which
  // the next assertion confirms.
  day.horseLines[0] = test::HorseRecord().Run(0, test::PastRunBlock().Popularity("12")).str();
  Write(day);
  const TBachu reloaded = Direct(0, 0, PastTexts::Build);
  ASSERT_NE(reloaded.PastText[0], before);

  // The memo still answers from the earlier card's records after the reload.
  EXPECT_EQ(horses.Runner(card_, 0, 0, PastTexts::Build)->PastText[0], before) << "kept until cleared";
  horses.Clear();
  ExpectSameRunner(*horses.Runner(card_, 0, 0, PastTexts::Build), reloaded);
}

}  // namespace
}  // namespace orvane
