// The manual popularity mode: the 人気 cell editor, the user popularity file
// it writes, the marks and bets that follow, and the mode switch.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/data/cp932.hpp"
#include "core/race/grid_cells.hpp"
#include "support/record_builders.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/bets/bet_panel_view.hpp"
#include "ui/support/bet_details_text.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/view/popularity_editor.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {
namespace fs = std::filesystem;
using orvane::test::Entry;
using orvane::test::HorseRecord;
using orvane::test::OddsRecord;
using orvane::test::PastRunBlock;
using orvane::test::RaceHeader;
using orvane::test::WriteRecordFile;

// The background every 人気 cell must carry while the manual mode is on; the mode switch test
// compares whole columns against a vector of it and expects a column that differs once the mode is
// off.
const QColor kManualBackground(0xFF, 0xFF, 0xEE);

// Reads the file as raw bytes with no newline translation, so saved files compare byte for byte,
// CRLF line ends and CP932 text included; a file that cannot be opened gives an empty string.
std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Ranks n..1 in horse-number order: the sample's first race marks other
// horses with them than with its forecast odds.
std::vector<int> ReversedRanks(int runners) {
  // For 4 runners this yields {4, 3, 2, 1}: horse 1 gets rank 4 and horse 4 rank 1. A count of
  // zero or less gives an empty vector.
  std::vector<int> ranks;
  for (int rank = runners; rank >= 1; --rank) ranks.push_back(rank);
  return ranks;
}

// The race as it should be once `ranks` were entered by hand.
RaceView WithRanks(RaceView race, const std::vector<int>& ranks) {
  // The expectation comes from the core's own ApplyPopularity on a copy, so the UI is checked
  // against the same derivation instead of hard-coded marks; the caller's race is left untouched
  // because it is passed by value.
  ApplyPopularity(race, true, PopularityRanks{ranks, true});
  return race;
}

// Helpers address grid cells by horse number, not by row, so the tests still hold in a sorted
// grid, and they drive the editor with real mouse and key events.
class ManualPopularityTest : public MainWindowFixture {
 protected:
  RaceGridView& Grid() { return Window().Grid(); }
  // One grid row per runner, so this is the field size of the race on screen.
  int Runners() { return Grid().Model().rowCount(); }

  // The sample day's first race in the manual mode, its bet details window shown.
  TfrmOrvane& StartManual() {
    // The sample day must be copied before Start so the window opens on it. The bet details window
    // is opened before the switch so that memo checks see it follow every later change.
    CopySampleDay();
    Start().Execute(Command::BetDetails);
    // UserOdds toggles the mode (tests run it twice to return to off), so this call assumes the
    // mode starts off.
    Window().Execute(Command::UserOdds);
    EXPECT_TRUE(Window().UserOddsMode());
    return Window();
  }

  // A linear search for the row holding the horse keeps the index right in any sort order. A
  // missing horse records a non-fatal failure and returns an invalid index, whose data reads back
  // as an empty string.
  QModelIndex Cell(int horse, int column) {
    for (int row = 0; row < Runners(); ++row) {
      if (Grid().Model().HorseNumberAt(row) == horse) return Grid().Model().index(row, column);
    }
    ADD_FAILURE() << "no row for horse " << horse;
    return {};
  }
  QString CellText(int horse, int column) { return Cell(horse, column).data(Qt::DisplayRole).toString(); }

  // Clicks into a cell of `horse`; the editor the click opened there, if any.
  PopularityEditor* Click(int horse, int column = kPopularityColumn) {
    const QModelIndex cell = Cell(horse, column);
    // Scrolling first matters: for a cell outside the viewport, visualRect would place the click
    // where nothing is drawn.
    Grid().scrollTo(cell);
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, Grid().visualRect(cell).center());
    // Null when the click opened no editor, as in another column or with the mode off; several
    // tests assert exactly that.
    return qobject_cast<PopularityEditor*>(Grid().indexWidget(cell));
  }

  // Chooses item `item` (0 the empty item, k "k位") from the dropped-down
  // list with the keyboard, as a user would; the editor closes.
  void Pick(PopularityEditor* editor, int item) {
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->view()->isVisible());
    // Choosing may delete the editor; the QPointer then reads null instead of dangling.
    const QPointer<PopularityEditor> closing(editor);
    // Moving the view's current index stands for arrowing to the item. Row k is item k because row
    // 0 holds the empty item.
    editor->view()->setCurrentIndex(editor->model()->index(item, 0));
    QTest::keyClick(editor->view(), Qt::Key_Return);
    // Closed means deleted or hidden; either passes.
    EXPECT_TRUE(!closing || !closing->isVisible()) << "the editor stays open";
  }
  void Choose(int horse, int item) { Pick(Click(horse), item); }
  void ChooseAll(const std::vector<int>& ranks) {
    // ranks[k] goes to horse k + 1, so the vector is in horse-number order, and each choice opens
    // a fresh editor by clicking.
    for (size_t k = 0; k < ranks.size(); ++k) Choose(static_cast<int>(k) + 1, ranks[k]);
  }

  std::vector<QString> PopularityCells() {
    std::vector<QString> cells;
    // Collected for horses 1 to Runners() in that order, so two calls compare cell for cell.
    for (int h = 1; h <= Runners(); ++h) cells.push_back(CellText(h, kPopularityColumn));
    return cells;
  }

  // The marks column, the bet panel and the bet details window show `race`.
  void ExpectMarksAndBetsOf(const RaceView& race) {
    // Checks every place the marks and bets show: the race's marks, each horse's mark cell, each
    // bet panel label and the bet details memo.
    EXPECT_EQ(Window().Race()->Marks, race.Marks);
    for (int h = 1; h <= Runners(); ++h) {
      // MarkPositions is indexed by horse number minus one.
      const int position = race.MarkPositions[static_cast<size_t>(h - 1)];
      EXPECT_EQ(CellText(h, kMarkColumn), QStringFromCp932(MarkCell(position))) << "horse " << h;
    }
    BetPanelView& panel = Window().Header().BetPanel();
    for (size_t l = 0; l < BetPanel::kLabels; ++l) {
      EXPECT_EQ(panel.Label(static_cast<int>(l))->text(), QStringFromCp932(race.Bets.Panel.LabelText[l]))
          << "label " << l;
    }
    EXPECT_EQ(Window().BetDetailsWindow().Memo()->toPlainText(), BetDetailsText(race));
  }

  // The user popularity file of the sample day. Tests use its absence to prove that nothing was
  // saved.
  fs::path DayFile() const { return Home() / "UserOdds" / "20260524.ods"; }
};

TEST_F(ManualPopularityTest, TheFirstClickDropsDownTheRanksOfTheRace) {
  StartManual();
  const int horse = 3;
  PopularityEditor* editor = Click(horse);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->view()->isVisible());
  EXPECT_FALSE(editor->isEditable());
  QStringList items;
  for (int i = 0; i < editor->count(); ++i) items << editor->itemText(i);
  // An empty item followed by one "k位" per runner, so item k stands for rank k.
  QStringList expected{QString()};
  for (int rank = 1; rank <= Runners(); ++rank) expected << QStringLiteral("%1位").arg(rank);
  EXPECT_EQ(items, expected);
  // The list opens at the rank the cell shows.
  EXPECT_EQ(editor->currentIndex(), Window().Race()->Popularity.Ranks[horse - 1]);

  // Only the 人気 column has an editor; a click elsewhere closes the list's editor.
  editor->hidePopup();
  EXPECT_EQ(Click(horse, kPatternColumn), nullptr);
  EXPECT_EQ(Grid().indexWidget(Cell(horse, kPatternColumn)), nullptr);
  // The first click's editor is removed as well, not merely hidden behind the list.
  EXPECT_EQ(Grid().indexWidget(Cell(horse, kPopularityColumn)), nullptr);
}

TEST_F(ManualPopularityTest, EscClosesTheListAndTakesTheEditorAway) {
  StartManual();
  Activate();  // as on a desktop: inactive, the editor would close on losing the focus
  const QString shown = CellText(3, kPopularityColumn);
  PopularityEditor* editor = Click(3);
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->view()->isVisible());
  const QPointer<PopularityEditor> closing(editor);

  // Sent to the list view, which takes the keys while the list is dropped down.
  QTest::keyClick(editor->view(), Qt::Key_Escape);
  // Posted events only: offscreen, the closed list also hands the activation
  // back to the main window, which closes any editor on its own (a desktop
  // does not).
  QCoreApplication::sendPostedEvents();

  EXPECT_EQ(Grid().indexWidget(Cell(3, kPopularityColumn)), nullptr);
  EXPECT_TRUE(!closing || !closing->isVisible()) << "a closed drop-down stays drawn in the cell";
  EXPECT_EQ(CellText(3, kPopularityColumn), shown);
  // No file is written: Escape never counts as a choice.
  EXPECT_FALSE(fs::exists(DayFile()));
}

TEST_F(ManualPopularityTest, KeyboardUsersOpenTheListWithEnterF2OrADigitAndChooseARank) {
  TfrmOrvane& window = StartManual();
  Activate();
  ASSERT_TRUE(Grid().hasFocus());
  // The cursor starts on horse 1's first column, so the Right presses below walk it to the 人気
  // column.
  ASSERT_EQ(Grid().currentIndex(), Cell(1, 0));
  // One Right press for each column left of kPopularityColumn.
  for (int c = 0; c < kPopularityColumn; ++c) QTest::keyClick(&Grid(), Qt::Key_Right);
  const struct {
    const char* name;
    Qt::Key key;
    int listItem;  // where the list stands once open; Enter takes it
  } opens[] = {{"Enter", Qt::Key_Return, -1}, {"F2", Qt::Key_F2, -1}, {"a digit", Qt::Key_3, 3}};
  int horse = 1;
  for (const auto& open : opens) {
    SCOPED_TRACE(open.name);
    ASSERT_EQ(Grid().currentIndex(), Cell(horse, kPopularityColumn));
    const QString before = CellText(horse, kPopularityColumn);
    QTest::keyClick(&Grid(), open.key);
    auto* editor = qobject_cast<PopularityEditor*>(Grid().indexWidget(Cell(horse, kPopularityColumn)));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->view()->isVisible());
    // Item 16 (16位) exists only if the first race has at least 16 runners.
    int rank = 16;
    if (open.listItem < 0) {
      Pick(editor, rank);
    } else {
      rank = open.listItem;
      EXPECT_EQ(editor->view()->currentIndex().row(), rank);
      EXPECT_EQ(CellText(horse, kPopularityColumn), before);  // typing alone chooses nothing
      QTest::keyClick(editor->view(), Qt::Key_Return);
    }
    EXPECT_EQ(window.Race()->Popularity.Ranks[static_cast<size_t>(horse - 1)], rank);
    EXPECT_EQ(CellText(horse, kPopularityColumn), QStringFromCp932(EditedPopularityCell(rank)));
    // The cursor stays on the cell, ready for the next runner.
    EXPECT_EQ(Grid().currentIndex(), Cell(horse, kPopularityColumn));
    EXPECT_TRUE(Grid().hasFocus());
    // Down moves the cursor to the next horse, so each way of opening edits its own runner: horses
    // 1, 2 and 3.
    QTest::keyClick(&Grid(), Qt::Key_Down);
    ++horse;
  }
}

// One scenario of keys typed into an open list, with the row the list must end on.
struct TypingCase {
  const char* name;
  std::vector<Qt::Key> keys;
  int typingIntervalMs;  // how long a digit waits for the next; -1: never
  int rank;              // the rank the list stands on, Enter takes it (0: the empty item)
};

// Runs the same typing test once for each TypingCase below.
class TypedRankTest : public ManualPopularityTest, public ::testing::WithParamInterface<TypingCase> {};

// The list used to search its texts: "1" went from 14位 to the next item
// starting with 1, 15位, and that was saved.
TEST_P(TypedRankTest, DigitsEnterTheRankTypedAndEnterTakesIt) {
  StartManual();
  // Looks for a race of exactly 16 runners, so two-digit ranks up to 16 exist and 25 or 163 go
  // past the last item.
  int race = 0;
  while (race < Window().RaceCount() && Window().Session().Card().RunnerCount(race) != 16) ++race;
  ASSERT_LT(race, Window().RaceCount()) << "the sample day has no race of 16 runners";
  Window().ShowRace(race);  // no saved ranks: its cells are empty
  const int horse = 2;
  PopularityEditor* editor = Click(horse);
  ASSERT_NE(editor, nullptr);
  editor->view()->setCurrentIndex(editor->model()->index(14, 0));  // the list stands on 14位
  // The interval decides whether the next digit joins the last; with -1 each digit starts afresh,
  // as after a pause.
  editor->SetTypingInterval(GetParam().typingIntervalMs);
  const QString before = CellText(horse, kPopularityColumn);
  for (const Qt::Key key : GetParam().keys) QTest::keyClick(editor->view(), key);
  EXPECT_EQ(editor->view()->currentIndex().row(), GetParam().rank);
  EXPECT_EQ(CellText(horse, kPopularityColumn), before) << "typing alone chooses nothing";

  // Only Enter writes the rank into the cell. The empty item leaves the cell empty.
  QTest::keyClick(editor->view(), Qt::Key_Return);
  EXPECT_EQ(CellText(horse, kPopularityColumn),
            GetParam().rank > 0 ? QStringFromCp932(EditedPopularityCell(GetParam().rank)) : QString());
}

// A minute between keys, long enough that digits always count as typed together however slow the
// machine.
constexpr int kQuick = 60'000;
// Worked cases: 1 then 2 quickly gives 12, and after a pause gives 2. 25 exceeds 16, so the 5
// starts again and gives 5. 16 fits but 163 does not, so 3 remains. Backspace after 1, and Delete,
// land on the empty item 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedRankTest,
    ::testing::Values(TypingCase{"OneDigit", {Qt::Key_1}, kQuick, 1},
                      TypingCase{"TwoDigitsTypedQuickly", {Qt::Key_1, Qt::Key_2}, kQuick, 12},
                      TypingCase{"TwoDigitsWithAPause", {Qt::Key_1, Qt::Key_2}, -1, 2},
                      TypingCase{"PastTheLastRankStartsAgain", {Qt::Key_2, Qt::Key_5}, kQuick, 5},
                      TypingCase{"ThreeDigitsKeepTheLastThatFits", {Qt::Key_1, Qt::Key_6, Qt::Key_3}, kQuick, 3},
                      TypingCase{"Backspace", {Qt::Key_1, Qt::Key_Backspace}, kQuick, 0},
                      TypingCase{"Delete", {Qt::Key_Delete}, kQuick, 0}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(ManualPopularityTest, EscAfterTypedDigitsKeepsTheCellAsItWas) {
  StartManual();
  Activate();
  const QString shown = CellText(3, kPopularityColumn);
  PopularityEditor* editor = Click(3);
  ASSERT_NE(editor, nullptr);
  // The typed 2 only moves the list; the Escape that follows must drop it without touching the
  // cell or the file.
  QTest::keyClick(editor->view(), Qt::Key_2);
  QTest::keyClick(editor->view(), Qt::Key_Escape);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(CellText(3, kPopularityColumn), shown);
  EXPECT_FALSE(fs::exists(DayFile()));
}

// A race of the manual mode without saved ranks has no marks and no bets:
// the bet panel says how to get them, and the mode stays in sight.
TEST_F(ManualPopularityTest, ARaceWithoutRanksSaysWhereTheBetsWouldBeHowToGetThem) {
  // The mode is written to the stored settings before Start, so the window opens already in manual
  // mode instead of being switched by command.
  CopySampleDay();
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"))
      .setValue(QStringLiteral("frmMain/UserOddsMode"), QStringLiteral("1"));
  TfrmOrvane& window = Start();
  window.resize(503, 600);  // the narrowest window
  // Lets the layout settle at the new width before widths are measured.
  QCoreApplication::processEvents();
  // In a fresh home the first race has no saved ranks, so nothing is marked yet.
  ASSERT_FALSE(window.Race()->Marked);
  const BetPanelView& panel = window.Header().BetPanel();
  EXPECT_TRUE(panel.Hint()->isVisible());
  EXPECT_EQ(panel.Hint()->text(), QStringLiteral("人気を入力すると印と買い目が表示されます"));
  EXPECT_TRUE(window.UserOddsPanel().isVisible());
  EXPECT_EQ(window.UserOddsPanel().text(), QStringLiteral("人気手入力モード"));
  // At the narrowest window the mode label must still be wide enough for its whole text.
  EXPECT_GE(window.UserOddsPanel().width(),
            window.UserOddsPanel().fontMetrics().horizontalAdvance(window.UserOddsPanel().text()));

  // Filling every cell completes the ranks, so marks and bets appear and the hint goes away.
  ChooseAll(ReversedRanks(Runners()));
  ASSERT_TRUE(window.Race()->Marked);
  EXPECT_FALSE(panel.Hint()->isVisible());
  // The odds give the marks again: nothing to ask for.
  window.Execute(Command::UserOdds);
  EXPECT_FALSE(panel.Hint()->isVisible());
}

TEST_F(ManualPopularityTest, NothingIsEditedWhileTheModeIsOff) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // With the mode off, a click on the 人気 cell opens no editor.
  EXPECT_EQ(Click(1), nullptr);
  window.Execute(Command::UserOdds);
  // Switched on and off again, the mode must leave nothing editable behind.
  window.Execute(Command::UserOdds);
  EXPECT_EQ(Click(2), nullptr);
  // No editor is left anywhere among the grid's children.
  EXPECT_TRUE(Grid().findChildren<PopularityEditor*>().isEmpty());
}

TEST_F(ManualPopularityTest, SwitchingTheModeOffClosesAnOpenEditor) {
  TfrmOrvane& window = StartManual();
  PopularityEditor* editor = Click(1);
  ASSERT_NE(editor, nullptr);
  // The list is closed but the editor stays in the cell; switching off must still remove it.
  editor->hidePopup();
  window.Execute(Command::UserOdds);
  EXPECT_EQ(Grid().indexWidget(Cell(1, kPopularityColumn)), nullptr);
}

TEST_F(ManualPopularityTest, FillingTheLastEmptyCellSavesTheRanksAndRenewsMarksAndBets) {
  TfrmOrvane& window = StartManual();
  const RaceView before = *window.Race();
  const std::vector<int> ranks = ReversedRanks(Runners());
  const RaceView after = WithRanks(before, ranks);
  // The test only means something if the reversed ranks give other marks than the odds do.
  ASSERT_NE(after.Marks, before.Marks) << "the chosen ranks must move the marks";

  // Emptied and filled again: until the last cell holds a rank, only the cells change.
  for (int h = 1; h <= Runners(); ++h) Choose(h, 0);
  // Every horse but the last, so one cell stays empty.
  for (int h = 1; h < Runners(); ++h) Choose(h, ranks[static_cast<size_t>(h - 1)]);
  // While a cell is empty nothing is saved, and the race keeps the odds ranks with their marks and
  // bets.
  EXPECT_FALSE(fs::exists(DayFile()));
  EXPECT_TRUE(CellText(Runners(), kPopularityColumn).isEmpty());
  EXPECT_EQ(window.Race()->Popularity.Ranks, before.Popularity.Ranks);
  ExpectMarksAndBetsOf(before);

  // The last cell completes the set, which saves the ranks and renews marks and bets.
  Choose(Runners(), ranks.back());
  // The expected bytes are a CP932 section header, CRLF, then "OddsRank=" with the ranks joined by
  // commas in horse order; for 3 runners that would be "OddsRank=3,2,1", and a final CRLF ends it.
  std::string saved = ToCp932("[東京01R]") + "\r\nOddsRank=";
  for (size_t k = 0; k < ranks.size(); ++k) saved += (k ? "," : "") + std::to_string(ranks[k]);
  EXPECT_EQ(FileBytes(DayFile()), saved + "\r\n");
  EXPECT_EQ(window.Race()->Popularity.Ranks, ranks);
  for (int h = 1; h <= Runners(); ++h) {
    EXPECT_EQ(CellText(h, kPopularityColumn), QStringFromCp932(EditedPopularityCell(ranks[static_cast<size_t>(h - 1)])))
        << "horse " << h;
  }
  ExpectMarksAndBetsOf(after);
  // A successful save shows no message.
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(ManualPopularityTest, WithEveryCellFilledEachChoiceIsSavedAtOnce) {
  // Switched on without a saved entry, the odds ranks fill every cell.
  TfrmOrvane& window = StartManual();
  std::vector<int> ranks = window.Race()->Popularity.Ranks;
  ranks[0] = 16;
  ranks[1] = 16;  // two horses may share a rank
  Choose(1, 16);
  Choose(2, 16);
  EXPECT_EQ(window.Race()->Popularity.Ranks, ranks);
  // Read back through the core reader right after the choices, so each one was written at once.
  EXPECT_EQ(ReadUserPopularity(window.Folder(), window.Race()->Summary, Runners())->Ranks, ranks);
}

TEST_F(ManualPopularityTest, TheEmptyItemEmptiesItsCellAndChangesNothingElse) {
  TfrmOrvane& window = StartManual();
  const std::vector<int> ranks = ReversedRanks(Runners());
  ChooseAll(ranks);
  const RaceView filled = *window.Race();
  // Snapshot of the saved bytes, to prove that emptying a cell rewrites nothing.
  const std::string saved = FileBytes(DayFile());

  Choose(5, 0);
  EXPECT_TRUE(CellText(5, kPopularityColumn).isEmpty());
  // Emptying the cell leaves horse 5's rank in the race as it was.
  EXPECT_EQ(window.Race()->Popularity.Ranks, ranks);
  EXPECT_EQ(FileBytes(DayFile()), saved);
  ExpectMarksAndBetsOf(filled);
}

TEST_F(ManualPopularityTest, RanksChosenInASortedGridLeaveTheRowsWhereTheyAre) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  QHeaderView* header = Grid().horizontalHeader();
  // With the mode off, a click 5 pixels inside the 人気 header section sorts the grid by popularity.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(header->sectionViewportPosition(kPopularityColumn) + 5, header->height() / 2));
  ASSERT_EQ(window.CurrentSort(), SortType::Popularity);
  // Horse numbers in row order as sorted by the odds.
  const std::vector<int> order = Grid().Model().HorseOrder();

  window.Execute(Command::UserOdds);
  std::vector<int> reversed = ReversedRanks(Runners());
  // Reversing n..1 gives 1..n, so horse k gets rank k.
  std::ranges::reverse(reversed);
  ChooseAll(reversed);
  EXPECT_EQ(window.Race()->Popularity.Ranks, reversed);
  // Edits do not re-sort the rows, and the sort mark stays on the 人気 column.
  EXPECT_EQ(Grid().Model().HorseOrder(), order);
  EXPECT_EQ(Grid().Header().SortMarkColumn(), kPopularityColumn);
}

TEST_F(ManualPopularityTest, SwitchingOnKeepsTheOddsRanksAndOffReadsTheOddsAgain) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  window.Execute(Command::BetDetails);
  const RaceView odds = *window.Race();
  const std::vector<QString> oddsCells = PopularityCells();
  // The background colour of each horse's 人気 cell, in horse order.
  auto column6 = [&] {
    std::vector<QColor> colours;
    for (int h = 1; h <= Runners(); ++h) {
      colours.push_back(Cell(h, kPopularityColumn).data(Qt::BackgroundRole).value<QColor>());
    }
    return colours;
  };
  const std::vector<QColor> manualColours(static_cast<size_t>(Runners()), kManualBackground);
  // With the mode off, the column must not carry the manual background.
  ASSERT_NE(column6(), manualColours);

  window.Execute(Command::UserOdds);
  EXPECT_EQ(window.UserOddsPanel().text(), QStringLiteral("人気手入力モード"));
  // The mode's header button shows pressed while the mode is on.
  EXPECT_EQ(window.Header().Button(6)->Shown(), ImageButton::Picture::Pressed);
  // With no saved entry, switching on keeps the odds ranks, their cells and their marks.
  EXPECT_EQ(window.Race()->Popularity, odds.Popularity);
  EXPECT_EQ(PopularityCells(), oddsCells);
  EXPECT_EQ(column6(), manualColours);
  ExpectMarksAndBetsOf(odds);

  const std::vector<int> ranks = ReversedRanks(Runners());
  ChooseAll(ranks);
  window.Execute(Command::UserOdds);
  EXPECT_TRUE(window.UserOddsPanel().text().isEmpty());
  EXPECT_EQ(window.Header().Button(6)->Shown(), ImageButton::Picture::Normal);
  // Switching off goes back to the odds, even though manual ranks were saved.
  EXPECT_EQ(window.Race()->Popularity, odds.Popularity);
  EXPECT_EQ(PopularityCells(), oddsCells);
  EXPECT_NE(column6(), manualColours);
  ExpectMarksAndBetsOf(odds);

  // On again: the saved ranks are read back.
  window.Execute(Command::UserOdds);
  EXPECT_EQ(window.Race()->Popularity.Ranks, ranks);
  // The marks and bets are those the saved ranks derive from the odds race.
  ExpectMarksAndBetsOf(WithRanks(odds, ranks));
}

TEST_F(ManualPopularityTest, TheModeAndTheSavedRanksComeBackAtTheNextStart) {
  StartManual();
  const std::vector<int> ranks = ReversedRanks(Runners());
  ChooseAll(ranks);
  // Closing the window stores the mode in the settings.
  Close();
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
  // Stored as the string "1".
  EXPECT_EQ(settings.value("frmMain/UserOddsMode").toString(), "1");

  TfrmOrvane& again = Start();
  EXPECT_TRUE(again.UserOddsMode());
  EXPECT_EQ(again.UserOddsPanel().text(), QStringLiteral("人気手入力モード"));
  EXPECT_EQ(again.Race()->Popularity.Ranks, ranks);
  // The restarted window is in the mode, so a click opens an editor.
  EXPECT_NE(Click(1), nullptr);
}

TEST_F(ManualPopularityTest, ASaveThatFailsIsReportedAndTheMarksStillFollowTheRanks) {
  TfrmOrvane& window = StartManual();
  // A plain file named UserOdds stands where the folder must be, so the save fails.
  std::ofstream(Home() / "UserOdds") << "a file where the folder belongs";
  std::vector<int> ranks = window.Race()->Popularity.Ranks;
  // Changes horse 1 only; the other horses keep their current ranks.
  ranks[0] = 16;
  const RaceView after = WithRanks(*window.Race(), ranks);
  Choose(1, 16);
  // Exactly one message, and it names the folder.
  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_TRUE(Desktop().messages.front().contains(QStringLiteral("UserOdds")));
  // Despite the failed save, the ranks, marks and bets in memory follow the choice.
  EXPECT_EQ(window.Race()->Popularity.Ranks, ranks);
  ExpectMarksAndBetsOf(after);
}

TEST_F(ManualPopularityTest, ASingleRunnersRankIsSavedButNeverReadBack) {
  // A race with a single runner, built from record builders with matching entry, horse and odds
  // records.
  const std::string race = RaceHeader().Course("04").RaceNumber(11).Turf().Distance(1600).Runners(1).str();
  WriteRecordFile(Home() / kRaceHeaderFile, {race});
  WriteRecordFile(Home() / kEntryFile, {Entry().Name("ヒトリ").str()});
  WriteRecordFile(Home() / kHorseFile, {HorseRecord().Name("ヒトリ").Run(0, PastRunBlock().LastCorner("01")).str()});
  WriteRecordFile(Home() / kOddsFile, {OddsRecord(race, {"00030"})});
  TfrmOrvane& window = Start();
  window.Execute(Command::UserOdds);
  ASSERT_EQ(Runners(), 1);

  PopularityEditor* editor = Click(1);
  ASSERT_NE(editor, nullptr);
  // Two items: the empty one and 1位.
  EXPECT_EQ(editor->count(), 2);
  Pick(editor, 1);
  // The one rank is written to the file named for the race's day, under the same header and key
  // format as any race.
  EXPECT_EQ(FileBytes(Home() / "UserOdds" / "20070520.ods"), ToCp932("[東京11R]") + "\r\nOddsRank=1\r\n");
  EXPECT_EQ(window.Race()->Popularity.Ranks, std::vector<int>{1});

  // Reloading the race does not take the saved rank of a single runner: the rank comes back as 0
  // and the cell empty.
  window.ShowRace(0);
  EXPECT_EQ(window.Race()->Popularity.Ranks, std::vector<int>{0});
  EXPECT_TRUE(CellText(1, kPopularityColumn).isEmpty());
}

}  // namespace
}  // namespace orvane::ui::test
