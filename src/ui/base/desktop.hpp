#pragma once
// What the windows ask of the desktop that blocks or makes a noise: beeps,
// message boxes, the open and save dialogs, the printer and the browser, and
// the room the screen leaves for windows. Everything goes through one
// replaceable instance, so the UI tests can answer and observe it.
#include <QRect>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace orvane::ui {

struct OpenFileRequest {
  QString title;
  QString filters;  // Qt filter text: "name (patterns);;name (patterns)"
  QString folder;   // initial folder; empty for the dialog's default
};

struct SaveFileRequest {
  QString title;
  QString filters;        // Qt filter text, as for OpenFileRequest
  QString presetName;     // the file name the dialog starts with
  QString defaultSuffix;  // added to a name typed without one; no dot
  bool askBeforeReplacing = true;
};

enum class PrintOutcome { Printed, Cancelled, NoPrinter, Failed };

class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual void Beep() = 0;
  // A message with an OK button.
  virtual void Inform(QWidget* parent, const QString& text) = 0;
  // A failure or a refusal, with an OK button and the warning icon.
  virtual void Warn(QWidget* parent, const QString& text) = 0;
  // A confirmation with the buttons Yes and Abort; true for Yes.
  virtual bool ConfirmYesAbort(QWidget* parent, const QString& text) = 0;
  // A confirmation with the buttons Yes and Cancel; true for Yes.
  virtual bool ConfirmYesCancel(QWidget* parent, const QString& text) = 0;
  // A confirmation with the buttons Yes and No; true for Yes.
  virtual bool ConfirmYesNo(QWidget* parent, const QString& text) = 0;
  // The chosen file, or empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const OpenFileRequest& request) = 0;
  // The chosen file, or empty when cancelled.
  virtual QString SaveFileName(QWidget* parent, const SaveFileRequest& request) = 0;
  // Asks the system for its current printer, lets the user set it up in the
  // print dialog, then has `print` paint the pages on it (false: the printer
  // did not take them).
  virtual PrintOutcome Print(QWidget* parent, const std::function<bool(QPrinter&)>& print) = 0;
  // An existing folder the user chose, or empty when cancelled.
  virtual QString FolderName(QWidget* parent, const QString& prompt) = 0;
  // In the browser (or the program the desktop opens such addresses with);
  // says so when nothing could open it.
  virtual void OpenUrl(const QUrl& url) = 0;
  // The part of the screen of `window` (the primary screen for none) that
  // windows may take: the screen without its panels and docks.
  virtual QRect AvailableArea(const QWidget* window) = 0;
};

// The instance in use; the real desktop unless a test replaced it.
Desktop& TheDesktop();
// Replaces the instance (nullptr restores the real desktop).
void SetDesktop(std::unique_ptr<Desktop> desktop);

}  // namespace orvane::ui
