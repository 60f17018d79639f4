#pragma once
// Prints race sheets onto a printer or a PDF, one race after another, each
// starting on a new page.
#include <QPainter>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/race/race_view.hpp"
#include "ui/sheet/sheet_texts.hpp"

class QPagedPaintDevice;

namespace orvane::ui {

// The grid's print margins, 50 and 80 of its print unit of 0.1 mm: 5 mm left
// and right, 8 mm (the header area) top and bottom.
inline constexpr qreal kSheetSideMarginMm = 5;
inline constexpr qreal kSheetTopMarginMm = 8;

class SheetPrinter {
 public:
  // Sets the margins of the device and starts painting on it.
  SheetPrinter(QPagedPaintDevice& device, bool show3Sou);

  // False when the device could not be painted on (a printer that fails to start).
  bool Active() const { return painter_.isActive(); }
  void Print(const RaceView& view, std::span<const int> rowOrder);
  // Ends the painting; false when the device reports a failure.
  bool Finish();

 private:
  QPagedPaintDevice& device_;
  bool show3Sou_;
  // Shared by the races of the print: a cell met again is not laid out again.
  std::shared_ptr<SheetTexts> texts_ = std::make_shared<SheetTexts>();
  QPainter painter_;
  bool firstPage_ = true;
};

using SheetPrint = std::function<std::expected<void, std::string>(SheetPrinter&)>;

// Renders the pages `print` gives as a PDF and writes it to `path` through a
// temporary file; when `print` or the write fails, the old file stays as it
// was. The message is for the user (UTF-8).
std::expected<void, std::string> WriteSheetPdf(const std::filesystem::path& path, bool show3Sou,
                                               const SheetPrint& print);

}  // namespace orvane::ui
