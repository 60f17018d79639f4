#include "ui/app/help_file.hpp"

#include <QFile>
#include <QSaveFile>

#include "ui/base/paths.hpp"
#include "ui/base/resources.hpp"

namespace orvane::ui {

std::expected<QString, QString> WriteOutHelpFile(const std::filesystem::path& folder, const QString& resource) {
  LoadProgramResources();
  QFile page(resource);
  if (!page.open(QIODevice::ReadOnly)) {
    return std::unexpected(QStringLiteral("ヘルプファイルが見つかりません: ") + resource);
  }
  const QString path = QStringFromPath(folder / kHelpFileName);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(page.readAll()) < 0 || !file.commit()) {
    return std::unexpected(QStringLiteral("ヘルプファイルを書き出せませんでした: ") + path + QLatin1Char('\n') +
                           file.errorString());
  }
  return path;
}

}  // namespace orvane::ui
