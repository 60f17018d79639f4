#pragma once
// The temporary folder of this test process, made on first use and removed
// when the process ends. Its name is unique, so tests running in parallel,
// also those of another checkout, never share a file.
#include <filesystem>

namespace orvane::test {

const std::filesystem::path& ProcessTempFolder();

// A folder of the running test (suite and name) inside ProcessTempFolder(),
// empty: whatever an earlier run left there is removed.
std::filesystem::path FolderForThisTest();

}  // namespace orvane::test
