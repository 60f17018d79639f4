#include "ui/base/print_flow.hpp"

namespace orvane::ui {
namespace {

const QString kNoPrinter = QStringLiteral("プリンタが取得できません。処理を中止します。");
const QString kPrintFailed = QStringLiteral("印刷できませんでした。");
const QString kPdfFilter = QStringLiteral("PDFファイル (*.pdf)");

}  // namespace

void PrintOrOfferPdf(QWidget* parent, const std::function<bool(QPrinter&)>& print,
                     const std::function<void()>& savePdf) {
  const PrintOutcome outcome = TheDesktop().Print(parent, print);
  if (outcome == PrintOutcome::Failed) TheDesktop().Inform(parent, kPrintFailed);
  if (outcome != PrintOutcome::NoPrinter) return;
  // A user without a printer still gets the pages.
  TheDesktop().Inform(parent, kNoPrinter);
  savePdf();
}

SaveFileRequest PdfSaveRequest(const QString& title, const QString& presetName) {
  SaveFileRequest request;
  request.title = title;
  request.filters = kPdfFilter;
  request.presetName = presetName;
  return request;
}

}  // namespace orvane::ui
