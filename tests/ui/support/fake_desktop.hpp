#pragma once
// A desktop that answers the windows' questions as the test says and records
// what they asked for.
#include <QStringList>
#include <QUrl>
#include <optional>
#include <vector>

#include "ui/base/desktop.hpp"

namespace orvane::ui::test {

// What printing asks when the system has no printer.
inline const QString kNoPrinter = QStringLiteral("プリンタが見つかりません。PDFとして保存しますか？");

struct FakeDesktop final : Desktop {
  int beeps = 0;
  QStringList messages;  // every message, warnings too
  QStringList warnings;
  QStringList questions;
  QList<bool> nextAnswers;  // the answers to the next questions, in order
  bool answerYes = true;    // the answer once nextAnswers is used up
  std::vector<OpenFileRequest> openRequests;
  QString fileToOpen;  // the open dialog's answer; empty = cancelled
  std::vector<SaveFileRequest> saveRequests;
  QString fileToSave;  // the save dialog's answer; empty = cancelled
  std::vector<QUrl> openedUrls;
  // The system's printer: none while empty, else a PDF printer writing this file.
  QString printerOutput;
  bool acceptPrintDialog = true;
  int printDialogs = 0;
  QStringList folderPrompts;
  QString folderToChoose;                 // the folder dialog's answer; empty = cancelled
  QRect availableArea{0, 0, 1600, 1200};  // the screen's room for windows

  void Beep() override { ++beeps; }
  void Inform(QWidget*, const QString& text) override { messages << text; }
  void Warn(QWidget*, const QString& text) override {
    messages << text;
    warnings << text;
  }
  bool ConfirmYesAbort(QWidget*, const QString& text) override { return Answer(text); }
  bool ConfirmYesCancel(QWidget*, const QString& text) override { return Answer(text); }
  bool ConfirmYesNo(QWidget*, const QString& text) override { return Answer(text); }
  QString OpenFileName(QWidget*, const OpenFileRequest& request) override {
    openRequests.push_back(request);
    return fileToOpen;
  }
  QString SaveFileName(QWidget*, const SaveFileRequest& request) override {
    saveRequests.push_back(request);
    return fileToSave;
  }
  PrintOutcome Print(QWidget* parent, const std::function<bool(QPrinter&)>& print) override;
  QString FolderName(QWidget*, const QString& prompt) override {
    folderPrompts << prompt;
    return folderToChoose;
  }
  void OpenUrl(const QUrl& url) override { openedUrls.push_back(url); }
  QRect AvailableArea(const QWidget*) override { return availableArea; }

 private:
  bool Answer(const QString& question) {
    questions << question;
    return nextAnswers.isEmpty() ? answerYes : nextAnswers.takeFirst();
  }
};

// Installs a FakeDesktop for the lifetime of the object.
class DesktopScope {
 public:
  DesktopScope();
  ~DesktopScope();
  FakeDesktop& operator*() { return *fake_; }
  FakeDesktop* operator->() { return fake_; }

 private:
  FakeDesktop* fake_;
};

}  // namespace orvane::ui::test
