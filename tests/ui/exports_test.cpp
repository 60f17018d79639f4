// The export commands and the newsletter pages from the window: the save and
// folder dialogs, the overwrite question, and the run over every race with
// its progress dialog, the windows hidden and the race on screen restored.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <cmath>
#include <fstream>
#include <functional>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/output/bet_file.hpp"
#include "core/output/day_files.hpp"
#include "core/output/line_file.hpp"
#include "core/output/newsletter_day.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/output/progress_window.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/progress_watch.hpp"

namespace orvane::ui::test {
namespace {

namespace fs = std::filesystem;

// Runs the export and newsletter commands through the main window against the sample day that
// SetUp copies, with the fake desktop answering the save, folder and overwrite dialogs. Expected
// files are made by calling the core writers on a fresh RaceSession of the same program folder, so
// the window must write byte for byte what the core writes. The run over every race is watched
// through ProgressWatch, which can also press the abort button when the gauge reaches a set value.
// NoRaceCardTest starts without a copied day, and ProgressWindowTest checks the progress dialog on
// its own.
const QString kOverwriteQuestion = QStringLiteral("同名のファイルが存在します。上書きしてもよろしいですか？");

class ExportsTest : public MainWindowFixture {
 protected:
  // Every test starts from the sample day and an empty out folder, which lets a test check that a
  // cancel wrote nothing.
  void SetUp() override {
    CopySampleDay();
    fs::create_directories(Out());
  }

  fs::path Out() const { return Home() / "out"; }
  // An empty name gives the out folder with a trailing separator, which is used as the chosen
  // folder.
  QString OutFile(const char* name) const { return QString::fromStdString((Out() / name).string()); }

  // A session of the same program folder, as orvane-cli holds it.
  RaceSession CoreSession() const {
    // A failed card load fails the test, but the session is still returned.
    RaceSession session{ProgramFolder(Home())};
    EXPECT_TRUE(session.LoadCard().loaded);
    return session;
  }
};

TEST_F(ExportsTest, EachCommandPresetsTheSaveDialogAndACancelWritesNothing) {
  // Developer mode is on so that BulkBetFile also opens its save dialog.
  WriteIni(QStringLiteral("[Option]\nDeveloperMode=1\n"));
  Start();
  const struct {
    Command command;
    const char* name;
    const char* suffix;
    const char* filter;
  } cases[] = {
      {Command::BetFile, "kaime.kmi", "kmi", "RavoriaQVシリーズ 買い目ファイル(*.kmi)"},
      {Command::IndexFile, "ov260524.idx", "idx", "外部指数ファイル(*.idx)"},
      {Command::BulkBetFile, "ov260524.kmi", "kmi", "買い目一括ファイル(*.kmi)"},
  };
  for (const auto& c : cases) {
    Desktop().saveRequests.clear();
    Window().Execute(c.command);
    ASSERT_EQ(Desktop().saveRequests.size(), 1u) << c.name;
    const SaveFileRequest& request = Desktop().saveRequests[0];
    EXPECT_EQ(request.presetName, QString::fromUtf8(c.name));
    EXPECT_EQ(request.defaultSuffix, QString::fromUtf8(c.suffix));
    EXPECT_EQ(request.filters, QString::fromUtf8(c.filter));
    EXPECT_FALSE(request.askBeforeReplacing) << "the command asks its own question";
  }
  EXPECT_TRUE(Desktop().questions.isEmpty());
  EXPECT_TRUE(Desktop().messages.isEmpty());
  // No file was preset, so each save dialog counted as cancelled and the out folder stays empty.
  EXPECT_TRUE(fs::is_empty(Out()));
  EXPECT_EQ(TfrmProgress::Instance(), nullptr);
}

TEST_F(ExportsTest, TheBulkBetFileIsTheDevelopersOnly) {
  Start();
  Desktop().fileToSave = OutFile("ov260524.kmi");
  Window().Execute(Command::BulkBetFile);
  // Without developer mode the command does nothing, not even open the save dialog.
  EXPECT_TRUE(Desktop().saveRequests.empty());
  EXPECT_FALSE(fs::exists(Out() / "ov260524.kmi"));
}

TEST_F(ExportsTest, AnExistingFileIsReplacedOnlyAfterYes) {
  Start();
  const fs::path file = Out() / "kaime.kmi";
  std::ofstream(file) << "older";
  Desktop().fileToSave = OutFile("kaime.kmi");

  for (const Command command : {Command::BetFile, Command::IndexFile}) {
    // After No, both commands leave the existing file as it was and the window stays up.
    Desktop().answerYes = false;
    Window().Execute(command);
    EXPECT_EQ(Desktop().questions, QStringList{kOverwriteQuestion});
    EXPECT_EQ(ReadFileBytes(file).value(), "older");
    EXPECT_TRUE(Window().isVisible());
    Desktop().questions.clear();
  }

  Desktop().answerYes = true;
  Window().Execute(Command::BetFile);
  EXPECT_EQ(Desktop().questions, QStringList{kOverwriteQuestion});
  const RaceView& race = *Window().Race();
  const fs::path expected = Out() / "expected";
  // The expected bytes come from the core writer, given the race line, marks and bet lists of the
  // race on screen.
  ASSERT_TRUE(WriteBetFile(expected, Window().Session().Card().RaceLine(race.Race), race.Marks, race.Bets.Lists));
  EXPECT_EQ(ReadFileBytes(file).value(), ReadFileBytes(expected).value());
}

TEST_F(ExportsTest, AFileThatCannotBeWrittenIsReported) {
  Start();
  // The parent folder does not exist, so the write fails and the folder is not created.
  Desktop().fileToSave = QString::fromStdString((Home() / "missing" / "ov.idx").string());
  Window().Execute(Command::IndexFile);
  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_EQ(Desktop().warnings, Desktop().messages) << "an error shows the warning icon";
  EXPECT_FALSE(fs::exists(Home() / "missing"));
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(ExportsTest, EachExportSaysInTheStatusBarWhatItWroteWhere) {
  WriteIni(QStringLiteral("[Option]\nDeveloperMode=1\n"));
  Start();
  const struct {
    Command command;
    const char* file;  // empty: the folder of the newsletter pages
    const char* report;
  } cases[] = {
      {Command::BetFile, "kaime.kmi", "買い目ファイルを書き出しました: "},
      {Command::IndexFile, "ov260524.idx", "外部指数ファイルを書き出しました: "},
      {Command::BulkBetFile, "ov260524.kmi", "買い目一括ファイルを書き出しました: "},
      {Command::NewsletterHtml, "", "メルマガ用HTMLを書き出しました: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    // Both answers are preset each time. The newsletter case has an empty name, so its report
    // names the out folder.
    Desktop().fileToSave = OutFile(c.file);
    Desktop().folderToChoose = OutFile("");
    Window().Execute(c.command);
    EXPECT_EQ(Window().statusBar()->currentMessage(), QString::fromUtf8(c.report) + OutFile(c.file));
  }
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(ExportsTest, TheIndexFileHoldsEveryRaceAsTheCoreWritesIt) {
  Start();
  Desktop().fileToSave = OutFile("ov260524.idx");
  Window().Execute(Command::IndexFile);
  RaceSession session = CoreSession();
  const fs::path expected = Out() / "expected";
  ASSERT_TRUE(WriteIndexFile(expected, session));
  EXPECT_EQ(ReadFileBytes(Out() / "ov260524.idx").value(), ReadFileBytes(expected).value());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

// The abort button pressed while the race with index 2 is done: the run stops
// before index 3, the file holds races 0 to 2, and the windows come back.
TEST_F(ExportsTest, AnAbortAfterRaceTwoWritesRacesZeroToTwoAndRestoresTheWindows) {
  Start();
  Window().ShowRace(5);
  // The bet details window is opened too, to check that it is hidden during the run and shown
  // again afterwards.
  Window().Execute(Command::BetDetails);
  ASSERT_TRUE(Window().BetDetailsWindow().isVisible());
  const int total = Window().RaceCount();
  // More than four races are needed so that stopping after three leaves races unwritten.
  ASSERT_GT(total, 4);

  bool hiddenWhileRunning = false;
  ProgressWatch watch([&](TfrmProgress& progress) {
    hiddenWhileRunning = !Window().isVisible() && !Window().BetDetailsWindow().isVisible();
    // With total races the gauge reads round(100 * done / total), so three done is round(300 /
    // total): for example 25 for 12 races.
    QObject::connect(progress.Gauge(), &QProgressBar::valueChanged, &progress, [&progress, total](int value) {
      // The gauge shows three races done: press the button as the user would.
      if (value == std::lround(300.0 / total)) progress.AbortButton()->click();
    });
  });
  Desktop().fileToSave = OutFile("ov260524.idx");
  Window().Execute(Command::IndexFile);

  RaceSession session = CoreSession();
  DayRunHooks firstThree;
  // The core's expected lines stop once three races are done.
  firstThree.Continue = [](int done, int) { return done < 3; };
  const auto lines = IndexFileLines(session, firstThree);
  ASSERT_TRUE(lines);
  EXPECT_EQ(ReadFileBytes(Out() / "ov260524.idx").value(), CrLfText(*lines));
  // The report counts races from one, naming races 1 to 3 of all total races.
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            QStringLiteral("中止しました。1～3レース目（全%1レース）の外部指数ファイルを書き出しました: ").arg(total) +
                OutFile("ov260524.idx"));
  EXPECT_TRUE(hiddenWhileRunning);
  EXPECT_EQ(Window().CurrentRace(), 5);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Window().BetDetailsWindow().isVisible());
  EXPECT_EQ(TfrmProgress::Instance(), nullptr);
}

TEST_F(ExportsTest, TheNewsletterPagesAreTheCoresInTheChosenFolder) {
  Start();
  // No folder is preset for this first run, so it stops after the prompt.
  Window().Execute(Command::NewsletterHtml);
  EXPECT_EQ(Desktop().folderPrompts, QStringList{QStringLiteral("HTMLの出力先フォルダを選択してください")});
  EXPECT_TRUE(fs::is_empty(Out())) << "cancelled";

  Desktop().folderToChoose = OutFile("");
  Window().Execute(Command::NewsletterHtml);
  // The core writes its pages to a separate folder so the two sets can be compared file by file.
  fs::create_directories(Home() / "core");
  RaceSession session = CoreSession();
  const auto outcome = WriteDayNewsletter(session, Home() / "core");
  ASSERT_TRUE(outcome) << outcome.error();
  ASSERT_FALSE(outcome->Files.empty());
  for (const fs::path& page : outcome->Files) {
    // value_or marks a page that the window did not write.
    EXPECT_EQ(ReadFileBytes(Out() / page.filename()).value_or("(missing)"), ReadFileBytes(page).value())
        << page.filename();
  }
  EXPECT_FALSE(fs::exists(Home() / "ov.tmp"));
  EXPECT_EQ(Window().CurrentRace(), 0);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

using NoRaceCardTest = MainWindowFixture;

TEST_F(NoRaceCardTest, WithoutRacesTheCommandsAskNothingAndBeepWithTheReason) {
  WriteIni(QStringLiteral("[Option]\nDeveloperMode=1\n"));
  Start();
  const struct {
    Command command;
    const char* reason;
  } cases[] = {
      {Command::BetFile, "レースが表示されていません"},
      {Command::IndexFile, "レースがありません"},
      {Command::BulkBetFile, "レースがありません"},
      {Command::NewsletterHtml, "レースがありません"},
  };
  int beeps = 0;
  for (const auto& c : cases) {
    Window().statusBar()->clearMessage();
    Window().Execute(c.command);
    // Each command adds one beep and shows its reason. BetFile gives its own reason; the other
    // three share one.
    EXPECT_EQ(Desktop().beeps, ++beeps);
    EXPECT_EQ(Window().statusBar()->currentMessage(), QString::fromUtf8(c.reason));
  }
  EXPECT_TRUE(Desktop().saveRequests.empty());
  EXPECT_TRUE(Desktop().folderPrompts.isEmpty());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(NoRaceCardTest, WithoutDeveloperModeTheBulkBetKeyStaysSilent) {
  Start();
  Window().Execute(Command::BulkBetFile);
  EXPECT_EQ(Desktop().beeps, 0);
  EXPECT_TRUE(Window().statusBar()->currentMessage().isEmpty());
}

// --- The progress dialog ------------------------------------------------------

TEST(ProgressWindowTest, LooksAsTheFormSaysAndIsTheOnlyOne) {
  QWidget main;
  TfrmProgress& progress = TfrmProgress::Open(&main);
  // Open returns the existing instance when called again.
  EXPECT_EQ(&TfrmProgress::Open(&main), &progress);
  EXPECT_EQ(TfrmProgress::Instance(), &progress);
  EXPECT_EQ(progress.windowTitle(), QStringLiteral("Orvane"));
  EXPECT_EQ(progress.size(), QSize(313, 146));
  EXPECT_EQ(progress.minimumSize(), progress.maximumSize());
  EXPECT_EQ(progress.Label()->text(), QStringLiteral("一括処理中です。しばらくお待ちください..."));
  EXPECT_EQ(progress.Gauge()->minimum(), 0);
  EXPECT_EQ(progress.Gauge()->maximum(), 100);
  EXPECT_FALSE(progress.Gauge()->isTextVisible());
  EXPECT_EQ(progress.AbortButton()->text(), QStringLiteral("中止する(&A)"));
  const Qt::WindowFlags flags = progress.windowFlags();
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // The dialog is centred on the primary screen: 313 / 2 = 156 and 146 / 2 = 73.
  EXPECT_EQ(progress.pos(), QPoint(screen.width() / 2 - 313 / 2, screen.height() / 2 - 146 / 2));

  int aborts = 0;
  QObject::connect(&progress, &TfrmProgress::AbortClicked, [&aborts] { ++aborts; });
  progress.show();
  progress.close();  // only the batch ends it
  EXPECT_EQ(TfrmProgress::Instance(), &progress);
  progress.AbortButton()->click();
  EXPECT_EQ(aborts, 1);

  // main was never shown, so its visibility afterwards comes only from CloseInstance.
  EXPECT_FALSE(main.isVisible());
  TfrmProgress::CloseInstance();
  EXPECT_EQ(TfrmProgress::Instance(), nullptr);
  EXPECT_TRUE(main.isVisible()) << "its end shows the main window again";
}

}  // namespace
}  // namespace orvane::ui::test
