#pragma once
// Making a file, or the names in a folder, durable before the next step
// relies on them: a crash or a power cut then finds either the step before
// or the step after.
#include <filesystem>

namespace orvane {

// False when the data cannot be confirmed on disk. A folder is synced where
// the platform can (POSIX); elsewhere its names are durable by themselves.
bool SyncToDisk(const std::filesystem::path& fileOrFolder);

}  // namespace orvane
