#pragma once
// Printing from a window: on the system's printer through its print dialog;
// without a printer one question offers the pages as a PDF instead.
#include <QString>
#include <functional>

#include "ui/base/desktop.hpp"

class QPrinter;
class QWidget;

namespace orvane::ui {

// `print` paints the pages (false: the printer did not take them, which the
// user is told); `savePdf`, when the user takes the offer of a PDF, asks for
// a file and writes them there.
void PrintOrOfferPdf(QWidget* parent, const std::function<bool(QPrinter&)>& print,
                     const std::function<void()>& savePdf);

// The save dialog for a PDF of the printed pages.
SaveFileRequest PdfSaveRequest(const QString& title, const QString& presetName);

}  // namespace orvane::ui
