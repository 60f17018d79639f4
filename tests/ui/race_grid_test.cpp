// The race grid on screen: sorting by header clicks, the sort mark, hints,
// sizes, the cell layout, the anchors, the keyboard, the model's contract and
// orvane-cli grid.
#include <gmock/gmock.h>

#include <QAbstractEventDispatcher>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <functional>

#include "core/race/grid_sort.hpp"
#include "support/cli_runner.hpp"
#include "ui/support/horse_name_link.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/view/cell_text.hpp"
#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

// Builds the order a second click on a sorted column must give back, horse numbers 1 through
// runners; for example, runners 3 gives {1, 2, 3}, and zero runners gives an empty order.
std::vector<int> HorseNumbersInOrder(int runners) {
  std::vector<int> order;
  for (int h = 1; h <= runners; ++h) order.push_back(h);
  return order;
}

// Fixture for the sorting and layout tests: it starts the main window on the copied sample day and
// adds helpers that press header sections with real mouse clicks and read the shown race's raw
// sort keys.
class RaceGridTest : public MainWindowFixture {
 protected:
  RaceGridTest() {
    CopySampleDay();
    Start();
  }

  RaceGridView& Grid() { return Window().Grid(); }

  void ClickHeader(int column) {
    QHeaderView* header = Grid().horizontalHeader();
    // The click lands in the middle of the section, in the header viewport's coordinates, because
    // sectionViewportPosition already counts any horizontal scroll of the header.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }

  // Copies each row's Sort key in the stored order of Race()->Rows; this is the input SortRaceGrid
  // takes, so the expected order is computed apart from the model and the session.
  std::vector<SortRow> InitialTable() {
    std::vector<SortRow> table;
    for (const auto& row : Window().Race()->Rows) table.push_back(row.Sort);
    return table;
  }
};

// A header column, the sort that a click on it must select, and whether the sort mark must then
// point descending.
struct HeaderClickCase {
  int column;
  SortType sort;
  bool descending;
};

// Runs once per case in the instantiation below, each time on a freshly started window.
class HeaderClickTest : public RaceGridTest, public ::testing::WithParamInterface<HeaderClickCase> {};

TEST_P(HeaderClickTest, AClickSortsStablyAndASecondClickReturnsToHorseNumberOrder) {
  const HeaderClickCase& c = GetParam();
  // Read before any click; sorting only reorders the rows, so this count also sizes the
  // horse-number order expected after the second click.
  const int runners = Grid().Model().rowCount();
  ClickHeader(c.column);
  // A first click must agree three ways: the model's order equals the core sort of the raw keys
  // and equals the session's order, and the mark sits on the grid column of the sort's rule.
  EXPECT_EQ(Window().CurrentSort(), c.sort);
  EXPECT_EQ(Grid().Model().HorseOrder(), SortRaceGrid(InitialTable(), c.sort));
  EXPECT_EQ(Grid().Model().HorseOrder(), Window().Session().RowOrder()) << "the grid renders the session's order";
  EXPECT_EQ(Grid().Header().SortMarkColumn(), SortRuleOf(c.sort).gridColumn);
  EXPECT_EQ(Grid().Header().SortMarkDescending(), c.descending);

  // A second click on the same column goes back to horse-number order, and the mark moves to the
  // horse number column.
  ClickHeader(c.column);
  EXPECT_EQ(Window().CurrentSort(), SortType::HorseNumber);
  EXPECT_EQ(Grid().Model().HorseOrder(), HorseNumbersInOrder(runners));
  EXPECT_EQ(Grid().Header().SortMarkColumn(), kHorseNumberColumn);
}

// The name column sorts by SortType::Weight, so the column clicked and the sort selected need not
// share a name; the last field gives the direction each mark shows.
INSTANTIATE_TEST_SUITE_P(Columns, HeaderClickTest,
                         ::testing::Values(HeaderClickCase{kMarkColumn, SortType::Mark, false},
                                           HeaderClickCase{kHorseNameColumn, SortType::Weight, true},
                                           HeaderClickCase{kTypeColumn, SortType::Type, true},
                                           HeaderClickCase{kPopularityColumn, SortType::Popularity, false},
                                           HeaderClickCase{kWinPointsColumn, SortType::Win, true},
                                           HeaderClickCase{kReturnPointsColumn, SortType::Return, true},
                                           HeaderClickCase{kTotalPointsColumn, SortType::Total, true}));

// First sets a descending total-points sort. Then it clicks each column that has no sort, and all
// three must stay: the sort type, the row order and the descending mark on the total column.
TEST_F(RaceGridTest, ColumnsWithoutASortLeaveTheOrderAndTheMark) {
  ClickHeader(kTotalPointsColumn);
  const std::vector<int> sorted = Grid().Model().HorseOrder();
  for (const int column : {kBracketColumn, kPatternColumn, kPastRun1Column, kPastRun2Column}) {
    ClickHeader(column);
    EXPECT_EQ(Window().CurrentSort(), SortType::Total) << column;
    EXPECT_EQ(Grid().Model().HorseOrder(), sorted) << column;
    EXPECT_EQ(Grid().Header().SortMarkColumn(), kTotalPointsColumn) << column;
    EXPECT_TRUE(Grid().Header().SortMarkDescending()) << column;
  }
}

TEST_F(RaceGridTest, TheSortSurvivesARaceChange) {
  ClickHeader(kPopularityColumn);
  // InitialTable is read after the race changes, so the expected order is computed from race 3's
  // keys under the sort carried over.
  Window().ShowRace(3);
  EXPECT_EQ(Window().CurrentSort(), SortType::Popularity);
  EXPECT_EQ(Grid().Model().HorseOrder(), SortRaceGrid(InitialTable(), SortType::Popularity));
  EXPECT_EQ(Grid().Header().SortMarkColumn(), kPopularityColumn);
}

// Painting the grid is most of what a race change costs: it happens once,
// also when the window changes its height and 3走前 is hidden.
TEST_F(RaceGridTest, ARaceChangePaintsTheGridOnce) {
  // The viewport receives paint events only once the window is exposed; without this wait the
  // counter could stay at zero and hide repeated paints.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  ASSERT_TRUE(Grid().isColumnHidden(kPastRun3Column));
  // Counts Paint events on the viewport and returns false, so each event still reaches the
  // viewport and is drawn.
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  Grid().viewport()->installEventFilter(&counter);
  // Several passes also process events that were posted while earlier ones were handled, so every
  // paint a change causes is counted before the check.
  const auto settle = [] {
    for (int pass = 0; pass < 5; ++pass) QCoreApplication::processEvents();
  };
  // Drains the paints from showing the window, so the first race counts only its own.
  settle();
  for (const int race : {0, 1, 2, 10}) {  // 16, 18, 14 and 18 runners
    SCOPED_TRACE(race);
    // Reset for each race, so each race change is judged alone, including changes between
    // different runner counts.
    counter.paints = 0;
    const int height = Window().height();
    Window().ShowRace(race);
    settle();
    EXPECT_EQ(counter.paints, 1) << "height " << height << " -> " << Window().height();
  }
}

// Only sortable headers answer the tooltip role, data cells carry no tooltip, and the name header
// keeps its display title. Column 9 is given by its number.
TEST_F(RaceGridTest, HintsOnlyOnTheHeadersThatSort) {
  const QAbstractItemModel& model = Grid().Model();
  EXPECT_EQ(model.headerData(kHorseNumberColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
            QStringLiteral("馬番でソート"));
  EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("合計ポイントでソート"));
  for (const int column : {kBracketColumn, kPatternColumn, kPastRun1Column, kPastRun2Column, kPastRun3Column}) {
    EXPECT_FALSE(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).isValid()) << column;
  }
  EXPECT_FALSE(model.data(model.index(0, kHorseNumberColumn), Qt::ToolTipRole).isValid());
  EXPECT_EQ(model.headerData(kHorseNameColumn, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("馬　名"));
}

TEST_F(RaceGridTest, HeaderHintsStayForEightSecondsLikeEveryOtherHint) {
  Activate();
  QHeaderView* header = Grid().horizontalHeader();
  // Sends the help event that a hovering mouse would send, at the middle of section 2, so that
  // QToolTip shows the header's hint text.
  const QPoint at(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2);
  QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(header->viewport(), &help);

  EXPECT_EQ(QToolTip::text(), QStringLiteral("馬番でソート"));
  const QWidgetList windows = QApplication::topLevelWidgets();
  // The shown hint is found among the top-level widgets by the label's object name and its
  // visibility.
  const auto hint = std::ranges::find_if(
      windows, [](const QWidget* w) { return w->objectName() == QStringLiteral("qtooltip_label") && w->isVisible(); });
  ASSERT_NE(hint, windows.end());
  // The hint hides when its timer runs out: Qt's own time would be 10 s.
  std::vector<qint64> intervals;
  // Collects the intervals of the timers registered on the label; one of them must be 8000 ms.
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(*hint)) {
    intervals.push_back(timer.interval);
  }
  EXPECT_THAT(intervals, ::testing::Contains(8000));
  // Hides the hint so that the label does not stay visible after the test.
  QToolTip::hideText();
}

TEST_F(RaceGridTest, TheGridTakesTheKeyboardAndItsKeysMoveAndScroll) {
  // Auto resize is turned off before the fixed size is set, so the keys are tested at this size,
  // with fewer rows on screen than the race has.
  Window().SetAutoResize(false);
  Window().resize(937, 400);  // a few rows on screen, the rest below
  Activate();
  EXPECT_EQ(Grid().focusPolicy(), Qt::StrongFocus);
  ASSERT_TRUE(Grid().hasFocus()) << "the grid is the window's keyboard target";
  // The current cell starts at row 0 and column 0; the row and column moves below are counted from
  // there.
  ASSERT_EQ(Grid().currentIndex(), Grid().Model().index(0, 0));

  QTest::keyClick(&Grid(), Qt::Key_Down);
  EXPECT_EQ(Grid().currentIndex().row(), 1);
  // PageDown must go past row 2 and scroll the view, and the new current cell must lie wholly
  // inside the viewport.
  QTest::keyClick(&Grid(), Qt::Key_PageDown);
  const int paged = Grid().currentIndex().row();
  EXPECT_GT(paged, 2);
  EXPECT_GT(Grid().verticalScrollBar()->value(), 0);
  EXPECT_TRUE(Grid().viewport()->rect().contains(Grid().visualRect(Grid().currentIndex())));
  QTest::keyClick(&Grid(), Qt::Key_PageUp);
  // PageUp must come back above the row that PageDown reached.
  EXPECT_LT(Grid().currentIndex().row(), paged);
  QTest::keyClick(&Grid(), Qt::Key_Right);
  EXPECT_EQ(Grid().currentIndex().column(), 1);
  // Outside the manual mode nothing opens an editor.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F2, Qt::Key_3}) QTest::keyClick(&Grid(), key);
  EXPECT_EQ(Grid().indexWidget(Grid().currentIndex()), nullptr);
}

TEST_F(RaceGridTest, TheCursorFollowsItsHorseThroughASort) {
  const RaceGridModel& model = Grid().Model();
  // Puts the cursor on row 0's name cell and remembers which horse is there before sorting.
  Grid().setCurrentIndex(model.index(0, kHorseNameColumn));
  const int horse = model.HorseNumberAt(0);
  ClickHeader(kTotalPointsColumn);
  // If the total sort kept the same horse first, the check below would pass without testing
  // anything.
  ASSERT_NE(model.HorseNumberAt(0), horse) << "the sort must move the first horse";
  EXPECT_EQ(model.HorseNumberAt(Grid().currentIndex().row()), horse);
}

TEST_F(RaceGridTest, SizesOfRowsColumnsAndTheThirdPastRun) {
  // Fixed pixel sizes: a header 18 high and rows 41 high, with one expected width per column
  // before 3走前. That column stays hidden until ApplyShow3Sou(true) shows it at 217.
  EXPECT_EQ(Grid().horizontalHeader()->height(), 18);
  EXPECT_EQ(Grid().rowHeight(0), 41);
  const int widths[] = {25, 20, 20, 118, 85, 45, 46, 40, 40, 48, 217, 217};
  for (int c = 0; c < kPastRun3Column; ++c) EXPECT_EQ(Grid().columnWidth(c), widths[c]) << c;
  EXPECT_TRUE(Grid().isColumnHidden(kPastRun3Column));
  Window().ApplyShow3Sou(true);
  EXPECT_FALSE(Grid().isColumnHidden(kPastRun3Column));
  EXPECT_EQ(Grid().columnWidth(kPastRun3Column), 217);
}

TEST_F(RaceGridTest, CellsAreTheCoresTextsInUtf8) {
  const QAbstractItemModel& model = Grid().Model();
  // Cells hold markup, not plain text: the horse number cell is a break and then a centred
  // paragraph. Row 0's name cell carries an anchor whose target is "1", the same number its number
  // cell shows.
  EXPECT_EQ(model.data(model.index(0, kHorseNumberColumn), Qt::DisplayRole).toString(),
            QStringLiteral("<BR><P ALIGN=\"center\">1</P>"));
  EXPECT_TRUE(model.data(model.index(0, kHorseNameColumn), Qt::DisplayRole)
                  .toString()
                  .contains(QStringLiteral("<A HREF=\"1\">")));
}

// The lines orvane-cli grid prints, made from the window's model: per horse
// number, every cell text and then every cell background, tab-separated.
std::vector<std::string> ModelLines(const RaceGridModel& model) {
  // Each line has a slot at horse number minus one, so the lines come out in horse-number order
  // whatever the model's row order. For example, horse 3 on row 0 fills lines[2]. A horse number
  // outside 1 to rowCount is dropped and leaves its slot empty.
  std::vector<std::string> lines(static_cast<size_t>(model.rowCount()));
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList fields;
    for (int c = 0; c < kRaceGridColumns; ++c) fields << model.index(row, c).data(Qt::DisplayRole).toString();
    for (int c = 0; c < kRaceGridColumns; ++c) {
      // Backgrounds are written as upper-case colour names, so they can be compared as text with
      // the command's output.
      fields << model.index(row, c).data(Qt::BackgroundRole).value<QColor>().name().toUpper();
    }
    const size_t horse = static_cast<size_t>(model.HorseNumberAt(row));
    if (horse >= 1 && horse <= lines.size()) lines[horse - 1] = fields.join(QLatin1Char('\t')).toStdString();
  }
  return lines;
}

TEST_F(RaceGridTest, TheGridCommandPrintsTheWindowsCellsForEveryRaceInEitherMode) {
  ClickHeader(kTotalPointsColumn);  // the window's row order is its own; the command's is by horse number
  // UserOdds is executed once, before the second pass, and stays on for every race of that pass.
  for (const bool manual : {false, true}) {
    if (manual) Window().Execute(Command::UserOdds);
    ASSERT_EQ(Window().UserOddsMode(), manual);
    for (int race = 0; race < Window().RaceCount(); ++race) {
      SCOPED_TRACE(testing::Message() << "race " << race << (manual ? " manual" : ""));
      Window().ShowRace(race);
      // The command gets "grid" and the race index, with "--manual" put first in manual mode. It
      // runs on the same Home folder that the window reads.
      std::vector<std::string> arguments{"grid", std::to_string(race)};
      if (manual) arguments.insert(arguments.begin(), "--manual");
      const orvane::test::CliRun run = orvane::test::RunCli(ORVANE_CLI, Home(), arguments);
      ASSERT_EQ(run.exitCode, 0) << run.err;
      EXPECT_EQ(run.Lines(), ModelLines(Grid().Model()));
    }
  }
  // After the last race the model still has exactly one row per row of that race.
  EXPECT_EQ(Grid().Model().rowCount(), static_cast<int>(Window().Race()->Rows.size()));
}

// What Qt's model tester reports, as warnings of its logging category.
class ModelTestWarnings {
 public:
  // Keeps the handler it replaces, so the destructor can restore it.
  ModelTestWarnings() { previous_ = qInstallMessageHandler(&ModelTestWarnings::Handle); }
  ~ModelTestWarnings() {
    qInstallMessageHandler(previous_);
    // The list is static and shared, so it is emptied here; a later instance must not see warnings
    // from this one.
    Messages().clear();
  }
  // A function-local static, because the handler is a plain function that has no object to hold
  // the list.
  static QStringList& Messages() {
    static QStringList messages;
    return messages;
  }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug and info messages are skipped. qstrcmp returns nonzero when the category is null, so a
    // message without a category is not collected.
    if (type != QtDebugMsg && type != QtInfoMsg && qstrcmp(context.category, "qt.modeltest") == 0) {
      Messages() << message;
    }
  }
  QtMessageHandler previous_;
};

TEST_F(RaceGridTest, TheModelKeepsQtsModelContractThroughEveryChange) {
  ModelTestWarnings warnings;
  // The tester checks the model during each change below: race switches, two clicks on the
  // popularity header, manual mode turned on and off around showing 3走前, and a return to race 0.
  QAbstractItemModelTester tester(&Grid().Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
  Window().ShowRace(1);
  ClickHeader(kPopularityColumn);
  Window().ShowRace(2);
  ClickHeader(kPopularityColumn);
  Window().Execute(Command::UserOdds);
  Window().ApplyShow3Sou(true);
  Window().Execute(Command::UserOdds);
  Window().ShowRace(0);
  EXPECT_TRUE(warnings.Messages().isEmpty()) << warnings.Messages().join(QLatin1Char('\n')).toStdString();

  // A model of its own: filled, arranged and emptied again.
  RaceGridModel model;
  QAbstractItemModelTester own(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  model.SetRows(Window().Race()->Rows);
  // The tester must also stay silent when the order has two entries, when editability changes, and
  // when the model is emptied and then arranged again.
  model.ArrangeRows({3, 1});
  model.SetPopularityEditable(true);
  model.SetRows({});
  model.ArrangeRows({1});
  EXPECT_TRUE(warnings.Messages().isEmpty()) << warnings.Messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RaceGridTest, ClickingAHorseNameGivesItsNumberAndNothingElseHappens) {
  QSignalSpy clicks(&Grid(), &RaceGridView::AnchorClicked);
  // A point on the name link of row 2, which is horse 3 in the unsorted order; a null point means
  // no link was found.
  const QPoint onName = HorseNameLink(Grid(), 2);
  ASSERT_FALSE(onName.isNull());
  QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, onName);
  ASSERT_EQ(clicks.size(), 1);
  // The signal's first argument is the anchor target, the horse number as text. The fixture's
  // desktop must record no message, so the click opens nothing else.
  EXPECT_EQ(clicks.front().front().toString(), QStringLiteral("3"));
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

// The grid's header row painted alone, with `titles` and the sort mark on
// `column`, by a header that keeps `keptSections` section pictures.
QImage HeaderRow(const QStringList& titles, int column, bool descending,
                 int keptSections = RaceGridHeader::kKeptSections) {
  // A header on its own, over an empty item model with the grid's column count, so only the
  // header's painting is captured.
  QStandardItemModel model(0, kRaceGridColumns);
  model.setHorizontalHeaderLabels(titles);
  RaceGridHeader header(nullptr, keptSections);
  header.setModel(&model);
  header.setFont(ProportionalFont(12));
  header.setMinimumSectionSize(1);
  for (int c = 0; c < kRaceGridColumns; ++c) header.resizeSection(c, RaceGridColumns()[static_cast<size_t>(c)].width);
  // The header is exactly as long as its sections together and as high as the grid's header.
  header.resize(header.length(), RaceGridView::kHeaderHeight);
  header.SetSortMark(column, descending);
  header.grab();  // a second painting copies the kept pictures
  return header.grab().toImage();
}

QStringList HeaderTitles() {
  QStringList titles;
  // Each column's header text, converted from CP932.
  for (const auto& column : RaceGridColumns()) titles << QStringFromCp932(column.header);
  return titles;
}

// The smallest rectangle around the pixels of `section` (its separator left
// out) for which `differs` holds.
QRect InkBox(const QImage& image, int left, int width, const std::function<bool(int x, int y)>& differs) {
  // Starts as a null rectangle, so the first pixel that differs becomes the box; it stays empty
  // when no pixel differs. x stops before the section's last pixel column, which is the separator.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = left; x < left + width - 1; ++x) {
      if (differs(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The sort arrow sits whole inside its section, clear of the edges and of the
// title, on the narrow 馬 and 印 columns too.
TEST(RaceGridHeaderTest, TheSortArrowStandsWholeBesideTheTitle) {
  QStringList titles;
  QStringList untitled;
  for (const auto& column : RaceGridColumns()) {
    titles << QStringFromCp932(column.header);
    // Untitled sections paint no text, so in their picture only the arrow differs from the section
    // background.
    untitled << QString();
  }
  for (const int column : {kMarkColumn, kHorseNumberColumn, kHorseNameColumn, kTypeColumn, kPopularityColumn,
                           kWinPointsColumn, kReturnPointsColumn, kTotalPointsColumn}) {
    for (const bool descending : {false, true}) {
      SCOPED_TRACE(testing::Message() << "column " << column << (descending ? " descending" : " ascending"));
      int left = 0;
      // The section's left edge is the sum of the widths of the columns before it.
      for (int c = 0; c < column; ++c) left += RaceGridColumns()[static_cast<size_t>(c)].width;
      const int width = RaceGridColumns()[static_cast<size_t>(column)].width;
      const QImage bare = HeaderRow(untitled, column, descending);
      const QImage titled = HeaderRow(titles, column, descending);
      // The section's gradient runs top to bottom: in a row, what differs from its left pixel is the arrow.
      const QRect arrow = InkBox(bare, left, width, [&](int x, int y) { return bare.pixel(x, y) != bare.pixel(left, y); });
      // The title is what the titled picture adds over the bare one at the same pixel; both
      // pictures share the arrow, so the arrow drops out.
      const QRect title = InkBox(titled, left, width, [&](int x, int y) { return titled.pixel(x, y) != bare.pixel(x, y); });
      ASSERT_FALSE(arrow.isEmpty());
      ASSERT_FALSE(title.isEmpty());
      // The arrow must be at least 4 by 3 pixels, at least a pixel below the top and above the
      // header's last pixel row, and the title must end left of it.
      EXPECT_GE(arrow.width(), 4);
      EXPECT_GE(arrow.height(), 3);
      EXPECT_GE(arrow.top(), 1);
      EXPECT_LE(arrow.bottom(), RaceGridView::kHeaderHeight - 2);
      EXPECT_LE(arrow.right(), left + width - 3) << "a free pixel before the separator";
      EXPECT_LT(title.right(), arrow.left()) << "the title stays clear of the arrow";
    }
  }
}

// Kept section pictures look exactly like sections drawn directly, with the
// mark on any column either way, and with more looks than the header keeps.
TEST(RaceGridHeaderTest, KeptSectionPicturesLookExactlyLikeSectionsDrawnDirectly) {
  // The reference keeps 0 pictures. Keeping only 1 forces the header to handle more looks than it
  // holds, and the result must still match pixel for pixel.
  for (const int kept : {RaceGridHeader::kKeptSections, 1}) {
    for (const int column : {kMarkColumn, kHorseNameColumn, kTotalPointsColumn, kPastRun3Column}) {
      for (const bool descending : {false, true}) {
        SCOPED_TRACE(testing::Message() << "kept " << kept << " column " << column
                                        << (descending ? " descending" : ""));
        const QImage direct = HeaderRow(HeaderTitles(), column, descending, 0);
        ASSERT_FALSE(direct.isNull());
        EXPECT_EQ(HeaderRow(HeaderTitles(), column, descending, kept), direct);
      }
    }
  }
}

// Where the text in `image` reaches farthest to the right; -1 without text.
int InkRight(const QImage& image) {
  // Scans the columns from the right and returns the first one holding a dark pixel, grey below
  // 128.
  for (int x = image.width() - 1; x >= 0; --x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) return x;
    }
  }
  return -1;
}

QImage DrawnCell(const CellText& text, QSize size) {
  // A white RGB32 canvas with the text drawn in black over its whole rectangle, so that dark
  // pixels mean ink.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  text.Draw(painter, image.rect(), Qt::black);
  return image;
}

// The cell text layout: three lines in 41 pixels, blanks kept, a leading
// break leaving one empty line above a paragraph.
TEST(CellTextTest, ThreeLinesFitARowAndBlanksAreKept) {
  const QFont font = RaceGridDelegate::CellFont(10);
  const CellText three(u"a<BR>b<BR>c", font, 217);
  // Three lines take three line heights plus 2 pixels, and that must still fit the 41-pixel row.
  EXPECT_EQ(three.Height(), 3 * kCellLineHeight + 2);
  EXPECT_LE(three.Height(), 41);

  const QSize size(217, 41);
  // Four blanks must push "b" farther right than one blank does, which proves runs of blanks are
  // not collapsed.
  EXPECT_GT(InkRight(DrawnCell(CellText(u"a    b", font, 217), size)),
            InkRight(DrawnCell(CellText(u"a b", font, 217), size)));

  const CellText centred(u"<BR><P ALIGN=\"center\">1</P>", font, 20);
  // The leading break adds one empty line above the paragraph: two line heights plus 2.
  EXPECT_EQ(centred.Height(), 2 * kCellLineHeight + 2);
}

TEST(RaceGridDelegateTest, PaintsBackgroundAndTheRestBorder) {
  RaceGridModel model;
  RaceGridRow row;
  row.HorseNumber = 1;
  // Past run 1 gets a light background and the first rest border; past run 2 gets a grey
  // background and no border; past run 3 gets nothing.
  row.Colours[kPastRun1Column].Background = Rgb{0xEE, 0xFF, 0xEE};
  row.RestBorder[0] = true;
  row.Colours[kPastRun2Column].Background = Rgb{0xDD, 0xDD, 0xDD};
  model.SetRows({row});

  RaceGridDelegate delegate;
  QImage image(217, 41, QImage::Format_RGB32);
  const auto paint = [&](int column) {
    // The canvas is filled black first, so any pixel the delegate leaves unpainted stands out.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate.paint(&painter, option, model.index(0, column));
  };
  paint(kPastRun1Column);
  // At mid height, the first two pixel columns are the border colour and the third is already the
  // cell's background.
  EXPECT_EQ(QColor(image.pixel(0, 20)), QColor(0x00, 0x80, 0xFF));
  EXPECT_EQ(QColor(image.pixel(1, 20)), QColor(0x00, 0x80, 0xFF));
  EXPECT_EQ(QColor(image.pixel(2, 20)), QColor(0xEE, 0xFF, 0xEE));
  paint(kPastRun2Column);
  EXPECT_EQ(QColor(image.pixel(0, 20)), QColor(0xDD, 0xDD, 0xDD));
  paint(kPastRun3Column);
  // With no colour given, the cell paints white.
  EXPECT_EQ(QColor(image.pixel(5, 20)), QColor(Qt::white));
}

}  // namespace
}  // namespace orvane::ui::test
