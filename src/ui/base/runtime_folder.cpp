#include "ui/base/runtime_folder.hpp"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

namespace orvane::ui {
namespace {

// A real folder (no link) of this user's; one only they may enter when `tighten`
// has made it so.
bool IsOwnFolder(const QByteArray& path, bool tighten) {
  struct stat info {};
  if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return false;
  if ((info.st_mode & 077) == 0) return true;
  return tighten && ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

QString PerUserRuntimeFolder() {
  const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
  if (!xdg.isEmpty() && IsOwnFolder(xdg, false)) return QFile::decodeName(xdg);
  const QByteArray own =
      QFile::encodeName(QDir::tempPath() + QStringLiteral("/orvane-") + QString::number(::geteuid()));
  ::mkdir(own.constData(), 0700);  // may be there already: checked below
  return IsOwnFolder(own, true) ? QFile::decodeName(own) : QString();
}

}  // namespace orvane::ui
#endif
