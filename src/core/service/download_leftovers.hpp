#pragma once
// What a killed download run leaves behind: the settings file in the program
// folder and the part files of unfinished transfers in the download folder.
// The next sign-in removes them.
#include <chrono>
#include <filesystem>

namespace orvane {

// A file nothing has written to for this long belongs to no live run: a
// transfer that stalls for a minute ends, and a sign-in reads the settings
// file within seconds of fetching it.
inline constexpr std::chrono::minutes kLeftoverAge{10};

// Removes `settingsFile` and every "*.part" file directly in `downloadFolder`
// that were last written more than `age` ago. Files of another run still in
// progress are younger and stay; what cannot be removed stays as well.
void RemoveDownloadLeftovers(const std::filesystem::path& settingsFile, const std::filesystem::path& downloadFolder,
                             std::chrono::seconds age = kLeftoverAge);

}  // namespace orvane
