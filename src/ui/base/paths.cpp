#include "ui/base/paths.hpp"

#include <QFile>

namespace orvane::ui {

std::filesystem::path PathFromQString(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdU16String());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QStringFromPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QString::fromStdU16String(path.u16string());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace orvane::ui
