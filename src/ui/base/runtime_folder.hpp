#pragma once
// The per-user runtime folder, where the program keeps what only this user's
// running programs may reach (the single-instance socket). POSIX only: on
// Windows the socket is a named pipe, which lives in no folder.
#include <QString>

namespace orvane::ui {
#ifndef Q_OS_WIN

// $XDG_RUNTIME_DIR when it is a folder of this user's that nobody else may
// enter; else a folder of the user's own in the temporary folder, created
// (or tightened) to owner-only. Empty when neither can be had: someone else
// holds the folder's name.
QString PerUserRuntimeFolder();
#endif

}  // namespace orvane::ui
