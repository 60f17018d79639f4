/*
 * Checks the runner detail helpers against the computed race day fixture. It covers the picker
 * list of a race, filling HorseDetails from a runner's horse record, and the refusal of a position
 * outside the race, which must leave earlier details in place.
 */
#include "core/race/runner_details.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "support/computed_test_race_day.hpp"

namespace orvane {
namespace {

// Expected texts are written in UTF-8 and converted to CP932, so they compare with the bytes the
// helpers produce.
std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }

using RunnerDetailsTest = test::ComputedTestRaceDay;

TEST_F(RunnerDetailsTest, PickerListsTheRunnersOfTheRace) {
  EXPECT_EQ(HorsePickerItems(Compute(1)),
            (std::vector<std::string>{Sjis(" 1 サツ1"), Sjis(" 2 サツ2"), Sjis(" 3 サツ3"), Sjis(" 4 サツ4")}));
  // A race without runners gives an empty list rather than failing.
  EXPECT_EQ(HorsePickerItems(RaceView{}), std::vector<std::string>{});
}

TEST_F(RunnerDetailsTest, FillsFromTheRunnersHorseRecord) {
  HorseDetails details;
  const RaceView race0 = Compute(0);
  ASSERT_TRUE(FillRunnerDetails(details, card_, race0, 3));
  // Position 3 is zero-based, so the label takes the race view's SexAgeCoat entry at that same
  // index.
  EXPECT_EQ(details[DetailLabel::lblSeinen], race0.SexAgeCoat[3]);
  EXPECT_EQ(details.Rows[4][PastRunColumn::Distance], Sjis("ダ1600M"));

  // Race 1's first runner is the card's seventh horse record; race 0's fifth has no runs.
  ASSERT_TRUE(FillRunnerDetails(details, card_, Compute(1), 0));
  EXPECT_EQ(details.Rows[4][PastRunColumn::Distance], Sjis("ダ1000M"));
  ASSERT_TRUE(FillRunnerDetails(details, card_, race0, 4));
  EXPECT_EQ(details.Rows[4][PastRunColumn::Distance], "");
}

TEST_F(RunnerDetailsTest, PositionOutsideTheRaceFillsNothing) {
  HorseDetails details;
  const RaceView race1 = Compute(1);
  ASSERT_TRUE(FillRunnerDetails(details, card_, race1, 0));
  const HorseDetails before = details;
  // Race 1 has four runners (positions 0 to 3), so -1 and 4 both fall outside it.
  for (int position : {-1, 4}) {
    const auto result = FillRunnerDetails(details, card_, race1, position);
    ASSERT_FALSE(result.has_value());
    // The message carries the one-based number: position -1 reports 0 and position 4 reports 5.
    EXPECT_EQ(result.error().message, "馬番 " + std::to_string(position + 1) + " はこのレースに出走していません");
    EXPECT_EQ(details.Labels, before.Labels);
  }
}

}  // namespace
}  // namespace orvane
