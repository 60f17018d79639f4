// TfrmOrvane: data archives from the open dialog, a drop, the command line
// and a second start.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/app/main_window.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"

namespace orvane::ui {
void TfrmOrvane::ImportArchive(const QString& path) {
  ExtractionProgress progress;
  progress.onProgress = [this](int percent) {
    gauData_->setValue(percent);
    // Everything runs on this thread: let the gauge repaint while extracting.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  progress.onEnd = [this] { gauData_->setValue(0); };
  gauData_->show();
  const ImportResult result = session_.Import(PathFromQString(path), progress);
  gauData_->setValue(0);
  gauData_->hide();
  if (!result.message.empty()) {
    const QString message = QString::fromStdString(result.message);
    result.loaded ? TheDesktop().Inform(this, message) : TheDesktop().Warn(this, message);
  }
  if (result.loaded) {
    RefreshRaceMenu();
    ShowFirstRace();
  }
  // After the race: its own notice in the status bar would replace this one.
  if (const std::string skipped = SkippedMembersText(result); !skipped.empty()) {
    statusBar()->showMessage(QString::fromStdString(skipped));
  }
}

void TfrmOrvane::TakeDroppedFile(const QString& path) {
  // Only the extension ".lzh" exactly: the data service names its archives so.
  if (path.endsWith(QStringLiteral(".lzh"), Qt::CaseSensitive)) {
    ImportArchive(path);
    return;
  }
  Refuse(QStringLiteral("RVXデータ（拡張子 .lzh）ではないため読み込みません: ") + QDir::toNativeSeparators(path));
}

void TfrmOrvane::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmOrvane::dropEvent(QDropEvent* event) {
  // Only the first file counts.
  const QList<QUrl> urls = event->mimeData()->urls();
  event->acceptProposedAction();
  if (urls.isEmpty() || !urls.first().isLocalFile()) {
    Refuse(QStringLiteral("ファイル以外はドロップできません"));
    return;
  }
  TakeDroppedFile(urls.first().toLocalFile());
}

}  // namespace orvane::ui
