// The single-instance guard's platform calls on Windows. A local server is a
// named pipe there: pipe names are machine-wide and live in no folder, so
// there is no folder to own or check. Instead the name carries the user's SID
// and the logon session (the scope of a named mutex), and a start that finds
// a pipe of that name talks to it only after checking that its server runs as
// the same user: SIDs are no secret, and someone else's program may have
// taken the name first. Once this program listens, the pipe's access list
// (QLocalServer::UserAccessOption) keeps other users from connecting or from
// adding instances of their own.
#ifdef _WIN32
#include <windows.h>
#include <sddl.h>

#include <QLocalSocket>
#include <vector>

#include "ui/base/per_user_server.hpp"

namespace orvane::ui {
namespace {

// The SID of the user `process` runs as, as text ("S-1-5-21-…"); empty when
// its token cannot be read.
QString UserSidOf(HANDLE process) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  // TOKEN_USER holds pointers: storage of pointers keeps it aligned.
  std::vector<void*> buffer(size / sizeof(void*) + 1);
  QString sid;
  LPWSTR text = nullptr;
  if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
      ConvertSidToStringSidW(static_cast<const TOKEN_USER*>(static_cast<void*>(buffer.data()))->User.Sid, &text)) {
    sid = QString::fromWCharArray(text);
    LocalFree(text);
  }
  CloseHandle(token);
  return sid;
}

}  // namespace

QString PerUserServerName(const QString& name) {
  const QString sid = UserSidOf(GetCurrentProcess());
  DWORD session = 0;
  if (sid.isEmpty() || !ProcessIdToSessionId(GetCurrentProcessId(), &session)) return {};
  return QStringLiteral("%1-%2-%3").arg(sid).arg(session).arg(name);
}

// A server this program may not look into (another user's, or an elevated
// one) counts as none: the start then runs unguarded rather than not at all.
bool ServedBySameUser(const QLocalSocket& socket) {
  const auto pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
  ULONG serverId = 0;
  if (!GetNamedPipeServerProcessId(pipe, &serverId)) return false;
  const HANDLE server = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId);
  if (server == nullptr) return false;
  const QString serverSid = UserSidOf(server);
  CloseHandle(server);
  return !serverSid.isEmpty() && serverSid == UserSidOf(GetCurrentProcess());
}

}  // namespace orvane::ui
#endif
