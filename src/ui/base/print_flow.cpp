#include "ui/base/print_flow.hpp"

namespace orvane::ui {
namespace {

const QString kNoPrinter = QStringLiteral("プリンタが見つかりません。PDFとして保存しますか？");
const QString kPrintFailed = QStringLiteral("印刷できませんでした。");
const QString kPdfFilter = QStringLiteral("PDFファイル (*.pdf)");

}  // namespace

void PrintOrOfferPdf(QWidget* parent, const std::function<bool(QPrinter&)>& print,
                     const std::function<void()>& savePdf) {
  const PrintOutcome outcome = TheDesktop().Print(parent, print);
  if (outcome == PrintOutcome::Failed) TheDesktop().Warn(parent, kPrintFailed);
  if (outcome != PrintOutcome::NoPrinter) return;
  // A user without a printer can still have the pages.
  if (TheDesktop().ConfirmYesNo(parent, kNoPrinter)) savePdf();
}

SaveFileRequest PdfSaveRequest(const QString& title, const QString& presetName) {
  SaveFileRequest request;
  request.title = title;
  request.filters = kPdfFilter;
  request.presetName = presetName;
  return request;
}

}  // namespace orvane::ui
