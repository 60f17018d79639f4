// The download dialog against the fake data service: its list and folder,
// downloads from the bottom up with the retry question, the billing log, the
// import of the top file, and stopping a transfer by closing the dialog.
#include "ui/service/download_dialog.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>

#include "core/data/line_reader.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/text.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/support/service_window_fixture.hpp"

namespace orvane::ui::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using DownloadDialogTest = ServiceWindowFixture;

// Drives the download dialog against the fake data service that ServiceWindowFixture sets up. Each
// test signs in, checks rows in the file list and presses OK, while the fake desktop supplies the
// answers to the price, retry and stop questions. The helpers read back the outcome: Captions
// gives the rows a run left, FilesIn gives the download folder's contents, and BillingLines gives
// the billing log with its time stamps checked and removed. Service().FailNext and SetBodyPace
// inject failed requests and slow bodies, so the retry, stop and close paths can be reached.
void Check(TfrmDownload& dialog, int row) {
  dialog.List()->topLevelItem(row)->setCheckState(TfrmDownload::kFileNameColumn, Qt::Checked);
}

// File names from the name column, top to bottom, used to see which rows a run removed from the
// list.
QStringList Captions(const TfrmDownload& dialog) {
  QStringList names;
  for (int row = 0; row < dialog.List()->topLevelItemCount(); ++row) {
    names << dialog.List()->topLevelItem(row)->text(TfrmDownload::kFileNameColumn);
  }
  return names;
}

// The names of the files in the folder, sorted.
QStringList FilesIn(const fs::path& folder) {
  QStringList names;
  // The error code keeps a missing folder from throwing; such a folder then yields an empty list.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names << QStringFromPath(entry.path().filename());
  names.sort();
  return names;
}

// The billing log's lines, each without its time stamp, which must lead it.
QStringList BillingLines(const fs::path& log) {
  const auto bytes = ReadFileBytes(log);
  // A missing or unreadable log gives an empty list.
  if (!bytes) return {};
  // The log is CP932 text with CR LF line endings, so splitting leaves an empty last piece after
  // the final CR LF.
  QStringList lines = QStringFromCp932(*bytes).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.takeLast(), QString()) << "every line ends in CR LF";
  // The stamp is year/month/day hours:minutes:seconds, which is 4+1+2+1+2+1+2+1+2+1+2 = 19
  // characters. That is why 19 characters are removed, leaving each line starting with the
  // separator that follows the stamp.
  static const QRegularExpression stamp(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d"));
  for (QString& line : lines) {
    EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    line.remove(0, 19);
  }
  return lines;
}

TEST_F(DownloadDialogTest, TheDialogOffersTheFilesAndAsksForAFolder) {
  TfrmOrvane& window = Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("RVXデータのダウンロード"));
  EXPECT_EQ(dialog.size(), TfrmDownload::kClientSize);
  EXPECT_EQ(dialog.pos(),
            QPoint(window.pos().x() + window.width() / 2 - 457 / 2, window.pos().y() + window.height() / 2 - 292 / 2));
  EXPECT_EQ(dialog.Folder()->text(), QStringFromPath(Downloads()));
  EXPECT_EQ(dialog.FolderButton()->toolTip(), QStringLiteral("保存先のフォルダを指定"));
  EXPECT_EQ(dialog.ListCaption()->text(),
            QStringLiteral("ダウンロードしたいファイルにチェックをしてOKボタンを押してください"));
  QTreeWidget& list = *dialog.List();
  const QStringList headers = {QStringLiteral("ファイル名"), QStringLiteral("種別"), QStringLiteral("価格(税込)"),
                               QStringLiteral("パス")};
  // Only the three visible columns have widths to check, because the path column is hidden.
  const int widths[] = {126, 200, 80};
  for (int column = 0; column < TfrmDownload::kColumnCount; ++column) {
    EXPECT_EQ(list.headerItem()->text(column), headers[column]);
    if (column < TfrmDownload::kPathColumn) {
      EXPECT_EQ(list.columnWidth(column), widths[column]);
    }
  }
  EXPECT_TRUE(list.isColumnHidden(TfrmDownload::kPathColumn));
  EXPECT_FALSE(list.header()->sectionsClickable());
  EXPECT_EQ(list.topLevelItem(0)->textAlignment(TfrmDownload::kPriceColumn) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_TRUE(dialog.Gauge()->isHidden());
  EXPECT_EQ(dialog.OkButton()->text(), QStringLiteral("&OK"));
  EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("キャンセル(&C)"));

  // OK needs both a checked file and a non-empty folder: it is off with nothing checked, on once a
  // row is checked, and off again when the folder is cleared.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  Check(dialog, 1);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  dialog.Folder()->clear();
  EXPECT_FALSE(dialog.OkButton()->isEnabled());

  Desktop().folderToChoose = HomeFile("chosen");
  // The folder button asks the fake desktop, which records the prompt and returns the preset
  // folder.
  dialog.FolderButton()->click();
  EXPECT_EQ(Desktop().folderPrompts, QStringList{QStringLiteral("RVXデータの保存先フォルダを指定してください")});
  EXPECT_EQ(dialog.Folder()->text(), HomeFile("chosen"));
  EXPECT_TRUE(dialog.OkButton()->isEnabled());

  // settei.txt exists while the dialog is open and is removed when the dialog closes.
  EXPECT_TRUE(fs::exists(Home() / "settei.txt"));
  dialog.CancelButton()->click();
  WaitUntilClosed();
  EXPECT_FALSE(fs::exists(Home() / "settei.txt")) << "the settings file goes with the dialog";
  // On close, the chosen folder is saved as Dir in the Data section.
  EXPECT_EQ(SettingsSection(QStringLiteral("Data")).ReadText(QStringLiteral("Dir")), HomeFile("chosen"));
}

// The folder box shows what it held when the dialog last closed, even empty.
TEST_F(DownloadDialogTest, AFolderLeftEmptyOpensEmpty) {
  // Dir is stored as empty text before Start, and the dialog opens with that empty text.
  SettingsSection(QStringLiteral("Data")).WriteText(QStringLiteral("Dir"), QString());
  Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  EXPECT_EQ(dialog.Folder()->text(), QString());
  Check(dialog, 1);
  // With the folder empty, a checked file still leaves OK off.
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
}

TEST_F(DownloadDialogTest, FilesTheFolderHoldsAreNotOffered) {
  Start();
  // With these two files in the folder, one of them in a subfolder, the list comes up empty and
  // the caption says no file can be downloaded.
  fs::create_directories(Downloads() / "old");
  for (const fs::path& file : {Downloads() / "old" / "hz260524.lzh", Downloads() / "j260524.lzh"}) {
    std::ofstream(file) << "x";
  }
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
  EXPECT_EQ(dialog.ListCaption()->text(), QStringLiteral("現在ダウンロードできるファイルはありません"));
  dialog.reject();
  WaitUntilClosed();
}

TEST_F(DownloadDialogTest, TwoFilesArriveFromTheBottomUpWithARetryAndTheTopOneIsImported) {
  TfrmOrvane& window = Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  Check(dialog, 0);
  Check(dialog, 1);
  // The next three requests fail with a server error. The bottom file is then asked about and
  // succeeds on a fourth attempt after the retry.
  Service().FailNext(3, fake::Injected::ServerError);
  // The first answer accepts the total price and the second accepts the retry.
  Desktop().nextAnswers = {true, true};
  // Requests made before OK, such as the sign-in ones, are left out of the count.
  const size_t before = Service().Requests().size();
  dialog.OkButton()->click();
  EXPECT_FALSE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.CancelButton()->isEnabled()) << "the way to stop";
  WaitUntilClosed();

  // The price question totals the two checked files: 74 + 210 = 284 yen.
  EXPECT_EQ(
      Desktop().questions,
      (QStringList{QStringLiteral("チェックされたファイルの合計金額は284円(税込)になります。\n\n"
                                  "ダウンロードしてもよろしいですか？"),
                   QStringLiteral("j260524.lzhがダウンロードできませんでした。\n\n再度ダウンロードを試みますか？")}));
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('|').toStdString();
  const std::vector<fake::SeenRequest> seen = Service().Requests();
  ASSERT_EQ(seen.size() - before, 5u) << "four attempts at the bottom file, one at the top file";
  for (size_t i = before; i < before + 4; ++i) EXPECT_EQ(seen[i].Target, "/data/member/biglobe/odds/j260524.lzh");
  EXPECT_EQ(seen[before + 4].Target, "/data/member/biglobe/member/hb260524.lzh");

  EXPECT_EQ(FilesIn(Downloads()), (QStringList{QStringLiteral("hb260524.lzh"), QStringLiteral("j260524.lzh")}));
  EXPECT_EQ(BillingLines(Home() / "kakin.log"),
            (QStringList{QStringLiteral("    j260524.lzh    74円    m-user@BIGLOBE"),
                         QStringLiteral("    hb260524.lzh    210円    m-user@BIGLOBE")}));
  // Importing the top file loads the race day and shows the first race.
  EXPECT_GT(window.RaceCount(), 0) << "the top file was imported";
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_FALSE(fs::exists(Home() / "settei.txt"));
}

// The top checked file is not on the service: after three failures the
// question, and the run ends either way with the dialog open.
struct RetryCase {
  // The suffix of the generated test name.
  const char* name;
  // The answer given to the retry question.
  bool tryAgain;
  // The messages the run is expected to leave.
  QStringList messages;
};

class DownloadRetryTest : public DownloadDialogTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(DownloadRetryTest, ARunThatStopsKeepsTheFileThatFailedListed) {
  const RetryCase& c = GetParam();
  // A file entry the service does not hold is inserted right after the card's entry in the service
  // settings text, so it lists between the two real files.
  std::string settings = Service().SettingsText();
  const std::string card = "FILE=hb260524.lzh\r\n";
  settings.insert(settings.find(card) + card.size(), "FILE=hb260599.lzh\r\n");
  Service().SetSettingsText(settings);
  Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  ASSERT_EQ(Captions(dialog), (QStringList{QStringLiteral("hb260524.lzh"), QStringLiteral("hb260599.lzh"),
                                           QStringLiteral("j260524.lzh")}));
  Check(dialog, 1);
  Check(dialog, 2);
  // Yes to the price question, and the case's answer to the retry question.
  Desktop().nextAnswers = {true, c.tryAgain};
  dialog.OkButton()->click();
  // The run ends with the dialog still open, so the wait is on Downloading rather than on the
  // dialog closing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Downloading(); }, 60000));

  EXPECT_EQ(Desktop().questions.value(1),
            QStringLiteral("hb260599.lzhがダウンロードできませんでした。\n\n再度ダウンロードを試みますか？"));
  EXPECT_EQ(Desktop().messages, c.messages);
  EXPECT_TRUE(dialog.isVisible());
  // Rows 1 and 2 were checked. The bottom one arrived and left the list, while the failed one
  // stays checked, now at row 1.
  EXPECT_EQ(Captions(dialog), (QStringList{QStringLiteral("hb260524.lzh"), QStringLiteral("hb260599.lzh")}))
      << "the file that arrived left the list";
  EXPECT_EQ(dialog.List()->topLevelItem(1)->checkState(TfrmDownload::kFileNameColumn), Qt::Checked);
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.CancelButton()->isEnabled());
  EXPECT_EQ(FilesIn(Downloads()), QStringList{QStringLiteral("j260524.lzh")});
  EXPECT_EQ(BillingLines(Home() / "kakin.log"),
            QStringList{QStringLiteral("    j260524.lzh    74円    m-user@BIGLOBE")});
  EXPECT_EQ(Window().RaceCount(), 0) << "nothing imported";
  dialog.CancelButton()->click();
  WaitUntilClosed();
}

// With No the run ends silently. With Yes, a fourth failure ends it with the message to try again
// after a while.
INSTANTIATE_TEST_SUITE_P(Answers, DownloadRetryTest,
                         ::testing::Values(RetryCase{"No", false, {}},
                                           RetryCase{"YesAndAFourthFailure",
                                                     true,
                                                     {QStringLiteral("hb260599.lzhがダウンロードできませんでした。\n\n"
                                                                     "間をあけて再度ダウンロードを試みてください。")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The close box while a file arrives asks first; stopping leaves no part of it.
TEST_F(DownloadDialogTest, ClosingDuringATransferAsksThenStopsAndLeavesNoFile) {
  Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  // The sample card arrives in about seven seconds at this pace.
  Service().SetBodyPace(2000, 100ms);
  Check(dialog, 0);
  dialog.OkButton()->click();
  // Waits for the first bytes so that the close comes in the middle of the transfer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Gauge()->value() > 0; }, 60000));
  EXPECT_TRUE(dialog.Gauge()->isVisible());
  EXPECT_EQ(dialog.DownloadFile()->text(), QStringLiteral("hb260524.lzhをダウンロード中..."));
  dialog.close();
  // The price question is first in the list, so the stop question is at index 1.
  EXPECT_EQ(Desktop().questions.value(1), QStringLiteral("ダウンロードを中止しますか？"));
  EXPECT_TRUE(dialog.isVisible()) << "it closes once the transfer has stopped";
  WaitUntilClosed();

  // The partly received file is removed, and nothing is logged or imported.
  EXPECT_EQ(FilesIn(Downloads()), QStringList());
  EXPECT_FALSE(fs::exists(Home() / "kakin.log"));
  EXPECT_EQ(Window().RaceCount(), 0);
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('|').toStdString();
  EXPECT_FALSE(fs::exists(Home() / "settei.txt"));
}

// Esc answered with No: the download goes on and ends as usual.
TEST_F(DownloadDialogTest, EscapeAnsweredNoLetsTheDownloadFinish) {
  TfrmOrvane& window = Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  Service().SetBodyPace(2000, 100ms);
  Check(dialog, 0);
  // Yes to the price question, No to stopping.
  Desktop().nextAnswers = {true, false};
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Gauge()->value() > 0; }, 60000));
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(Desktop().questions.value(1), QStringLiteral("ダウンロードを中止しますか？"));
  EXPECT_TRUE(dialog.Downloading());
  // Removing the pace lets the rest of the body arrive quickly, so the run ends on its own.
  Service().SetBodyPace(0, {});
  WaitUntilClosed();
  EXPECT_EQ(FilesIn(Downloads()), QStringList{QStringLiteral("hb260524.lzh")});
  EXPECT_GT(window.RaceCount(), 0) << "imported as at any normal end";
}

// Stopped while the top file arrives: the bottom one, already there, stays,
// is logged and is imported as after a normal end.
TEST_F(DownloadDialogTest, StoppingKeepsLogsAndImportsWhatArrived) {
  Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  Service().SetBodyPace(2000, 100ms);
  Check(dialog, 0);
  Check(dialog, 1);
  dialog.OkButton()->click();
  // One row left and bytes arriving mean the bottom file is done and the top one is under way.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return dialog.List()->topLevelItemCount() == 1 && dialog.Gauge()->value() > 0; }, 60000));
  dialog.CancelButton()->click();
  WaitUntilClosed();

  EXPECT_EQ(Desktop().questions.value(1), QStringLiteral("ダウンロードを中止しますか？"));
  EXPECT_EQ(FilesIn(Downloads()), QStringList{QStringLiteral("j260524.lzh")});
  EXPECT_EQ(BillingLines(Home() / "kakin.log"),
            QStringList{QStringLiteral("    j260524.lzh    74円    m-user@BIGLOBE")});
  EXPECT_TRUE(fs::exists(Home() / "rvx_ods.kd2")) << "the odds archive that arrived was imported";
  EXPECT_FALSE(fs::exists(Home() / "settei.txt"));
}

// After a failure the gauge goes back to 0, and failures show the warning icon.
TEST_F(DownloadDialogTest, AFailedRunResetsTheGaugeAndWarns) {
  Start();
  TfrmDownload& dialog = SignIn(kBiglobe, kMember);
  Check(dialog, 0);
  // Four dropped bodies: three before the retry question and one after the Yes, which ends the
  // run.
  Service().FailNext(4, fake::Injected::DropMidBody);
  Desktop().nextAnswers = {true, true};
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.Downloading(); }, 60000));
  EXPECT_EQ(dialog.Gauge()->value(), 0);
  // The final failure goes out as a warning, not a plain message.
  EXPECT_EQ(Desktop().warnings, QStringList{QStringLiteral("hb260524.lzhがダウンロードできませんでした。\n\n"
                                                           "間をあけて再度ダウンロードを試みてください。")});
  dialog.reject();
  WaitUntilClosed();
}

}  // namespace
}  // namespace orvane::ui::test
