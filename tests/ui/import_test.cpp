// Archives reaching the main window: a drop, the open dialog, the command
// line; the gauge and the messages of a failed import.
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>

#include "ui/support/main_window_fixture.hpp"

namespace orvane::ui::test {
namespace {

// Archive fixtures are read from the source tree, so ORVANE_SOURCE_DIR has to be defined when the
// tests are built; tests get copies of these files through Archive and never the originals.
std::filesystem::path Fixture(const char* name) {
  return std::filesystem::path(ORVANE_SOURCE_DIR) / "tests/fixtures/lha" / name;
}

class ImportTest : public MainWindowFixture {
 protected:
  // The temporary folder is created with the fixture, and every copy that Archive makes goes into
  // it, so its creation is checked once per test.
  ImportTest() { EXPECT_TRUE(drops_.isValid()); }

  // A copy of an archive fixture in a folder outside the program folder.
  QString Archive(const char* fixture, const char* name) {
    // The copy's name can differ from the fixture's name, which lets one archive be dropped with
    // another extension or under a name that is not an archive at all.
    const QString path = drops_.filePath(QString::fromUtf8(name));
    // QFile::copy will not overwrite a file, so any earlier copy with the same name is removed
    // first; that is why calling Archive twice with one name, as the status-bar test does, just
    // returns the same path again.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QString::fromStdString(Fixture(fixture).string()), path));
    return path;
  }

  // The drop arrives in two steps, as it would from a real drag: the enter event has to be
  // accepted before the drop is sent, and both acceptances are checked, so a window that takes the
  // drop but refuses the enter fails here.
  void Drop(const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &drop);
    EXPECT_TRUE(drop.isAccepted());
  }

 private:
  // Files dropped from this folder are never already in the program folder, so the import has to
  // put its data there; QTemporaryDir deletes the folder together with the fixture.
  QTemporaryDir drops_;
};

TEST_F(ImportTest, ADroppedLzhArchiveIsImportedAndItsFirstRaceShown) {
  TfrmOrvane& window = Start();
  // The spy is connected before the drop, so every value the gauge passes through during
  // extraction is recorded.
  QSignalSpy gauge(&window.Gauge(), &QProgressBar::valueChanged);
  // Only the hb archive is dropped; the j archive sits next to it in the same folder without being
  // named in the drop.
  Archive("j260531.lzh", "j260531.lzh");
  Drop({Archive("hb260531.lzh", "hb260531.lzh")});
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('\n').toStdString();
  EXPECT_GT(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_TRUE(std::filesystem::exists(Home() / "rvx_uma.kd2"));
  EXPECT_TRUE(std::filesystem::exists(Home() / "rvx_ods.kd2"));  // the companion beside it came along
  // The gauge followed the extraction and went back to 0.
  bool moved = false;
  // Each recorded change holds the new value as its first argument, and one positive value is
  // enough to show that the gauge moved.
  for (const auto& change : gauge) moved = moved || change.front().toInt() > 0;
  EXPECT_TRUE(moved);
  EXPECT_EQ(window.Gauge().value(), 0);
}

TEST_F(ImportTest, OnlyTheFirstDroppedFileCountsAndOnlyWithTheExtensionLzhExactly) {
  TfrmOrvane& window = Start();
  // Three drops, all refused: an upper-case extension, a mixed-case one, and a list whose first
  // file is not an archive although the second one is; one beep each makes the three counted
  // below.
  Drop({Archive("hb260531.lzh", "hb260531.LZH")});
  Drop({Archive("hb260531.lzh", "hb260531.Lzh")});
  Drop({Archive("hb260531.lzh", "notes.txt"), Archive("hb260531.lzh", "hb260531.lzh")});
  EXPECT_EQ(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), -1);
  EXPECT_FALSE(std::filesystem::exists(Home() / "rvx_uma.kd2"));
  EXPECT_TRUE(Desktop().messages.isEmpty());
  // Not a word in a box, but a beep and the reason for each file not taken.
  EXPECT_EQ(Desktop().beeps, 3);
  // The status bar keeps only the last reason, the one given for notes.txt; Archive is called
  // again only to get that path, copying the same file over itself.
  EXPECT_EQ(
      window.statusBar()->currentMessage(),
      QStringLiteral("RVXデータ（拡張子 .lzh）ではないため読み込みません: ") + Archive("hb260531.lzh", "notes.txt"));
}

TEST_F(ImportTest, AFileHandedOverByASecondStartIsImportedAsADropWouldBe) {
  TfrmOrvane& window = Start();
  // This is the path that a second start of the program uses to hand its file over; it goes
  // through the same import and makes no beep for an accepted archive.
  window.TakeDroppedFile(Archive("hb260531.lzh", "hb260531.lzh"));
  EXPECT_GT(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(Desktop().beeps, 0);
}

TEST_F(ImportTest, TheGaugeShowsOnlyWhileAnArchiveIsExtracted) {
  TfrmOrvane& window = Start();
  EXPECT_TRUE(window.Gauge().isHidden());
  bool shownWhileExtracting = false;
  // The slot runs on every value change, and those happen during extraction, so it records whether
  // the gauge was visible at any of those moments; the window is the context object, so the
  // connection ends with the window.
  QObject::connect(&window.Gauge(), &QProgressBar::valueChanged, &window,
                   [&] { shownWhileExtracting = shownWhileExtracting || !window.Gauge().isHidden(); });
  Drop({Archive("hb260531.lzh", "hb260531.lzh")});
  EXPECT_TRUE(shownWhileExtracting);
  EXPECT_TRUE(window.Gauge().isHidden());
}

TEST_F(ImportTest, AnArchiveWithoutDataIsRefusedAndTheRaceOnScreenStays) {
  // The sample day is copied in before start so that race 4 can be shown and then has to survive
  // the refused archive.
  CopySampleDay();
  TfrmOrvane& window = Start();
  window.ShowRace(4);
  const int races = window.RaceCount();
  Drop({Archive("no_data.lzh", "hb000000.lzh")});
  EXPECT_EQ(Desktop().messages, QStringList{QStringLiteral("指定した書庫ファイルにデータは含まれておりません。\r\n\r\n"
                                                           "正しいRVXデータをご利用ください。")});
  EXPECT_EQ(window.CurrentRace(), 4);
  EXPECT_EQ(window.RaceCount(), races);
}

TEST_F(ImportTest, AnExtractionErrorIsReportedWithItsLines) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // The truncated archive fails partway through extraction; the message carries the extractor's
  // lines between a fixed opening and a fixed closing, so only those two ends are compared.
  Drop({Archive("truncated.lzh", "hb999999.lzh")});
  ASSERT_EQ(Desktop().messages.size(), 1);
  const QString& message = Desktop().messages.front();
  EXPECT_TRUE(message.startsWith(QStringLiteral("データの展開でエラーが発生しました。\r\n\r\n")))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith(QStringLiteral("\r\n\r\n開発元にお問い合わせください。"))) << message.toStdString();
  // The warnings list records messages shown with the warning icon, so equal lists mean this one
  // message was shown as a warning and nothing else was.
  EXPECT_EQ(Desktop().warnings, Desktop().messages) << "an error shows the warning icon";
  // The sample day's first race is still the one shown, and the gauge has gone back to 0.
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(window.Gauge().value(), 0);
}

// The program's own files in an archive never reach the program folder; the
// status bar names what was left out once the race is shown.
TEST_F(ImportTest, TheStatusBarNamesTheMembersThatAreNoData) {
  TfrmOrvane& window = Start();
  Drop({Archive("foreign_members.lzh", "hb260607.lzh")});
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('\n').toStdString();
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(window.statusBar()->currentMessage(),
            QStringLiteral("データ以外のファイルは展開しませんでした: kakin.log, settei.txt, orvane-cli, qt.conf, "
                           "rvx_ods2.kd3"));
  // None of the left-out members is found in the program folder afterwards.
  EXPECT_FALSE(std::filesystem::exists(Home() / "kakin.log"));
  EXPECT_FALSE(std::filesystem::exists(Home() / "orvane-cli"));
}

TEST_F(ImportTest, AnArchiveOnTheCommandLineIsImportedAtStart) {
  // The file passed to Start goes in as the program's command-line argument, and it is imported
  // before any action by the user.
  TfrmOrvane& window = Start({Archive("hb260531.lzh", "hb260531.lzh")});
  EXPECT_GT(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(ImportTest, TheFileChosenInTheOpenDialogIsImported) {
  TfrmOrvane& window = Start();
  // The fake desktop answers the open dialog with fileToOpen, so OpenData imports that file
  // without a dialog ever appearing on screen.
  Desktop().fileToOpen = Archive("kd3_hb260531.lzh", "kd3_hb260531.lzh");
  window.Execute(Command::OpenData);
  EXPECT_GT(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_FALSE(std::filesystem::exists(Home() / "rvx_den1.kd3"));
}

}  // namespace
}  // namespace orvane::ui::test
