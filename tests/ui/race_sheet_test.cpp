// The printed race sheet: the page painted onto an image (title, heading row,
// print colours, shrinking, pages) and the PDFs of one race and of the day.
#include "ui/sheet/race_sheet.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <filesystem>
#include <numeric>

#include "core/data/line_reader.hpp"
#include "core/race/race_session.hpp"
#include "support/pdf_pages.hpp"
#include "support/test_race_day.hpp"
#include "ui/output/progress_window.hpp"
#include "ui/sheet/day_sheet.hpp"
#include "ui/sheet/rank_hint.hpp"
#include "ui/sheet/sheet_printer.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/progress_watch.hpp"

namespace orvane::ui {
namespace {

namespace fs = std::filesystem;
using orvane::test::PdfPageCount;
using test::kNoPrinter;

// Tests the printed race sheet by building a RaceSheet from the current race view, the on-screen
// row order, the show3Sou flag and a page area, then painting a page onto a white image so that
// pixels can be checked against the grid geometry these constants give at scale 1. RaceSheetTest
// writes the test race day into a temporary home and loads race 0 through a RaceSession before
// each test. ColumnLeft and HasInk turn column indexes and regions into pixel checks. The PDF
// tests write through WriteSheetPdf and WriteDaySheetPdf and count the pages. PrintCommandTest
// drives the same output through the main window's Print and RaceSheet commands against a desktop
// double that records questions, messages, save requests, print dialogs and beeps.
constexpr int kHeadingHeight = 18;
// Height of one runner row at scale 1: the r-th printed row starts at gridTop + kHeadingHeight + r
// * kRowHeight, so row 2 starts at gridTop + 18 + 82.
constexpr int kRowHeight = 41;
// Grid width without the third past run at scale 1; the shrink test expects scale 0.5 for an area
// half this wide, 460.5.
constexpr int kTwelveColumnsWidth = 921;
// Grid width with show3Sou; the shrink test expects scale 0.25 for an area a quarter this wide,
// 284.5.
constexpr int kThirteenColumnsWidth = 1138;
const QSizeF kRoomyArea(1400, 1200);  // wider than any grid: nothing shrinks

// Gives a column's left edge at scale 1 by summing the widths of the columns before it in
// RaceGridColumns: column 0 gives 0, and column 2 gives the widths of columns 0 and 1 together.
// The column must be within the list.
int ColumnLeft(int column) {
  int left = 0;
  for (int c = 0; c < column; ++c) left += RaceGridColumns()[static_cast<size_t>(c)].width;
  return left;
}

// The image has the size of the area the sheet was laid out for, so at scale 1 page coordinates
// are pixel coordinates, and anything PaintPage leaves undrawn stays white.
QImage Paint(const RaceSheet& sheet, QSizeF area, int page) {
  QImage image(area.toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  sheet.PaintPage(painter, page);
  return image;
}

// Returns true at the first pixel whose gray value is below 128, that is, darker than mid gray, so
// light cell backgrounds do not count as ink. QRect(x, y, w, h) has bottom y + h - 1, so the
// inclusive loops cover exactly w by h pixels.
bool HasInk(const QImage& image, const QRect& region) {
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

// The test race day: race 0 with six runners and marks, race 1 without a
// parameter file, race 2 with three front runners.
class RaceSheetTest : public ::testing::Test {
 protected:
  // session_ gets the program folder before any file exists; the race day must then be written,
  // the card loaded and race 0 shown, in that order.
  RaceSheetTest() : session_(ProgramFolder(Home())) {
    orvane::test::WriteTestRaceDay(Home());
    EXPECT_TRUE(session_.LoadCard().loaded);
    EXPECT_TRUE(session_.ShowRace(0));
  }

  fs::path Home() const { return fs::path(dir_.path().toStdString()); }
  // Dereferences the session's current race, so it is only valid after ShowRace has succeeded.
  const RaceView& Race() const { return *session_.Race(); }

  // Declared before session_ so that it is constructed first: the initializer of session_ calls
  // Home(), which reads this directory's path.
  QTemporaryDir dir_;
  RaceSession session_;
};

TEST_F(RaceSheetTest, ThePagePrintsTheTitleThenTheGridWithThePrintColours) {
  // With show3Sou off and the roomy area the sheet fits one page at scale 1, so layout offsets are
  // pixel offsets.
  const RaceSheet sheet(Race(), session_.RowOrder(), false, kRoomyArea);
  ASSERT_EQ(sheet.PageCount(), 1);
  EXPECT_EQ(sheet.Scale(), 1);
  const QImage page = Paint(sheet, kRoomyArea, 0);
  // The grid begins directly under the title, and the title height is truncated to whole pixels.
  const int gridTop = static_cast<int>(sheet.TitleHeight());

  EXPECT_TRUE(HasInk(page, QRect(0, 0, 400, gridTop)));
  EXPECT_TRUE(HasInk(page, QRect(0, gridTop, kTwelveColumnsWidth, kHeadingHeight)));
  // The cells of these columns begin with an empty line: their top left shows the background.
  for (const int column : {kBracketColumn, kPatternColumn, kTypeColumn, kPopularityColumn, kWinPointsColumn,
                           kReturnPointsColumn, kTotalPointsColumn}) {
    for (size_t row = 0; row < Race().Rows.size(); ++row) {
      // RowOrder holds 1-based row numbers in screen order, so the r-th printed row is
      // Rows[RowOrder[r] - 1].
      const RaceGridRow& shown = Race().Rows[static_cast<size_t>(session_.RowOrder()[row] - 1)];
      const Rgb expected = ShownBackground(shown.PrintColours[static_cast<size_t>(column)]);
      const int top = gridTop + kHeadingHeight + static_cast<int>(row) * kRowHeight;
      // Sampling 3 pixels inside the cell's corner avoids the grid lines and lands on the empty
      // first line, which shows only the background.
      EXPECT_EQ(page.pixelColor(ColumnLeft(column) + 3, top + 3), QColor(expected.r, expected.g, expected.b))
          << "column " << column << " row " << row;
    }
  }
  // The past runs are printed.
  EXPECT_TRUE(HasInk(page, QRect(ColumnLeft(kPastRun1Column), gridTop + kHeadingHeight, 200, kRowHeight)));
}

// In the manual mode a race without ranks has no bet summary: the sheet says
// how to get one where it would be.
TEST_F(RaceSheetTest, AManualRaceWithoutRanksSaysHowToGetTheBets) {
  // Three copies of the race: plain has the flag off and cleared ranks, waiting has the flag on
  // and cleared ranks, ranked has the flag on and ranks 1 to n. Only waiting awaits ranks, and the
  // race as loaded does not.
  const int runners = static_cast<int>(Race().Runners.size());
  RaceView plain = Race();
  ApplyPopularity(plain, false, ClearedPopularity(runners));
  RaceView waiting = Race();
  ApplyPopularity(waiting, true, ClearedPopularity(runners));
  RaceView ranked = Race();
  std::vector<int> ranks(static_cast<size_t>(runners));
  // Gives each runner its own rank in order, e.g. 1 to 6 for six runners.
  std::iota(ranks.begin(), ranks.end(), 1);
  ApplyPopularity(ranked, true, PopularityRanks{ranks, true});
  ASSERT_FALSE(waiting.Marked);
  ASSERT_TRUE(ranked.Marked);
  EXPECT_TRUE(AwaitsRanks(waiting));
  EXPECT_FALSE(AwaitsRanks(plain));
  EXPECT_FALSE(AwaitsRanks(ranked));
  EXPECT_FALSE(AwaitsRanks(Race()));

  const RaceSheet without(plain, session_.RowOrder(), false, kRoomyArea);
  const RaceSheet told(waiting, session_.RowOrder(), false, kRoomyArea);
  // The hint adds a line to the title, so the grid starts lower on the told sheet.
  EXPECT_GT(told.TitleHeight(), without.TitleHeight());
  const QImage page = Paint(told, kRoomyArea, 0);
  const int hintTop = static_cast<int>(without.TitleHeight()) - 8;  // the line after the others
  // Ink between hintTop and the end of the told title can only be the hint line.
  EXPECT_TRUE(HasInk(page, QRect(0, hintTop, 400, static_cast<int>(told.TitleHeight()) - hintTop)));
}

TEST_F(RaceSheetTest, TheThirdPastRunIsPrintedOnlyWithShow3Sou) {
  const int third = ColumnLeft(kPastRun3Column);
  for (const bool show3Sou : {false, true}) {
    const RaceSheet sheet(Race(), session_.RowOrder(), show3Sou, kRoomyArea);
    const QImage page = Paint(sheet, kRoomyArea, 0);
    // The region starts 2 pixels inside the column and the heading row and is 14 pixels high, so
    // neighbouring grid lines are left out; ink there is the third past run's heading, expected
    // only when show3Sou is on.
    EXPECT_EQ(HasInk(page, QRect(third + 2, static_cast<int>(sheet.TitleHeight()) + 2, 100, kHeadingHeight - 4)),
              show3Sou);
  }
}

TEST_F(RaceSheetTest, TheGridShrinksToThePageWidthButNeverGrows) {
  // One page width with the scale it must give; the height is fixed at 1000 because only the width
  // decides the scale.
  struct Case {
    bool show3Sou;
    qreal width;
    qreal scale;
  };
  // The scale is the page width over the grid width, capped at 1: 2000 is wider than both grids
  // and gives 1, while half and a quarter of the grid widths give 0.5 and 0.25.
  for (const Case& c : {Case{false, 2000, 1}, Case{true, 2000, 1}, Case{false, kTwelveColumnsWidth / 2.0, 0.5},
                        Case{true, kThirteenColumnsWidth / 4.0, 0.25}}) {
    const RaceSheet sheet(Race(), session_.RowOrder(), c.show3Sou, QSizeF(c.width, 1000));
    EXPECT_DOUBLE_EQ(sheet.Scale(), c.scale) << c.show3Sou << ' ' << c.width;
  }
}

TEST_F(RaceSheetTest, ALongRaceTakesMorePagesEachWithTheHeadingRow) {
  const RaceSheet tall(Race(), session_.RowOrder(), false, kRoomyArea);
  // Room for the title, the heading and one row on the first page, then five rows a page.
  const QSizeF area(kRoomyArea.width(), tall.TitleHeight() + kHeadingHeight + kRowHeight + 20);
  const RaceSheet sheet(Race(), session_.RowOrder(), false, area);
  // Pages after the first have no title; this guard makes sure they fit the heading and five rows
  // (18 + 205 = 223 pixels), so the six runners need exactly two pages.
  ASSERT_GE(area.height(), kHeadingHeight + 5 * kRowHeight);
  EXPECT_EQ(sheet.PageCount(), 2);
  const QImage second = Paint(sheet, area, 1);
  // The heading row stands at the top of the second page: no title above it.
  EXPECT_EQ(second.pixelColor(3, 3), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_TRUE(HasInk(second, QRect(0, 0, kTwelveColumnsWidth, kHeadingHeight)));
}

TEST_F(RaceSheetTest, RowsFollowTheSortOnScreen) {
  EXPECT_EQ(RowOrderOnScreen(Race(), SortType::HorseNumber), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // The expected order follows the marks in the test race day, with runners 3 and 5 last.
  EXPECT_EQ(RowOrderOnScreen(Race(), SortType::Mark), (std::vector<int>{1, 2, 4, 6, 3, 5}));
  // Clicking the mark header changes the session's sort, and the session's row order must then
  // match RowOrderOnScreen for that sort.
  ASSERT_TRUE(session_.ClickHeader(kMarkColumn));
  EXPECT_EQ(session_.RowOrder(), RowOrderOnScreen(Race(), session_.Sort()));
}

TEST_F(RaceSheetTest, TheRacePdfHasItsPage) {
  const fs::path file = Home() / "race.pdf";
  ASSERT_TRUE(WriteSheetPdf(file, false, [&](SheetPrinter& printer) -> std::expected<void, std::string> {
    printer.Print(Race(), session_.RowOrder());
    // An empty expected tells WriteSheetPdf that printing succeeded.
    return {};
  }));
  // value_or("") turns a missing file into an empty string, so the test fails on the header check
  // rather than throwing.
  const std::string pdf = ReadFileBytes(file).value_or("");
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(RaceSheetTest, TheDayPdfHasAPageForEveryRaceAndTheRaceOnScreenStays) {
  // Race 1 is shown first so that the test can check that writing every race leaves the shown race
  // as it was.
  ASSERT_TRUE(session_.ShowRace(1));
  const fs::path file = Home() / "day.pdf";
  ASSERT_TRUE(WriteDaySheetPdf(file, session_, {}, true));
  // At least one page per race, since a long race can take more than one page.
  EXPECT_GE(PdfPageCount(ReadFileBytes(file).value_or("")), session_.RaceCount());
  EXPECT_EQ(session_.CurrentRace(), 1);
}

TEST_F(RaceSheetTest, AFailedWriteKeepsTheOldFile) {
  const fs::path file = Home() / "day.pdf";
  ASSERT_TRUE(WriteFileAtomically(file, "old sheet"));
  fs::create_directories(Home() / "day.pdf.tmp");  // the temporary name is taken by a folder
  // With the temporary name taken, the write must fail without replacing the old file.
  EXPECT_FALSE(WriteDaySheetPdf(file, session_, {}, false));
  EXPECT_EQ(ReadFileBytes(file).value_or(""), "old sheet");
}

TEST_F(RaceSheetTest, AnAbortedDayWritesTheRacesDone) {
  const fs::path file = Home() / "day.pdf";
  DayRunHooks hooks;
  // Continue receives the number of races done and the total. It returns false once one race is
  // done, so the run stops and the one finished page is kept.
  hooks.Continue = [](int done, int) { return done < 1; };
  ASSERT_TRUE(WriteDaySheetPdf(file, session_, hooks, false));
  EXPECT_EQ(PdfPageCount(ReadFileBytes(file).value_or("")), 1);
}

// The print command and the day's sheet in the main window, on the sample day.
class PrintCommandTest : public test::MainWindowFixture {
 protected:
  // Race 3 is shown before each test so that the tests can check that the day's sheet leaves the
  // current race unchanged.
  void SetUp() override {
    CopySampleDay();
    Start();
    Window().ShowRace(3);
  }
  // An empty string when the file cannot be read.
  std::string Written(const char* name) const { return ReadFileBytes(Home() / name).value_or(""); }
};

TEST_F(PrintCommandTest, WithoutAPrinterTheSheetIsSavedAsPdf) {
  // The save dialog returns this path; the question about the missing printer is answered with the
  // default yes.
  Desktop().fileToSave = HomeFile("race.pdf");
  Window().Execute(Command::Print);
  EXPECT_EQ(Desktop().questions, QStringList{kNoPrinter});
  EXPECT_TRUE(Desktop().messages.isEmpty());
  ASSERT_EQ(Desktop().saveRequests.size(), 1u);
  EXPECT_EQ(Desktop().saveRequests[0].filters, QStringLiteral("PDFファイル (*.pdf)"));
  // The suggested name starts with "ov" and ends with "R.pdf".
  EXPECT_TRUE(Desktop().saveRequests[0].presetName.startsWith(QStringLiteral("ov")));
  EXPECT_TRUE(Desktop().saveRequests[0].presetName.endsWith(QStringLiteral("R.pdf")));
  EXPECT_EQ(Desktop().printDialogs, 0);
  EXPECT_GE(PdfPageCount(Written("race.pdf")), 1);
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            QStringLiteral("出馬表のPDFを書き出しました: ") + HomeFile("race.pdf"));
}

TEST_F(PrintCommandTest, WithoutAPrinterCancellingTheSaveDialogWritesNothing) {
  // No fileToSave is set, so the save dialog is cancelled and no PDF may appear in the home
  // folder.
  Window().Execute(Command::Print);
  EXPECT_EQ(Desktop().questions, QStringList{kNoPrinter});
  EXPECT_EQ(Desktop().saveRequests.size(), 1u);
  for (const auto& file : fs::directory_iterator(Home())) EXPECT_NE(file.path().extension(), ".pdf");
}

TEST_F(PrintCommandTest, WithoutAPrinterNoToThePdfEndsThePrintWithoutAWord) {
  // Answering no to the printer question ends the command before any save dialog.
  Desktop().answerYes = false;
  Desktop().fileToSave = HomeFile("race.pdf");
  Window().Execute(Command::Print);
  EXPECT_EQ(Desktop().questions, QStringList{kNoPrinter});
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_TRUE(Desktop().saveRequests.empty());
  EXPECT_FALSE(fs::exists(Home() / "race.pdf"));
}

TEST_F(PrintCommandTest, WithAPrinterThePrintDialogLeadsToThePrint) {
  // The rejected dialog comes first; the other order would leave printed.pdf behind from the
  // accepted pass and hide a wrong write.
  for (const bool accept : {false, true}) {
    Desktop().printerOutput = HomeFile("printed.pdf");
    Desktop().acceptPrintDialog = accept;
    Window().Execute(Command::Print);
    EXPECT_EQ(fs::exists(Home() / "printed.pdf"), accept);
  }
  EXPECT_EQ(Desktop().printDialogs, 2);
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_TRUE(Desktop().saveRequests.empty());
  EXPECT_GE(PdfPageCount(Written("printed.pdf")), 1);
}

TEST_F(PrintCommandTest, TheDaySheetHasEveryRaceAndTheRaceOnScreenStays) {
  bool progressShownWithTheWindowHidden = false;
  // ProgressWatch runs the callback when the progress window appears, recording whether the main
  // window was hidden at that moment.
  const test::ProgressWatch watch([&](TfrmProgress&) { progressShownWithTheWindowHidden = !Window().isVisible(); });
  Desktop().fileToSave = HomeFile("day.pdf");
  Window().Execute(Command::RaceSheet);
  EXPECT_TRUE(progressShownWithTheWindowHidden);
  EXPECT_TRUE(Window().isVisible());
  // The progress window is gone once the command returns.
  EXPECT_EQ(TfrmProgress::Instance(), nullptr);
  ASSERT_EQ(Desktop().saveRequests.size(), 1u);
  EXPECT_TRUE(Desktop().saveRequests[0].presetName.startsWith(QStringLiteral("ov")));
  EXPECT_TRUE(Desktop().saveRequests[0].presetName.endsWith(QStringLiteral(".pdf")));
  EXPECT_GE(PdfPageCount(Written("day.pdf")), Window().RaceCount());
  EXPECT_EQ(Window().CurrentRace(), 3);
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            QStringLiteral("全レースの出馬表のPDFを書き出しました: ") + HomeFile("day.pdf"));
}

// A stopped run keeps the pages of the races done, as the other day files do,
// and says which races the file holds.
TEST_F(PrintCommandTest, AStoppedDaySheetKeepsTheRacesDoneAndSaysWhich) {
  const test::ProgressWatch watch([](TfrmProgress& progress) {
    // The abort is clicked the first time the gauge moves above 0, and the connection's context is
    // the progress window itself, so the captured reference is never used after the window is
    // destroyed.
    QObject::connect(progress.Gauge(), &QProgressBar::valueChanged, &progress, [&progress](int value) {
      if (value > 0) progress.AbortButton()->click();  // after the first race
    });
  });
  Desktop().fileToSave = HomeFile("day.pdf");
  Window().Execute(Command::RaceSheet);
  EXPECT_EQ(PdfPageCount(Written("day.pdf")), 1);
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            QStringLiteral("中止しました。1レース目（全%1レース）の全レースの出馬表のPDFを書き出しました: ")
                    .arg(Window().RaceCount()) +
                HomeFile("day.pdf"));
  EXPECT_EQ(Window().CurrentRace(), 3);
}

TEST_F(PrintCommandTest, AFailedDaySheetSaysWhyAndKeepsTheOldFile) {
  ASSERT_TRUE(WriteFileAtomically(Home() / "day.pdf", "old sheet"));
  // A folder at the temporary name makes the write fail.
  fs::create_directories(Home() / "day.pdf.tmp");
  Desktop().fileToSave = HomeFile("day.pdf");
  Window().Execute(Command::RaceSheet);
  // Exactly one message, naming the file, and the old content stays.
  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_TRUE(Desktop().messages[0].contains(QStringLiteral("day.pdf")));
  EXPECT_EQ(Written("day.pdf"), "old sheet");
}

using DaySheetWithoutRacesTest = test::MainWindowFixture;

TEST_F(DaySheetWithoutRacesTest, BeepsAndAsksNothing) {
  // No sample day is copied, so there are no races: the command beeps, sets the status and opens
  // no save dialog.
  Start();
  Window().Execute(Command::RaceSheet);
  EXPECT_EQ(Desktop().beeps, 1);
  EXPECT_EQ(Window().statusBar()->currentMessage(), QStringLiteral("レースがありません"));
  EXPECT_TRUE(Desktop().saveRequests.empty());
}

}  // namespace
}  // namespace orvane::ui
