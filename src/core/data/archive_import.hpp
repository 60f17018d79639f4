#pragma once
// Importing a data archive: its members and those of its companion odds
// archive go into the program folder, ".kd3" files become ".kd2" files,
// special registrations take the place of the race files, and the set is
// loaded into the race card.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_set_switch.hpp"
#include "core/data/folder_lock.hpp"
#include "core/data/input_limits.hpp"
#include "core/data/lha_archive.hpp"
#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"

namespace orvane {

struct ImportOptions {
  ArchiveLimits limits{};  // of each of the two archives
  std::chrono::milliseconds lockWait = kFolderLockWait;
  SwitchStepHook afterSwitchStep{};  // tests stand a kill there
};

struct ImportResult {
  bool loaded = false;  // a complete race card is now in `card`: show race 0
  std::string message;  // for the user (UTF-8); empty when there is nothing to tell
  // Members that are no file of a data set and were therefore not placed in
  // the program folder (UTF-8), in archive order.
  std::vector<std::string> skipped;
};

// One line naming the skipped members (UTF-8), empty when there are none:
// the status bar and orvane-cli show it beside the outcome.
std::string SkippedMembersText(const ImportResult& result);

// Only the files of a data set are extracted and placed; the other members
// are skipped. Nothing in the program folder changes unless both archives
// extract and convert without an error and the race card would accept their
// files; `card` changes only through a successful load (an odds-only archive
// updates the odds of the card already loaded). The import holds the folder
// lock, first finishes what an interrupted import left, and switches the new
// set in whole even when killed.
ImportResult ImportArchive(const std::filesystem::path& archive, const ProgramFolder& folder, RaceCard& card,
                           const ExtractionProgress& progress = {}, const ImportOptions& options = {});

}  // namespace orvane
