/*
 * Gives the fake desktop its printing, and a scope that installs a fresh fake desktop for its
 * lifetime and takes it away again.
 */
#include "ui/support/fake_desktop.hpp"

#include <QPrinter>

namespace orvane::ui::test {

// An empty printerOutput means no printer; otherwise each dialog is counted, and an accepted one
// lets `print` write a high-resolution PDF into that file.
PrintOutcome FakeDesktop::Print(QWidget*, const std::function<bool(QPrinter&)>& print) {
  if (printerOutput.isEmpty()) return PrintOutcome::NoPrinter;
  ++printDialogs;
  if (!acceptPrintDialog) return PrintOutcome::Cancelled;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printerOutput);
  return print(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

DesktopScope::DesktopScope() {
  auto fake = std::make_unique<FakeDesktop>();
  fake_ = fake.get();
  SetDesktop(std::move(fake));
}

DesktopScope::~DesktopScope() { SetDesktop(nullptr); }

}  // namespace orvane::ui::test
