// The real desktop's blocking questions and dialogs, answered from inside their own loop.
#include "ui/base/desktop.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace orvane::ui::test {
namespace {

// Calls `inspect` with the first modal window of type Window that comes up while `ask` runs.
template <typename Window>
void WithModal(const std::function<void()>& ask, const std::function<void(Window&)>& inspect) {
  // The timer ticks inside the dialog's own event loop while ask() blocks, checking every 10 ms
  // until a modal widget of the wanted type is active.
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (!window) return;
    // The timer is stopped before inspect, so a later tick cannot run inspect again while the
    // dialog is closing.
    poll.stop();
    seen = true;
    inspect(*window);
  });
  poll.start(10);
  ask();
  // Fails when ask returned without any matching modal having appeared.
  EXPECT_TRUE(seen);
}

TEST(DesktopTest, TheYesAbortAndYesCancelQuestionsAreConfirmations) {
  using Ask = bool (Desktop::*)(QWidget*, const QString&);
  struct {
    Ask ask;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;
    bool yes;
  } const cases[] = {
      {&Desktop::ConfirmYesAbort, QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Yes, true},
      {&Desktop::ConfirmYesAbort, QMessageBox::Yes | QMessageBox::Abort, QMessageBox::Abort, false},
      {&Desktop::ConfirmYesCancel, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes, true},
      {&Desktop::ConfirmYesCancel, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel, false},
  };
  for (const auto& c : cases) {
    // Starts at the opposite answer, so a call that never assigned could not pass.
    bool answer = !c.yes;
    WithModal<QMessageBox>([&] { answer = (TheDesktop().*c.ask)(nullptr, QStringLiteral("続けますか？")); },
                           [&](QMessageBox& box) {
                             EXPECT_EQ(box.icon(), QMessageBox::Question);
                             EXPECT_EQ(box.text(), QStringLiteral("続けますか？"));
                             EXPECT_EQ(box.standardButtons(), c.buttons);
                             // Pressing the button ends the box's loop, and the method returns the
                             // answer that button stands for.
                             box.button(c.press)->click();
                           });
    EXPECT_EQ(answer, c.yes);
  }
}

TEST(DesktopTest, TheSaveDialogAsksBeforeReplacingOnlyWhenTold) {
  // Runs once with the replace question and once without; only the DontConfirmOverwrite option
  // should differ between the two runs.
  for (const bool ask : {true, false}) {
    SaveFileRequest request;
    request.title = QStringLiteral("買い目をテキストファイルとして保存");
    request.filters = QStringLiteral("テキストファイル(*.txt)");
    request.presetName = QStringLiteral("東京11R.txt");
    request.defaultSuffix = QStringLiteral("txt");
    request.askBeforeReplacing = ask;
    // Preset to a non-empty text, so an empty result proves the call returned from the rejected
    // dialog.
    QString chosen = QStringLiteral("not asked");
    WithModal<QFileDialog>([&] { chosen = TheDesktop().SaveFileName(nullptr, request); },
                           [&](QFileDialog& dialog) {
                             EXPECT_EQ(dialog.windowTitle(), request.title);
                             EXPECT_EQ(dialog.nameFilters(), QStringList{request.filters});
                             EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
                             EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("txt"));
                             EXPECT_EQ(dialog.testOption(QFileDialog::DontConfirmOverwrite), !ask);
                             dialog.reject();
                           });
    EXPECT_TRUE(chosen.isEmpty()) << "cancelled";
  }
}

TEST(DesktopTest, TheFolderDialogOffersOnlyFolders) {
  QString chosen = QStringLiteral("not asked");
  WithModal<QFileDialog>([&] { chosen = TheDesktop().FolderName(nullptr, QStringLiteral("フォルダを選択")); },
                         [&](QFileDialog& dialog) {
                           EXPECT_EQ(dialog.windowTitle(), QStringLiteral("フォルダを選択"));
                           // Directory mode together with ShowDirsOnly means files are not
                           // offered.
                           EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
                           EXPECT_TRUE(dialog.testOption(QFileDialog::ShowDirsOnly));
                           dialog.reject();
                         });
  EXPECT_TRUE(chosen.isEmpty()) << "cancelled";
}

// The offscreen platform opens no address at all, as a desktop without a browser.
TEST(DesktopTest, AnAddressNothingCouldOpenIsReported) {
  // OpenUrl reports the failure itself with a box naming the local path, which the inspector then
  // closes.
  const QUrl page = QUrl::fromLocalFile(QStringLiteral("/nowhere/Orvane.html"));
  WithModal<QMessageBox>([&] { TheDesktop().OpenUrl(page); },
                         [&](QMessageBox& box) {
                           EXPECT_EQ(box.text(), QStringLiteral("ブラウザで開けませんでした:\n/nowhere/Orvane.html"));
                           box.accept();
                         });
}

}  // namespace
}  // namespace orvane::ui::test
