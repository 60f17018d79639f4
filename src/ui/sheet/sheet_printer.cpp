#include "ui/sheet/sheet_printer.hpp"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "core/data/line_reader.hpp"
#include "ui/sheet/race_sheet.hpp"

namespace orvane::ui {
namespace {

constexpr qreal kScreenDpi = 96;
const std::string kCannotRender = "PDFを作成できません。";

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
  const RaceSheet sheet(view, rowOrder, show3Sou_, area.size() / pixel);
  for (int page = 0; page < sheet.PageCount(); ++page) {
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
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Orvane"));
    SheetPrinter printer(writer, show3Sou);
    if (!printer.Active()) return std::unexpected(kCannotRender);
    if (auto printed = print(printer); !printed) return printed;
    if (!printer.Finish()) return std::unexpected(kCannotRender);
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace orvane::ui
