#pragma once
// A folder named by an environment variable, read as the platform holds it.
#include <filesystem>

namespace orvane {

// The folder the variable `name` (ASCII) names; empty when it is unset or
// empty. Windows reads it in UTF-16, which holds any folder name.
std::filesystem::path EnvironmentFolder(const char* name);

}  // namespace orvane
