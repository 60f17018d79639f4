#pragma once
// The help page: compiled into the program and written out to the program
// folder as "Orvane.html", where the browser can open it.
#include <QString>
#include <expected>
#include <filesystem>

namespace orvane::ui {

inline constexpr char kHelpFileName[] = "Orvane.html";
inline constexpr char kHelpResource[] = ":/help/Orvane.html";

// Writes the page `resource` to `folder` / kHelpFileName, replacing an older
// copy: the file's path, or a message for the user when there is no page or
// the file cannot be written.
std::expected<QString, QString> WriteOutHelpFile(const std::filesystem::path& folder,
                                                 const QString& resource = QString::fromLatin1(kHelpResource));

}  // namespace orvane::ui
