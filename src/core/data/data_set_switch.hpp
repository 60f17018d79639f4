#pragma once
// The switch of an import's new data set into the program folder, whole even
// when the run is killed in the middle: the next load or import finds the
// old set or the new one, never a mix.
//
// The import stages the new files in a folder of their own inside the
// program folder. The switch then syncs them, writes a commit mark into the
// staging folder (the moment the new set counts), renames the files into
// place one by one and removes the mark. A run that finds the staging folder
// finishes the moves when the mark is there and drops the folder when not.
#include <expected>
#include <filesystem>
#include <functional>
#include <string>

#include "core/data/race_card.hpp"

namespace orvane {

// Where the archives are extracted and converted inside the program folder
// before their files take their places; gone when the import ends.
inline constexpr const char* kImportStagingFolderName = ".orvane-import";

// In the staging folder, which only the import writes (only data set files
// are extracted): present once the new set counts.
inline constexpr const char* kSwitchCommitMarkName = "switch.commit";

// The files of a data set: the only files an import places in the program folder.
inline constexpr const char* kDataSetFiles[] = {kRaceHeaderFile, kEntryFile, kHorseFile, kOddsFile};

// Called after each step of the switch: 0 when the files are staged and
// synced (nothing committed), 1 when the commit mark is written, 2 to n + 1
// after the n files are moved one by one, n + 2 when the mark is removed.
// Tests end the process there to stand for a kill.
using SwitchStepHook = std::function<void(int step)>;

// Moves the data set files of the staging folder of `root` into `root`. On
// failure before the commit nothing moved and the staging folder can be
// dropped; after it the staging folder must stay for the next run to finish.
struct SwitchFailure {
  bool committed;
  std::string message;  // for the user (UTF-8)
};
std::expected<void, SwitchFailure> SwitchDataSet(const std::filesystem::path& root,
                                                 const SwitchStepHook& afterStep = {});

// What a killed run left: finishes its switch when it had committed, else
// drops its staging folder (with the temporary files of its extraction).
// Called before every load and import, under the folder lock. The message
// (UTF-8) says why a committed switch cannot be finished; the staging
// folder then stays for the next try.
std::expected<void, std::string> FinishInterruptedSwitch(const std::filesystem::path& root);

}  // namespace orvane
