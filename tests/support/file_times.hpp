#pragma once
// Setting a file's modification time to a fraction of a second, on every
// system (std::filesystem sets whole seconds only on Windows with MinGW).
#include <filesystem>

namespace orvane::test {

void SetModificationTime(const std::filesystem::path& path, std::filesystem::file_time_type time);

}  // namespace orvane::test
