#include "ui/sheet/sheet_texts.hpp"

#include <QFontMetricsF>

#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui {
namespace {

// The grid's print settings: the cells and the heading row in "ＭＳ ゴシック"
// 12 px, the title in the header font of 15 px.
constexpr int kCellPixelSize = 12;
constexpr int kTitlePixelSize = 15;

}  // namespace

SheetTexts::SheetTexts(qsizetype markupBytes)
    : titleFont_(FixedFont(kTitlePixelSize)),
      titleLineSpacing_(QFontMetricsF(titleFont_).lineSpacing()),
      titleAscent_(QFontMetricsF(titleFont_).ascent()),
      cellFont_(FixedFont(kCellPixelSize)),
      cells_(markupBytes) {}

const SheetCellText& SheetTexts::Cell(const std::string& html, int width) {
  QByteArray key = QByteArray::number(width);
  key.append(':').append(html.data(), static_cast<qsizetype>(html.size()));
  if (const SheetCellText* cached = cells_.object(key)) return *cached;
  ++laidOut_;
  auto text = std::make_unique<SheetCellText>(QStringFromCp932(html), cellFont_, width);
  const SheetCellText& laidOut = *text;
  const auto bytes = static_cast<qsizetype>(html.size());
  if (bytes > cells_.maxCost()) {
    uncached_ = std::move(text);
  } else {
    cells_.insert(key, text.release(), bytes);
  }
  return laidOut;
}

}  // namespace orvane::ui
