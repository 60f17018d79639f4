#pragma once
// File names cross between Qt (dialogs, drops, the command line) and the core
// (std::filesystem) here and only here, the way Qt itself names files on each
// platform: UTF-16 on Windows, the file-name encoding on POSIX. A narrow
// std::string in between would lose every character outside the ANSI code
// page on Windows.
#include <QString>
#include <filesystem>

namespace orvane::ui {

std::filesystem::path PathFromQString(const QString& path);
QString QStringFromPath(const std::filesystem::path& path);

}  // namespace orvane::ui
