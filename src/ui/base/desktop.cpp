/*
 * Supplies the real desktop behind the Desktop interface, using Qt message boxes, file and print
 * dialogs and QDesktopServices. The instance lives in a function-local static that TheDesktop
 * reads and SetDesktop replaces, and passing nullptr puts a new real desktop back. All three file
 * dialogs run through FileDialogExec, which sizes the dialog and its views before running it
 * modally. Message boxes take the application's display name as their title.
 */
#include "ui/base/desktop.hpp"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTreeView>

namespace orvane::ui {
namespace {

// Qt's own file dialog (where the desktop has none) opens too small for its
// columns: room enough, the names take what the size, type and date leave,
// and the places beside them are not cut.
constexpr QSize kFileDialogSize{860, 520};

int FileDialogExec(QFileDialog& dialog) {
  dialog.resize(kFileDialogSize);
  // When the dialog has a details view, the first column stretches and the other columns fit their
  // contents, so the names get whatever width is left.
  if (auto* details = dialog.findChild<QTreeView*>()) {
    QHeaderView* columns = details->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
    // The places list needs at least its widest entry plus both frames plus 8 px.
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8);
  }
  return dialog.exec();
}

class RealDesktop final : public Desktop {
 public:
  void Beep() override { QApplication::beep(); }

  void Inform(QWidget* parent, const QString& text) override {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
  }

  void Warn(QWidget* parent, const QString& text) override {
    QMessageBox::warning(parent, QApplication::applicationDisplayName(), text);
  }

  bool ConfirmYesAbort(QWidget* parent, const QString& text) override {
    // Yes is the default button; any other button returns false.
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Yes) == QMessageBox::Yes;
  }

  bool ConfirmYesCancel(QWidget* parent, const QString& text) override {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes) == QMessageBox::Yes;
  }

  bool ConfirmYesNo(QWidget* parent, const QString& text) override {
    return QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
  }

  QString OpenFileName(QWidget* parent, const OpenFileRequest& request) override {
    QFileDialog dialog(parent, request.title, request.folder, request.filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // value(0) yields an empty string when nothing was selected, which is the same as cancelling.
    return FileDialogExec(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }

  QString SaveFileName(QWidget* parent, const SaveFileRequest& request) override {
    // A dialog object: the static function knows no default suffix.
    QFileDialog dialog(parent, request.title, request.presetName, request.filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Qt asks before replacing only while DontConfirmOverwrite is off, so the option is the
    // inverse of askBeforeReplacing.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.askBeforeReplacing);
    return FileDialogExec(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }

  QString FolderName(QWidget* parent, const QString& prompt) override {
    QFileDialog dialog(parent, prompt);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return FileDialogExec(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }

  PrintOutcome Print(QWidget* parent, const std::function<bool(QPrinter&)>& print) override {
    QPrinterInfo current = QPrinterInfo::defaultPrinter();
    // Without a default, any printer the system has will do.
    if (current.isNull() && !QPrinterInfo::availablePrinters().isEmpty()) {
      current = QPrinterInfo::availablePrinters().front();
    }
    if (current.isNull()) return PrintOutcome::NoPrinter;
    QPrinter printer(current, QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    // Failed means the dialog was accepted but `print` reported that the printer did not take the
    // pages.
    return print(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
  }

  void OpenUrl(const QUrl& url) override {
    // Without a browser, or one that will not start, nothing would happen at all.
    if (!QDesktopServices::openUrl(url)) {
      Warn(QApplication::activeWindow(),
             QStringLiteral("ブラウザで開けませんでした:\n") + url.toDisplayString(QUrl::PreferLocalFile));
    }
  }

  QRect AvailableArea(const QWidget* window) override {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no window screen and no primary screen, a 1024 x 768 area at the origin is assumed.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  }
};

std::unique_ptr<Desktop>& Instance() {
  // Created on first use, so the real desktop exists before any test replaces it.
  static std::unique_ptr<Desktop> desktop = std::make_unique<RealDesktop>();
  return desktop;
}

}  // namespace

Desktop& TheDesktop() { return *Instance(); }

void SetDesktop(std::unique_ptr<Desktop> desktop) {
  Instance() = desktop ? std::move(desktop) : std::make_unique<RealDesktop>();
}

}  // namespace orvane::ui
