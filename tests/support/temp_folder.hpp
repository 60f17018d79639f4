#pragma once
// The temporary folder of this test process, made on first use and removed
// when the process ends. Its name is unique, so tests running in parallel,
// also those of another checkout, never share a file.
#include <filesystem>

namespace orvane::test {

const std::filesystem::path& ProcessTempFolder();

}  // namespace orvane::test
