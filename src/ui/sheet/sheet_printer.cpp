/*
 * Paints race sheets onto one paged device through a single painter, open from construction until
 * Finish. Each Print lays out a RaceSheet in screen pixels and shares the text cache with the
 * other races. WriteSheetPdf runs the same steps onto a PDF writer.
 */
#include "ui/sheet/sheet_printer.hpp"

#include <QPageLayout>
#include <QPdfWriter>

#include "ui/sheet/pdf_file.hpp"
#include "ui/sheet/race_sheet.hpp"

namespace orvane::ui {
namespace {

constexpr qreal kScreenDpi = 96;

}  // namespace

SheetPrinter::SheetPrinter(QPagedPaintDevice& device, bool show3Sou) : device_(device), show3Sou_(show3Sou) {
  device_.setPageMargins(QMarginsF(kSheetSideMarginMm, kSheetTopMarginMm, kSheetSideMarginMm, kSheetTopMarginMm),
                         QPageLayout::Millimeter);
  painter_.begin(&device_);
}

void SheetPrinter::Print(const RaceView& view, std::span<const int> rowOrder) {
  if (!Active()) return;
  // The sheet is laid out in screen pixels; the painter's origin is already
  // at the top left of the printable area.
  const qreal pixel = device_.logicalDpiX() / kScreenDpi;
  const QRectF area = device_.pageLayout().paintRectPixels(device_.logicalDpiX());
  // At 600 dpi, `pixel` is 6.25 device dots per screen pixel. The area is divided by it, and each
  // page's painter is scaled by it.
  const RaceSheet sheet(view, rowOrder, show3Sou_, area.size() / pixel, texts_);
  for (int page = 0; page < sheet.PageCount(); ++page) {
    // Only the job's first page skips newPage. Each later race therefore starts on a fresh page,
    // and no blank page leads the job.
    if (!firstPage_) device_.newPage();
    firstPage_ = false;
    painter_.save();
    painter_.scale(pixel, pixel);
    sheet.PaintPage(painter_, page);
    painter_.restore();
  }
}

bool SheetPrinter::Finish() { return painter_.end(); }

std::expected<void, std::string> WriteSheetPdf(const std::filesystem::path& path, bool show3Sou,
                                               const SheetPrint& print) {
  return WritePdfFile(path, [&](QPdfWriter& writer) -> std::expected<void, std::string> {
    SheetPrinter printer(writer, show3Sou);
    if (!printer.Active()) return std::unexpected(kCannotRenderPdf);
    if (auto printed = print(printer); !printed) return printed;
    // A failing end of the painting also fails the whole write, so the old file is kept.
    if (!printer.Finish()) return std::unexpected(kCannotRenderPdf);
    return {};
  });
}

}  // namespace orvane::ui
