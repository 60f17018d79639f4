// The horse details window: opened by a horse name of the race grid, the
// picker, following the race on screen, its place kept between runs, hidden
// during a run over every race, the colours of its past-run rows and a horse
// record that stops the fill half-way.
#include "ui/details/details_window.hpp"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "core/data/cp932.hpp"
#include "core/race/runner_details.hpp"
#include "support/record_builders.hpp"
#include "support/test_race_day.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/details/past_run_grid.hpp"
#include "ui/output/progress_window.hpp"
#include "ui/support/horse_name_link.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/progress_watch.hpp"
#include "ui/support/user_settings_store.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

using L = DetailLabel;
using orvane::test::HorseRecord;
using orvane::test::PastRunBlock;

// Drives the horse details window through the main window fixture. Each test starts the program on
// a copied or built race day, then opens the window by a click on a horse name, by the picker or
// by OpenHorseDetails. It compares what the window shows with what FillRunnerDetails yields for
// the same race and horse. ExpectShowsHorse is the shared check over the picker list, every label
// and every past-run cell, so any drift between the window and the core fill shows up there. The
// place and size tests close and restart the program to read back the stored settings.
// BuiltHorsesTest writes its own horse records before starting, so its tests begin with horse 1
// already filled.
QStringList FixedFontFamilies() { return FixedFont(12).families(); }

// Collects the picker's texts in order, to compare with the list the core builds or with an
// earlier snapshot of the same picker.
QStringList PickerItems(const TfrmSyosai& details) {
  QStringList items;
  for (int k = 0; k < details.Picker()->count(); ++k) items << details.Picker()->itemText(k);
  return items;
}

class DetailsWindowTest : public MainWindowFixture {
 protected:
  TfrmSyosai& Details() { return Window().DetailsWindow(); }

  // What the window shows of horse `number` of the race on screen, as the core fills it.
  HorseDetails Expected(int number) {
    // Horse numbers count from 1, while FillRunnerDetails takes a 0-based index, so horse 3 is
    // index 2. A failed fill fails the test, but the partly filled details are still returned and
    // compared.
    HorseDetails details;
    EXPECT_TRUE(FillRunnerDetails(details, Window().Session().Card(), *Window().Race(), number - 1));
    return details;
  }

  // The window shows `number` of the race on screen: picker, every label and every cell.
  void ExpectShowsHorse(int number) {
    const RaceView& race = *Window().Race();
    QStringList items;
    // The expected list comes from HorsePickerItems of the race on screen, converted from CP932 so
    // it compares as QString with the picker's texts.
    for (const std::string& item : HorsePickerItems(race)) items << QStringFromCp932(item);
    EXPECT_EQ(PickerItems(Details()), items);
    // The picker index is 0-based, one less than the horse number.
    EXPECT_EQ(Details().PickerIndex(), number - 1);
    const HorseDetails expected = Expected(number);
    // Walks every DetailLabel by its integer value up to kDetailLabels. The label name is streamed
    // with each mismatch so the failure says which label differs.
    for (int k = 0; k < kDetailLabels; ++k) {
      const auto label = static_cast<DetailLabel>(k);
      EXPECT_EQ(Details().Label(label)->text(), QStringFromCp932(expected[label])) << DetailLabelName(label);
    }
    const PastRunModel& grid = Details().Grid().Model();
    // Only the model's own rows and columns are walked, so expected.Rows must hold at least as
    // many rows, each with as many cells, as the grid shows.
    for (int r = 0; r < grid.rowCount(); ++r) {
      for (int c = 0; c < grid.columnCount(); ++c) {
        EXPECT_EQ(grid.index(r, c).data().toString(), QStringFromCp932(expected.Rows[r].Cells[c])) << r << "," << c;
      }
    }
  }
};

TEST_F(DetailsWindowTest, TheHorseNameLinkOpensTheWindowWithThatHorse) {
  CopySampleDay();
  Start();
  EXPECT_FALSE(Details().Shown()) << "created hidden";
  RaceGridView& grid = Window().Grid();
  // HorseNameLink gives the point on the horse name in grid row 2. A null point means no link was
  // found there and the clicks below cannot run.
  const QPoint onName = HorseNameLink(grid, 2);
  ASSERT_FALSE(onName.isNull());
  // Row 2 of the grid need not hold horse 3, so the horse number is read from the model.
  const int horse = grid.Model().HorseNumberAt(2);

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, onName);
  EXPECT_TRUE(Details().isVisible());
  EXPECT_TRUE(Details().Shown());
  ExpectShowsHorse(horse);
  EXPECT_FALSE(Details().Grid().selectionModel()->hasSelection());
  EXPECT_FALSE(Details().Grid().currentIndex().isValid());
  EXPECT_TRUE(Desktop().messages.isEmpty());

  // The same horse again refills the window.
  Details().Label(L::lblBanusi)->setText(QStringLiteral("x"));
  // The label was spoiled first, so only a real refill by this second click brings the expected
  // text back.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, onName);
  ExpectShowsHorse(horse);
}

TEST_F(DetailsWindowTest, LooksAsTheFormSays) {
  CopySampleDay();
  Start();
  Details().OpenHorseDetails(1, true);
  EXPECT_EQ(Details().windowTitle(), QStringLiteral("詳細情報"));
  EXPECT_EQ(Details().size(), QSize(606, 466));
  EXPECT_EQ(Details().minimumSize(), QSize(606, 466));  // the form's size is the smallest
  EXPECT_FALSE(Details().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(Details().Picker()->isEditable());

  const PastRunGrid& grid = Details().Grid();
  // The grid sits below the 330-pixel label area and takes the rest of the form's height: 466 -
  // 330 = 136.
  EXPECT_EQ(grid.geometry(), QRect(0, 330, 606, 136));
  EXPECT_FALSE(grid.showGrid());
  EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
  EXPECT_EQ(grid.horizontalHeader()->height(), 18);
  EXPECT_EQ(grid.verticalHeader()->width(), 41);
  const QStringList headers = {"開催日", "レース", "条件",     "距離",     "タイム", "頭数",   "人気",   "着順",
                               "騎手",   "斤量",   "ペース/F", "通過順位", "体重　", "馬番　", "着差　", "1（2）着馬"};
  const std::vector<int> widths = {80, 84, 56, 68, 43, 36, 34, 34, 46, 36, 64, 60, 34, 34, 34, 112};
  const PastRunModel& model = grid.Model();
  ASSERT_EQ(model.columnCount(), 16);
  ASSERT_EQ(model.rowCount(), 5);
  for (int c = 0; c < 16; ++c) {
    EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]) << c;
    // The widths sum to the columns of the form. The horizontal scroll bar stays available when
    // they exceed the visible width.
    EXPECT_EQ(grid.columnWidth(c), widths[static_cast<size_t>(c)]) << c;
    // Data columns 5-8 and 10-15 (model columns 4-7, 9-14) on the right.
    const bool right = (c >= 4 && c <= 7) || (c >= 9 && c <= 14);
    // Only row 0 is checked. For c = 4 the expected value is AlignVCenter | AlignRight, and for c
    // = 8 it is AlignVCenter | AlignLeft.
    EXPECT_EQ(model.index(0, c).data(Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft)))
        << c;
  }
  const QStringList rows = {"5走前", "4走前", "3走前", "2走前", "1走前"};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(model.headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), rows[r]);
    EXPECT_EQ(grid.rowHeight(r), 18);
  }
  EXPECT_EQ(grid.horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
  EXPECT_EQ(grid.verticalHeader()->defaultAlignment(), Qt::AlignCenter);

  // The win/place records line up in the fixed-pitch font, the rest does not.
  EXPECT_EQ(Details().Label(L::lbl1)->font().families(), FixedFontFamilies());
  EXPECT_EQ(Details().Label(L::lbl2400d)->font().families(), FixedFontFamilies());
  EXPECT_NE(Details().Label(L::lblKyakusitu)->font().families(), FixedFontFamilies());
  EXPECT_NE(Details().Label(L::lblBanusi)->font().families(), FixedFontFamilies());
}

TEST_F(DetailsWindowTest, ThePickerChoosesAnotherRunner) {
  CopySampleDay();
  Start();
  Details().OpenHorseDetails(1, true);
  ExpectShowsHorse(1);
  // Key_Down moves the picker one entry and the window refills for horse 2. Key_End goes to the
  // last entry, whose horse number the test takes to be the picker's count.
  QTest::keyClick(Details().Picker(), Qt::Key_Down);
  ExpectShowsHorse(2);
  QTest::keyClick(Details().Picker(), Qt::Key_End);
  ExpectShowsHorse(Details().Picker()->count());
}

TEST_F(DetailsWindowTest, ARaceShownWhileItShowsRefillsItForTheFirstRunner) {
  CopySampleDay();
  Start();
  Details().OpenHorseDetails(3, true);
  // Showing another race while the window is up refills it for that race's first horse, not for
  // horse 3.
  Window().ShowRace(4);
  EXPECT_TRUE(Details().isVisible());
  ExpectShowsHorse(1);

  // Hidden, it is left as it was.
  Details().close();
  EXPECT_FALSE(Details().Shown());
  // A snapshot of race 4's picker, which proves that a hidden window is not refilled when race 7
  // is shown.
  const QStringList race4 = PickerItems(Details());
  Window().ShowRace(7);
  EXPECT_FALSE(Details().isVisible());
  EXPECT_EQ(PickerItems(Details()), race4);
}

TEST_F(DetailsWindowTest, ItsPlaceIsKeptBetweenRuns) {
  {
    // The scope keeps the reference from outliving the window that Close tears down.
    TfrmOrvane& window = Start();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // With no stored place, the 606 x 466 window is centred on the primary screen, each half
    // rounded down.
    EXPECT_EQ(window.DetailsWindow().pos(), QPoint(screen.width() / 2 - 606 / 2, screen.height() / 2 - 466 / 2));
    window.DetailsWindow().move(123, 45);
  }
  Close();
  // Left and Top are stored as text, not as numbers.
  EXPECT_EQ(UserSettings().value(QStringLiteral("frmDetail/Left")).toString(), QStringLiteral("123"));
  EXPECT_EQ(UserSettings().value(QStringLiteral("frmDetail/Top")).toString(), QStringLiteral("45"));
  EXPECT_EQ(Start().DetailsWindow().pos(), QPoint(123, 45));
}

TEST_F(DetailsWindowTest, ALargerWindowGivesThePastRunsTheRoomAndItsSizeIsKept) {
  {
    TfrmOrvane& window = Start();
    window.DetailsWindow().show();
    window.DetailsWindow().resize(1100, 600);
    // processEvents lets the layout apply the new size before any geometry is read.
    QCoreApplication::processEvents();
    const PastRunGrid& grid = window.DetailsWindow().Grid();
    // The grid keeps its top at 330 and grows to fill the window: 1100 wide and 600 - 330 = 270
    // high.
    EXPECT_EQ(grid.geometry(), QRect(0, 330, 1100, 270));
    EXPECT_EQ(Details().Label(DetailLabel::lblSanti)->parentWidget()->width(), 1100);
    window.DetailsWindow().resize(300, 200);
    // A size below the form's is clamped to the 606 x 466 minimum.
    EXPECT_EQ(window.DetailsWindow().size(), QSize(606, 466));
    // This last size is the one Close stores.
    window.DetailsWindow().resize(900, 500);
  }
  Close();
  EXPECT_EQ(UserSettings().value(QStringLiteral("frmDetail/Width")).toString(), QStringLiteral("900"));
  EXPECT_EQ(UserSettings().value(QStringLiteral("frmDetail/Height")).toString(), QStringLiteral("500"));
  EXPECT_EQ(Start().DetailsWindow().size(), QSize(900, 500));
}

TEST_F(DetailsWindowTest, APlaceFromALargerScreenComesBackOnThisOne) {
  // The values are written before Start so the window reads them when it is created, and sync
  // flushes them to the store first.
  QSettings settings = UserSettings();
  settings.setValue(QStringLiteral("frmDetail/Left"), QStringLiteral("2500"));
  settings.setValue(QStringLiteral("frmDetail/Top"), QStringLiteral("1900"));
  settings.setValue(QStringLiteral("frmDetail/Width"), QStringLiteral("700"));
  settings.sync();
  Desktop().availableArea = QRect(0, 0, 1366, 728);
  // Height is not stored, so the form's 466 is used. Left is 1366 - 700 - 16 = 650 and top is 728
  // - 466 - 35 = 227.
  Start();
  // The window with the frame of the form (16 x 35) ends at the area's edges.
  EXPECT_EQ(Details().pos(), QPoint(1366 - 700 - 16, 728 - 466 - 35));
}

TEST_F(DetailsWindowTest, ARunOverEveryRaceHidesItAndShowsItsHorseAgain) {
  CopySampleDay();
  Start();
  Window().ShowRace(5);
  Details().OpenHorseDetails(4, true);
  bool hiddenWhileRunning = false;
  // ProgressWatch calls this with the progress window, and the flag records the details window's
  // visibility at that moment.
  ProgressWatch watch([&](TfrmProgress&) { hiddenWhileRunning = !Details().isVisible(); });
  // The save answer is preset so IndexFile runs over every race without waiting on a dialog.
  Desktop().fileToSave = HomeFile("ov260524.idx");
  Window().Execute(Command::IndexFile);
  EXPECT_TRUE(hiddenWhileRunning);
  EXPECT_TRUE(Details().isVisible());
  // After the run the race on screen is back to 5, and the window shows horse 4 of it again.
  EXPECT_EQ(Window().CurrentRace(), 5);
  ExpectShowsHorse(4);

  // Not showing before, not showing after.
  Details().close();
  Window().Execute(Command::IndexFile);
  EXPECT_FALSE(Details().isVisible());
}

// --- A race day with horses built for the window --------------------------

class BuiltHorsesTest : public DetailsWindowTest {
 protected:
  // Replaces the first two horse records of a generated race day and writes the day to the home
  // folder. It then starts the program and opens horse 1, so each test begins with the window
  // filled.
  void SetUp() override {
    orvane::test::TestRaceDay day = orvane::test::MakeTestRaceDay();
    // Horse 1: the last run at a JRA course without a time, the one before at 大井.
    day.horseLines[0] = HorseRecord()
                            .Pedigree("イチノチチ", "イチノハハ", "", "")
                            .Prizes("0000000000", "0000123450", "0000000000")
                            .Run(0, PastRunBlock().Time("    ").Margin("003"))
                            .Run(1, PastRunBlock().Course("10"))
                            .str();
    // Horse 2: a total prize that is no number.
    day.horseLines[1] = HorseRecord()
                            .Trainer("タナカ", "50")
                            .Pedigree("ニノチチ", "", "", "")
                            .Prizes("0000000000", "          ", "0000000000")
                            .Run(0, PastRunBlock())
                            .str();
    orvane::test::WriteTestRaceDay(Home(), day);
    Start();
    Details().OpenHorseDetails(1, true);
  }

  // The foreground role of column 0 of a past-run row. An invalid QVariant means no colour was
  // set.
  QVariant Colour(int row) { return Details().Grid().Model().index(row, 0).data(Qt::ForegroundRole); }
};

TEST_F(BuiltHorsesTest, ARunAwayFromTheJraCoursesIsMaroonAndOneWithoutATimeGrey) {
  // Any message would mean horse 1's fill stopped early, which would make the colour checks
  // meaningless.
  ASSERT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('\n').toStdString();
  const PastRunModel& grid = Details().Grid().Model();
  // Row 4 is the last run and row 3 the one before it. Rows 0 to 2 have no run in the record, so
  // they stay empty and uncoloured.
  EXPECT_EQ(Colour(4), QVariant(QColor(128, 128, 128))) << "1走前: no time";
  // The margin 003 given in the record is not shown for a run without a time.
  EXPECT_EQ(grid.index(4, static_cast<int>(PastRunColumn::Margin)).data().toString(), QString());
  EXPECT_EQ(Colour(3), QVariant(QColor(128, 0, 0))) << "2走前: 大井";
  // The first column joins the course name and the run's day.
  EXPECT_EQ(grid.index(3, 0).data().toString(), QStringLiteral("大井07/04/15"));
  for (int row = 0; row < 3; ++row) {
    EXPECT_FALSE(Colour(row).isValid()) << row;
    EXPECT_EQ(grid.index(row, 0).data().toString(), QString()) << row;
  }
}

TEST_F(BuiltHorsesTest, APrizeThatIsNoNumberStopsTheFillWithItsMessage) {
  ASSERT_EQ(Details().Label(L::lblTiti)->text(), QStringLiteral("イチノチチ"));
  // Horse 1's total prize field 0000123450 is 123450 yen, shown in whole ten-thousands as 12万円.
  ASSERT_EQ(Details().Label(L::lblSouSyokin)->text(), QStringLiteral("12万円"));
  // Horse 2's total prize field is blanks, so moving to it raises one message and stops the fill
  // at the prize.
  QTest::keyClick(Details().Picker(), Qt::Key_Down);

  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_THAT(Desktop().messages[0].toStdString(), ::testing::HasSubstr("総賞金"));
  // The trainer label is filled before the prize is read, so it already shows horse 2's trainer.
  EXPECT_EQ(Details().Label(L::lblChokyosi)->text(), QStringLiteral("タナカ (栗)")) << "filled before the prize";
  EXPECT_EQ(Details().Label(L::lblSouSyokin)->text(), QStringLiteral("12万円")) << "horse 1's";
  EXPECT_EQ(Details().Label(L::lblTiti)->text(), QStringLiteral("イチノチチ")) << "horse 1's";
  const PastRunModel& grid = Details().Grid().Model();
  // After the stopped fill the past-run grid is left with no text in any cell.
  for (int r = 0; r < grid.rowCount(); ++r) {
    for (int c = 0; c < grid.columnCount(); ++c) EXPECT_EQ(grid.index(r, c).data().toString(), QString());
  }
  EXPECT_TRUE(Details().isVisible());
}

}  // namespace
}  // namespace orvane::ui::test
