#pragma once
// A fixture with the test race day written into a program folder of its own
// and its races computed as on 21 May 2007 (the day after the races' date),
// from the odds and with the program-start formation pattern 0.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"
#include "core/race/race_view.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane::test {

class ComputedTestRaceDay : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FolderForThisTest();
    WriteTestRaceDay(root_);
    ASSERT_TRUE(card_.Load(root_).loaded);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  RaceView Compute(int race) {
    const Date today{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};
    auto view = ComputeRace(card_, race, ProgramFolder(root_), false, 0, today);
    EXPECT_TRUE(view.has_value());
    return view.value_or(RaceView{});
  }

  std::filesystem::path root_;
  RaceCard card_;
};

}  // namespace orvane::test
