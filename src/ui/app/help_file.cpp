/*
 * Copies the help page from the program's resources into a file in the given folder. Returns the
 * written path, or a message for the user when the page cannot be opened or the file cannot be
 * written.
 */
#include "ui/app/help_file.hpp"

#include <QFile>

#include "core/data/line_reader.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/resources.hpp"

namespace orvane::ui {

std::expected<QString, QString> WriteOutHelpFile(const std::filesystem::path& folder, const QString& resource) {
  LoadProgramResources();
  QFile page(resource);
  if (!page.open(QIODevice::ReadOnly)) {
    return std::unexpected(QStringLiteral("ヘルプファイルが見つかりません: ") + resource);
  }
  const QByteArray bytes = page.readAll();
  const std::filesystem::path path = folder / kHelpFileName;
  // The read bytes are passed as a view over the buffer. On failure, the writer's error text goes
  // into the user's message.
  if (auto written = WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      !written) {
    return std::unexpected(QStringLiteral("ヘルプファイルを書き出せませんでした: ") +
                           QString::fromStdString(written.error()));
  }
  return QStringFromPath(path);
}

}  // namespace orvane::ui
