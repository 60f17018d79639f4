// TfrmOrvane: printing the race on screen and saving race sheets as PDF.
#include <QPrinter>

#include "core/output/day_files.hpp"
#include "ui/app/batch_run.hpp"
#include "ui/app/export_report.hpp"
#include "ui/app/main_window.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/print_flow.hpp"
#include "ui/base/text.hpp"
#include "ui/sheet/day_sheet.hpp"
#include "ui/sheet/sheet_printer.hpp"

namespace orvane::ui {
namespace {

// Before the first race the grid holds only its heading row, and so does the sheet.
const RaceView& RaceOrEmpty(const std::optional<RaceView>& race) {
  static const RaceView kNoRace;
  return race ? *race : kNoRace;
}

// ov + yymmdd, as the day's export files are named, then venue and race: ov070520_東京11R.pdf.
QString RaceSheetFileName(const RaceSummary& race) {
  return QStringFromCp932(DayExportFileName(race, "_") + race.VenueName + race.RaceNumberText) +
         QStringLiteral("R.pdf");
}

}  // namespace

void TfrmOrvane::PrintRace() {
  const RaceView& race = RaceOrEmpty(Race());
  const std::vector<int>& rows = session_.RowOrder();
  PrintOrOfferPdf(
      this,
      [&](QPrinter& printer) {
        SheetPrinter sheet(printer, show3Sou_);
        if (!sheet.Active()) return false;
        sheet.Print(race, rows);
        return sheet.Finish();
      },
      [this] { SaveRaceSheet(); });
}

void TfrmOrvane::SaveRaceSheet() {
  const RaceView& race = RaceOrEmpty(Race());
  const QString path = TheDesktop().SaveFileName(
      this, PdfSaveRequest(QStringLiteral("出馬表をPDFで保存"), Race() ? RaceSheetFileName(race.Summary) : QString()));
  if (path.isEmpty()) return;
  const auto written =
      WriteSheetPdf(PathFromQString(path), show3Sou_, [&](SheetPrinter& printer) -> std::expected<void, std::string> {
        printer.Print(race, session_.RowOrder());
        return {};
      });
  if (!written) {
    TheDesktop().Warn(this, QString::fromStdString(written.error()));
    return;
  }
  Say(WrittenReport(QStringLiteral("出馬表のPDF"), path));
}

void TfrmOrvane::SaveDaySheet() {
  if (RaceCount() == 0) {
    Refuse(QStringLiteral("レースがありません"));
    return;
  }
  const QString path = TheDesktop().SaveFileName(
      this, PdfSaveRequest(QStringLiteral("全レースの出馬表をPDFで保存"),
                           QStringFromCp932(DayExportFileName(session_.Card().Summary(0), ".pdf"))));
  if (path.isEmpty()) return;
  abortRequested_ = false;
  std::expected<void, std::string> written;
  QString report;
  {
    // Hidden windows and the progress dialog as for the export files; the
    // race on screen is shown again when the run ends. A stopped run keeps
    // the pages of the races done, as the other day files do, and says so.
    BatchRun batch(*this);
    written = WriteDaySheetPdf(PathFromQString(path), session_, batch.Hooks(), show3Sou_);
    report = batch.Report(QStringLiteral("全レースの出馬表のPDF"), path);
  }
  if (!written) {
    TheDesktop().Warn(this, QString::fromStdString(written.error()));
    return;
  }
  Say(report);
}

}  // namespace orvane::ui
