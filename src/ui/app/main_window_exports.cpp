// TfrmOrvane: the export files and the newsletter pages.
#include <QFileInfo>

#include "core/output/bet_file.hpp"
#include "core/output/newsletter_day.hpp"
#include "ui/app/batch_run.hpp"
#include "ui/app/export_report.hpp"
#include "ui/app/main_window.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"

namespace orvane::ui {
namespace {

// ChooseExportFile asks this itself, because it turns off the save dialog's own replace question.
const QString kOverwriteQuestion = QStringLiteral("同名のファイルが存在します。上書きしてもよろしいですか？");
const QString kHtmlFolderPrompt = QStringLiteral("HTMLの出力先フォルダを選択してください");
const QString kNoRaceShown = QStringLiteral("レースが表示されていません");
const QString kNoRaces = QStringLiteral("レースがありません");

}  // namespace

// The shared save dialog, preset anew; `filter` is a Qt filter whose text is
// the description the user sees. The chosen file, or empty when cancelled.
QString TfrmOrvane::ChooseExportFile(const QString& name, const QString& suffix, const QString& filter) {
  SaveFileRequest request;
  request.presetName = name;
  request.defaultSuffix = suffix;
  request.filters = filter;
  request.askBeforeReplacing = false;  // the command asks its own question
  const QString path = TheDesktop().SaveFileName(this, request);
  if (path.isEmpty()) return {};
  // A cancelled dialog and a No to the overwrite question both return an empty path, which every
  // caller takes as "do nothing".
  if (QFileInfo::exists(path) && !TheDesktop().ConfirmYesCancel(this, kOverwriteQuestion)) return {};
  return path;
}

void TfrmOrvane::popQVClick() {
  // The bet file covers only the race on screen, so without one the command beeps and gives the
  // reason in the status bar.
  if (!Race()) {
    Refuse(kNoRaceShown);
    return;
  }
  const QString path = ChooseExportFile(QStringLiteral("kaime.kmi"), QStringLiteral("kmi"),
                                        QStringLiteral("RavoriaQVシリーズ 買い目ファイル(*.kmi)"));
  if (path.isEmpty()) return;
  const RaceView& race = *Race();
  // Written from the race's line on the card, its marks and its bet lists; an error string from
  // the writer becomes a warning, and no report is shown.
  if (auto written =
          WriteBetFile(PathFromQString(path), session_.Card().RaceLine(race.Race), race.Marks, race.Bets.Lists);
      !written) {
    TheDesktop().Warn(this, QString::fromStdString(written.error()));
    return;
  }
  Say(WrittenReport(QStringLiteral("買い目ファイル"), path));
}

void TfrmOrvane::popGaibuShisuClick() {
  if (RaceCount() == 0) {
    Refuse(kNoRaces);
    return;
  }
  // Reset before each run, so a stop asked for in an earlier run is not still set when this one
  // starts.
  abortRequested_ = false;
  // The default name is built from the summary of race 0 with the ".idx" ending; a cancel or a
  // refused overwrite writes nothing.
  const QString path = ChooseExportFile(QString::fromStdString(DayExportFileName(session_.Card().Summary(0), ".idx")),
                                        QStringLiteral("idx"), QStringLiteral("外部指数ファイル(*.idx)"));
  if (!path.isEmpty()) WriteDayFile(path, WriteIndexFile, QStringLiteral("外部指数ファイル"));
}

void TfrmOrvane::popZentoraClick() {
  // Outside developer mode the command does nothing at all, not even a beep.
  if (!developerMode_) return;
  if (RaceCount() == 0) {
    Refuse(kNoRaces);
    return;
  }
  abortRequested_ = false;
  const QString path = ChooseExportFile(QString::fromStdString(DayExportFileName(session_.Card().Summary(0), ".kmi")),
                                        QStringLiteral("kmi"), QStringLiteral("買い目一括ファイル(*.kmi)"));
  if (!path.isEmpty()) WriteDayFile(path, WriteBulkBetFile, QStringLiteral("買い目一括ファイル"));
}

// An aborted run writes the races done; a file that cannot be written stays as it was.
void TfrmOrvane::WriteDayFile(const QString& path, DayFileWriter write, const QString& what) {
  // The result and the report are taken inside the block, so the BatchRun ends at the closing
  // brace before any warning or status text appears.
  std::expected<void, std::string> written;
  QString report;
  {
    BatchRun batch(*this);
    written = write(PathFromQString(path), session_, batch.Hooks());
    report = batch.Report(what, path);
  }
  if (!written) {
    TheDesktop().Warn(this, QString::fromStdString(written.error()));
    return;
  }
  Say(report);
}

void TfrmOrvane::popHtmlClick() {
  if (RaceCount() == 0) {
    Refuse(kNoRaces);
    return;
  }
  abortRequested_ = false;
  const QString folder = TheDesktop().FolderName(this, kHtmlFolderPrompt);
  if (folder.isEmpty()) return;
  std::expected<NewsletterOutcome, std::string> written;
  QString report;
  {
    BatchRun batch(*this);
    // Besides the batch hooks, the newsletter writer gets a callback that moves the batch's gauge
    // to the percent it reports.
    written = WriteDayNewsletter(session_, PathFromQString(folder), batch.Hooks(),
                                 [&batch](int percent) { batch.SetGauge(percent); });
    report = batch.Report(QStringLiteral("メルマガ用HTML"), folder);
  }
  if (!written) {
    TheDesktop().Warn(this, QString::fromStdString(written.error()));
    return;
  }
  Say(report);
}

}  // namespace orvane::ui
