#pragma once
// A file's modification time to the finest step the file system keeps
// (std::filesystem gives whole seconds on Windows with MinGW, too coarse to
// tell a file saved twice in one second).
#include <filesystem>
#include <optional>

namespace orvane {

// nullopt when the file does not exist or cannot be read.
std::optional<std::filesystem::file_time_type> ModificationTime(const std::filesystem::path& path);

}  // namespace orvane
