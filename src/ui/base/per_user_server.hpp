#pragma once
// What the single-instance guard asks of the operating system: a local server
// name that only this user's programs can hold, and whether the program
// answering on it is really one of theirs.
#include <QString>

class QLocalSocket;

namespace orvane::ui {

// The local server name for `name` that only this user's running programs
// share: a socket in the user's own runtime folder; on Windows a pipe named
// after the user and the logon session. Empty when no such name can be had:
// the program then runs unguarded rather than not at all.
QString PerUserServerName(const QString& name);

// True when the server at the other end of the connected `socket` runs as this
// user, so that a request (with the file it hands over) goes to no one else.
bool ServedBySameUser(const QLocalSocket& socket);

}  // namespace orvane::ui
