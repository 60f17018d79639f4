#pragma once
// The largest race day the program meets, made up field by field: three
// courses of twelve races, 18 runners a race, each with five past runs and
// forecast odds, and a course parameter file for every race.
#include <filesystem>

#include "core/engine/runner.hpp"

namespace orvane::bench {

inline constexpr int kGeneratedRaces = 36;
inline constexpr int kGeneratedRunners = 18;  // in every race

// Writes the four data files and the folder "Data" into `programFolder`.
void WriteGeneratedDay(const std::filesystem::path& programFolder);

// The generated day's race date.
Date GeneratedToday();

}  // namespace orvane::bench
