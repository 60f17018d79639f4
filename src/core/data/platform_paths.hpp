#pragma once
// What finding the program folder asks of the operating system.
#include <filesystem>

namespace orvane {

// The folder of the running program's executable.
std::filesystem::path ExecutableFolder();

// The per-user folder of the program's data: $XDG_DATA_HOME/Orvane or
// ~/.local/share/Orvane; %LOCALAPPDATA%\Orvane on Windows.
std::filesystem::path UserDataFolder();

}  // namespace orvane
