// The main window's life: start, race navigation, window size rules, the
// settings written at close and read back, and the secondary windows built
// when first asked for.
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>

#include "core/data/cp932.hpp"
#include "core/data/race_card.hpp"
#include "core/engine/course_params.hpp"
#include "ui/app/application_identity.hpp"
#include "ui/app/command_menus.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/base/elided_label.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/bets/bet_panel_view.hpp"
#include "ui/details/details_window.hpp"
#include "ui/support/horse_name_link.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/user_settings_store.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

RaceCard SampleCard() {
  RaceCard card;
  // The sample day is loaded straight from its folder, apart from any window, so the tests can
  // compare what the window shows with what the card holds.
  EXPECT_TRUE(card.Load(SampleFolder()).loaded);
  return card;
}

// The first race of the sample day with `runners` runners.
int RaceWithRunners(int runners) {
  const RaceCard card = SampleCard();
  for (int r = 0; r < card.RaceCount(); ++r) {
    if (card.RunnerCount(r) == runners) return r;
  }
  // When no race matches, a failure is recorded and race 0 is returned, so the test still runs to
  // its end but is marked as failed.
  ADD_FAILURE() << "the sample day has no race of " << runners << " runners";
  return 0;
}

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartShowsTheFirstRaceOfTheDataSetInTheProgramFolder) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  const RaceCard card = SampleCard();
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(window.RaceCount(), card.RaceCount());
  EXPECT_TRUE(window.Grid().isVisibleTo(&window));
  EXPECT_EQ(window.Header().Title1()->text(), QString::fromStdString(ToUtf8(card.Summary(0).TitleText)));
  EXPECT_EQ(window.Header().Title2()->text(), QString::fromStdString(ToUtf8(card.Summary(0).DescriptionText)));
  // The caption is the bare application name; ApplicationIdentityTest checks that no display name
  // gets appended to it.
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvane"));
  // The two title lines sit at fixed heights of 21 and 37 inside the header.
  EXPECT_EQ(window.Header().Title1()->y(), 21);
  EXPECT_EQ(window.Header().Title2()->y(), 37);
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(MainWindowTest, StartWithoutDataShowsNothingAndSaysNothing) {
  TfrmOrvane& window = Start();
  // With no data, CurrentRace is -1, the value that stands for no race being shown.
  EXPECT_EQ(window.CurrentRace(), -1);
  EXPECT_EQ(window.RaceCount(), 0);
  EXPECT_FALSE(window.Grid().isVisibleTo(&window));
  EXPECT_TRUE(window.Header().Title1()->text().isEmpty());
  EXPECT_TRUE(window.Menus().Races()->actions().isEmpty());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(MainWindowTest, TheEmptyWindowSaysHowToGetData) {
  TfrmOrvane& window = Start();
  EXPECT_TRUE(window.EmptyWindowText().isVisible());
  for (const char* way : {"Ctrl+O", "ドロップ", "Ctrl+D"}) {
    EXPECT_TRUE(window.EmptyWindowText().text().contains(QString::fromUtf8(way))) << way;
  }
  // The same window is then given data after it has started: it loads the card and shows the first
  // race, and the help text gives way to the grid.
  CopySampleDay();
  ASSERT_TRUE(window.LoadRaceCard());
  window.ShowFirstRace();
  EXPECT_FALSE(window.EmptyWindowText().isVisible());
  EXPECT_TRUE(window.Grid().isVisible());
}

// A header file without races: said once in the status bar, and nothing of
// the day before stays on screen.
TEST_F(MainWindowTest, ADayWithoutRacesClearsTheScreenAndSaysSo) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // A race and the details window are shown first, so the checks below see them cleared rather
  // than merely never shown.
  window.ShowRace(4);
  window.DetailsWindow().OpenHorseDetails(1, true);
  for (const char* file : {"rvx_den1.kd2", "rvx_den2.kd2", "rvx_uma.kd2", "rvx_ods.kd2"}) {
    // The four files are emptied in place and keep their names, so LoadRaceCard still succeeds but
    // finds no race.
    std::filesystem::resize_file(Home() / file, 0);
  }
  ASSERT_TRUE(window.LoadRaceCard());
  window.ShowFirstRace();
  EXPECT_EQ(window.RaceCount(), 0);
  EXPECT_EQ(window.CurrentRace(), -1);
  EXPECT_FALSE(window.Race());
  EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("レースがありません"));
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_TRUE(window.Header().Title1()->text().isEmpty());
  EXPECT_TRUE(window.Header().Nige()->text().isEmpty());
  EXPECT_FALSE(window.Header().BetPanel().Card(0)->isVisible());
  EXPECT_FALSE(window.Grid().isVisible());
  EXPECT_TRUE(window.EmptyWindowText().isVisible());
  EXPECT_FALSE(window.DetailsWindow().isVisible());
  EXPECT_TRUE(window.Menus().Races()->actions().isEmpty());

  // With no race on screen, both next and the race menu beep instead of doing anything.
  window.Execute(Command::NextRace);
  window.Execute(Command::SelectRace);
  EXPECT_EQ(Desktop().beeps, 2);
  // Close writes the settings; the next start finds the same empty files and says the same thing
  // once.
  Close();

  // At the next start too, once, and without a message box.
  Start();
  EXPECT_EQ(Window().statusBar()->currentMessage(), QStringLiteral("レースがありません"));
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

struct ToolbarWidthCase {
  // One window width, and how many toolbar buttons, counted from the left, keep their places at
  // that width.
  int width;
  int buttonsShown;  // ImgBtn0 ... ImgBtn<n - 1> in their places
};

class ToolbarOverflowTest : public MainWindowFixture, public ::testing::WithParamInterface<ToolbarWidthCase> {};

// The design places the ten buttons from x 504: narrower windows keep the
// rest in the overflow button's menu, which runs them as the buttons do.
TEST_P(ToolbarOverflowTest, EveryCommandOfTheToolbarStaysWithinReach) {
  TfrmOrvane& window = Start();
  window.resize(GetParam().width, 600);
  // processEvents lets the resize reach the header's layout before the buttons are looked at.
  QCoreApplication::processEvents();
  const HeaderPanel& header = window.Header();
  for (int b = 0; b < kToolbarButtons; ++b) {
    EXPECT_EQ(header.Button(b)->isVisible(), b < GetParam().buttonsShown) << "ImgBtn" << b;
    if (b < GetParam().buttonsShown) {
      // A shown button lies entirely inside the header.
      EXPECT_LE(header.Button(b)->geometry().right(), header.width() - 1);
    }
  }
  QToolButton* overflow = header.Overflow();
  EXPECT_EQ(overflow->isVisible(), GetParam().buttonsShown < kToolbarButtons);
  if (!overflow->isVisible()) return;
  // The overflow button sits against the header's right edge.
  EXPECT_EQ(overflow->geometry().right(), header.width() - 1);
  // The titles end before it.
  EXPECT_LT(header.Title1()->geometry().right(), overflow->x());

  // The items are read after aboutToShow has been emitted by hand, as they would be when the menu
  // opens on screen, but without opening it.
  emit overflow->menu()->aboutToShow();
  const QList<QAction*> items = overflow->menu()->actions();
  ASSERT_EQ(items.size(), kToolbarButtons - GetParam().buttonsShown);
  for (qsizetype k = 0; k < items.size(); ++k) {
    // Item k stands for the first hidden button plus k, so the items keep the buttons' order: at
    // 690 wide with 4 buttons shown, item 0 is ImgBtn4 and item 5 is ImgBtn9.
    const ImageButton* button = header.Button(GetParam().buttonsShown + static_cast<int>(k));
    EXPECT_EQ(items[k]->text(), button->toolTip());
  }
  // The last item is the help menu's button: it opens its menu.
  items.back()->trigger();
  EXPECT_TRUE(window.Menus().HelpMenu()->isVisible());
  window.Menus().HelpMenu()->hide();
}

// Menus open under their button, or under the overflow button that holds it,
// never at the pointer, which may be anywhere on the screen.
TEST_F(MainWindowTest, AButtonsMenuOpensUnderItOrUnderTheOverflowButton) {
  TfrmOrvane& window = Start();
  window.resize(690, 600);
  QCoreApplication::processEvents();
  const HeaderPanel& header = window.Header();
  const QPoint below(0, 1);
  // At 690 wide, button 2 is still shown while button 9 lives in the overflow menu, so one case of
  // each kind is checked; a menu opens one pixel below the bottom edge of its button.
  EXPECT_EQ(header.MenuPlace(2), header.Button(2)->geometry().bottomLeft() + below);
  EXPECT_EQ(header.MenuPlace(9), header.Overflow()->geometry().bottomLeft() + below);
}

// 937 is the design width; 894 still holds all ten buttons while 893 loses the last, so 894 is the
// narrowest width that keeps all ten; at 503, the narrowest window, none are shown.
INSTANTIATE_TEST_SUITE_P(Widths, ToolbarOverflowTest,
                         ::testing::Values(ToolbarWidthCase{937, 10}, ToolbarWidthCase{894, 10},
                                           ToolbarWidthCase{893, 9}, ToolbarWidthCase{690, 4},
                                           ToolbarWidthCase{503, 0}));

TEST_F(MainWindowTest, TheStatusTextEndsInAnEllipsisWhereItDoesNotFit) {
  TfrmOrvane& window = Start();
  window.resize(503, 600);
  QCoreApplication::processEvents();
  const ElidedLabel& notice = window.Notice();
  // U+2026 is the horizontal ellipsis, and the cut text, ellipsis included, fits within the
  // label's width.
  EXPECT_TRUE(notice.ShownText().endsWith(QChar(0x2026)));
  EXPECT_LE(notice.fontMetrics().horizontalAdvance(notice.ShownText()), notice.width());
  // While the text is cut, the full text stays available in the tooltip.
  EXPECT_EQ(notice.toolTip(), notice.text());
  window.resize(1170, 600);
  QCoreApplication::processEvents();
  // At 1170, the widest width allowed, the whole text is shown again.
  EXPECT_EQ(notice.ShownText(), notice.text());
}

TEST_F(MainWindowTest, BeforeAnyRaceNextShowsRaceZeroAndPreviousBeeps) {
  CopySampleDay();
  // Create builds the window without starting it, so once the card is loaded no race is shown yet:
  // from there, previous has nowhere to go and beeps, while next shows race 0 without a beep.
  TfrmOrvane& window = Create();
  ASSERT_TRUE(window.LoadRaceCard());
  ASSERT_EQ(window.CurrentRace(), -1);

  window.Execute(Command::PreviousRace);
  EXPECT_EQ(Desktop().beeps, 1);
  EXPECT_EQ(window.CurrentRace(), -1);

  window.Execute(Command::NextRace);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(Desktop().beeps, 1);
}

TEST_F(MainWindowTest, TheHeaderShowsTheBetPanelAndFrontRunnersOfEveryRace) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  BetPanelView& view = window.Header().BetPanel();
  for (int race = 0; race < window.RaceCount(); ++race) {
    window.ShowRace(race);
    // Race() gives the view of the race on screen, and every card and label is compared with it,
    // race by race.
    const RaceView& shown = *window.Race();
    EXPECT_EQ(window.Header().Nige()->text(), QString::fromStdString(ToUtf8(shown.FrontRunnerLabel)));
    for (size_t c = 0; c < BetPanel::kCards; ++c) {
      // isVisibleTo checks only the widgets' own visibility up to the window, whatever the state
      // of the window itself.
      EXPECT_EQ(view.Card(static_cast<int>(c))->isVisibleTo(&window), shown.Bets.Panel.CardVisible[c]) << race;
    }
    for (size_t l = 0; l < BetPanel::kLabels; ++l) {
      const QLabel* label = view.Label(static_cast<int>(l));
      EXPECT_EQ(label->isVisibleTo(&window), shown.Bets.Panel.LabelVisible[l]) << race << " " << l;
      EXPECT_EQ(label->text(), QString::fromStdString(ToUtf8(shown.Bets.Panel.LabelText[l]))) << race << " " << l;
    }
  }
}

TEST_F(MainWindowTest, PreviousAndNextStopWithABeepAtTheEndsOfTheDay) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // Beeps are counted across the whole test: 1 after previous at race 0, still 1 after a move that
  // succeeds, and 2 after next at the last race.
  const int last = window.RaceCount() - 1;

  window.Execute(Command::PreviousRace);
  EXPECT_EQ(window.CurrentRace(), 0);
  EXPECT_EQ(Desktop().beeps, 1);

  window.ShowRace(last - 1);
  window.Execute(Command::NextRace);
  EXPECT_EQ(window.CurrentRace(), last);
  EXPECT_EQ(Desktop().beeps, 1);
  window.Execute(Command::NextRace);
  EXPECT_EQ(window.CurrentRace(), last);
  EXPECT_EQ(Desktop().beeps, 2);
  window.Execute(Command::PreviousRace);
  EXPECT_EQ(window.CurrentRace(), last - 1);
}

TEST_F(MainWindowTest, TheKeysOfPreviousAndNextMoveThroughTheRaces) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // Activate makes the window the active one, so the key clicks reach its shortcuts.
  Activate();
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  // Ctrl+N twice from race 0 reaches race 2, and Ctrl+B once goes back to 1.
  EXPECT_EQ(window.CurrentRace(), 2);
  QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(window.CurrentRace(), 1);
}

TEST_F(MainWindowTest, TheRaceMenuListsTheRacesInOrderAndShowsTheChosenOne) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  const RaceCard card = SampleCard();
  const QList<QAction*> items = window.Menus().Races()->actions();
  ASSERT_EQ(items.size(), card.RaceCount());
  for (int r = 0; r < card.RaceCount(); ++r) {
    EXPECT_EQ(items[r]->text(), QString::fromStdString(ToUtf8(card.Summary(r).MenuCaption)));
  }
  // Triggering the eighth item, index 7, shows race 7 together with its title.
  items[7]->trigger();
  EXPECT_EQ(window.CurrentRace(), 7);
  EXPECT_EQ(window.Header().Title1()->text(), QString::fromStdString(ToUtf8(card.Summary(7).TitleText)));
}

TEST_F(MainWindowTest, SelectRaceWithAnEmptyRaceMenuBeeps) {
  TfrmOrvane& window = Start();
  window.Execute(Command::SelectRace);
  EXPECT_EQ(Desktop().beeps, 1);
  EXPECT_FALSE(window.Menus().Races()->isVisible());
}

TEST_F(MainWindowTest, SelectRacePopsTheRaceMenuUp) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  window.Execute(Command::SelectRace);
  EXPECT_TRUE(window.Menus().Races()->isVisible());
  EXPECT_EQ(Desktop().beeps, 0);
  // The popup is hidden again so it does not stay open after the test.
  window.Menus().Races()->hide();
}

struct FitCase {
  // Whether the last past column is shown, and the design's outer window width that goes with that
  // choice.
  bool show3Sou;
  int width;
};

class WindowFitTest : public MainWindowFixture, public ::testing::WithParamInterface<FitCase> {};

// The design's window sizes (937 or 1154 by 17 rows x 41 + 156 = 853) are the
// outer window, with 16 x 35 pixels of frame and caption: the client area
// holds the header band, the grid and the status bar with nothing left over.
TEST_P(WindowFitTest, ARaceOfSixteenRunnersFillsTheWindowWithNoBandBelowOrBeside) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  window.ApplyShow3Sou(GetParam().show3Sou);
  // A race of 16 runners is the one the design's window height was measured for.
  window.ShowRace(RaceWithRunners(16));
  QCoreApplication::processEvents();
  // Worked through: 1154 - 16 = 1138 or 937 - 16 = 921 wide, and 17 x 41 + 156 = 853, minus 35
  // gives 818 high.
  EXPECT_EQ(window.size(), QSize(GetParam().width - 16, 17 * 41 + 156 - 35));
  EXPECT_EQ(window.Grid().LastPastColumnShown(), GetParam().show3Sou);

  const RaceGridView& grid = window.Grid();
  EXPECT_EQ(grid.viewport()->height(), 16 * RaceGridView::kRowHeight);     // the last row ends at the bottom
  EXPECT_EQ(grid.viewport()->width(), grid.horizontalHeader()->length());  // the last column ends at the right
  EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  // The grid's bottom edge meets the status bar's top edge in window coordinates.
  EXPECT_EQ(grid.mapTo(&window, QPoint(0, grid.height())).y(), window.statusBar()->geometry().top());
}

INSTANTIATE_TEST_SUITE_P(Show3Sou, WindowFitTest, ::testing::Values(FitCase{true, 1154}, FitCase{false, 937}));

// A laptop screen: 1366 x 768 with a 40-pixel panel.
constexpr QRect kLaptopArea{0, 0, 1366, 728};
// Before the window system framed it, a window counts the frame and caption
// the sizes of the form were measured with.
constexpr QSize kDesignFrame{16, 35};

// Adds kDesignFrame to the window's size at its position, giving the outer rectangle that the
// design measured.
QRect OuterFrame(const TfrmOrvane& window) { return {window.pos(), window.size() + kDesignFrame}; }

TEST_F(MainWindowTest, OnASmallScreenTheFittedWindowStopsAtItsEdgeAndTheGridScrolls) {
  CopySampleDay();
  Desktop().availableArea = kLaptopArea;
  TfrmOrvane& window = Start();
  // Placed 20 pixels down, the fitted window at 853 pixels would reach far past the 728 pixels
  // available.
  window.move(200, 20);
  window.ShowRace(RaceWithRunners(16));  // 853 pixels high on a larger screen
  QCoreApplication::processEvents();

  // Shown, the window's frame is the window system's.
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(kLaptopArea.contains(frame)) << frame.bottom();
  // The frame is cut to the full available height and lies entirely within the area.
  EXPECT_EQ(frame.height(), kLaptopArea.height());
  const RaceGridView& grid = window.Grid();
  EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
  EXPECT_GT(grid.verticalScrollBar()->maximum(), 0);  // the last runners are a scroll away
  // The scroll bar has its room beside the columns.
  EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
  EXPECT_EQ(grid.viewport()->width(), grid.horizontalHeader()->length());
  EXPECT_TRUE(window.statusBar()->isVisible());
  // The status bar stays at the bottom of the window, below the scrolled grid.
  EXPECT_EQ(window.statusBar()->geometry().bottom(), window.height() - 1);
}

TEST_F(MainWindowTest, ASizeAndPlaceKeptOnALargerScreenComeBackOnThisOne) {
  QSettings settings = UserSettings();
  settings.setValue("frmMain/Left", "1500");
  settings.setValue("frmMain/Top", "900");
  settings.setValue("frmMain/Height", "1100");
  settings.setValue("frmMain/Width", "1000");
  settings.sync();
  Desktop().availableArea = kLaptopArea;
  TfrmOrvane& window = Start();
  // Worked through: width 1000 plus the 16-pixel frame is 1016, which fits; Left 1500 is moved
  // until the right edge meets 1366, giving 350; height 1100 plus 35 exceeds 728, so the outer
  // height becomes 728 and Top goes to 0.
  EXPECT_EQ(OuterFrame(window), QRect(1366 - 1016, 0, 1016, 728));
}

TEST_F(MainWindowTest, WithoutAutoResizeTheWindowKeepsItsSize) {
  CopySampleDay();
  QSettings settings = UserSettings();
  settings.setValue("frmMain/AutoResize", "0");
  settings.setValue("frmMain/Height", "640");
  settings.setValue("frmMain/Width", "800");
  settings.sync();
  TfrmOrvane& window = Start();
  window.ShowRace(RaceWithRunners(16));
  window.ApplyShow3Sou(true);
  // Neither the 16-runner race nor the extra column changes the 800 by 640 size, yet the column is
  // still shown.
  EXPECT_EQ(window.size(), QSize(800, 640));
  EXPECT_TRUE(window.Grid().LastPastColumnShown());
}

TEST_F(MainWindowTest, TheWidthStaysBetween503And1170) {
  TfrmOrvane& window = Start();
  // resize alone keeps the width within 503 and 1170, the same bounds used by the toolbar and
  // status text cases.
  window.resize(300, 500);
  EXPECT_EQ(window.width(), 503);
  window.resize(1500, 500);
  EXPECT_EQ(window.width(), 1170);
}

TEST_F(MainWindowTest, SettingsAreWrittenAtCloseAndReadBack) {
  CopySampleDay();
  {
    // The block only limits the reference's scope; Close below ends the window, and that is when
    // the settings are written.
    TfrmOrvane& window = Start();
    window.ApplyShow3Sou(true);
    window.SetAutoResize(false);
    window.resize(1000, 720);
    window.move(40, 30);
  }
  Close();
  QSettings settings = UserSettings();
  EXPECT_EQ(settings.value("frmMain/Show3Sou").toString(), "1");
  EXPECT_EQ(settings.value("frmMain/AutoResize").toString(), "0");
  EXPECT_EQ(settings.value("frmMain/UserOddsMode").toString(), "0");
  EXPECT_EQ(settings.value("frmMain/Width").toString(), "1000");
  EXPECT_EQ(settings.value("frmMain/Height").toString(), "720");
  // Height2, the unrolled height, equals Height for a window that was closed unrolled.
  EXPECT_EQ(settings.value("frmMain/Height2").toString(), "720");
  EXPECT_EQ(settings.value("frmMain/Left").toString(), "40");
  EXPECT_EQ(settings.value("frmMain/Top").toString(), "30");
  // Neither secondary window was used in this run, yet their places are still written as numbers.
  for (const char* section : {"frmDetail", "frmKaime"}) {
    for (const char* value : {"Left", "Top"}) {
      bool number = false;
      settings.value(QStringLiteral("%1/%2").arg(section, value)).toString().toInt(&number);
      EXPECT_TRUE(number) << section << "/" << value;
    }
  }

  TfrmOrvane& again = Start();
  EXPECT_TRUE(again.Show3Sou());
  EXPECT_FALSE(again.AutoResize());
  EXPECT_EQ(again.size(), QSize(1000, 720));
  EXPECT_EQ(again.pos(), QPoint(40, 30));
}

TEST_F(MainWindowTest, AWindowClosedRolledUpComesBackAtItsUnrolledHeight) {
  {
    TfrmOrvane& window = Start();
    window.resize(900, 650);
    window.ToggleRollUp();
    ASSERT_TRUE(window.RolledUp());
    EXPECT_LT(window.height(), 650);
    // Height2 keeps the unrolled 650 while the window itself is shorter.
    EXPECT_EQ(window.Height2(), 650);
  }
  Close();
  // Height is stored as the unrolled 650 rather than the rolled-up height, so the next start opens
  // unrolled at 650.
  EXPECT_EQ(UserSettings().value("frmMain/Height").toString(), "650");
  EXPECT_EQ(UserSettings().value("frmMain/Height2").toString(), "650");

  TfrmOrvane& again = Start();
  EXPECT_FALSE(again.RolledUp());
  EXPECT_EQ(again.height(), 650);
}

TEST_F(MainWindowTest, AStoredHeightBelow100IsARolledUpWindowsAndGivesWayToHeight2) {
  QSettings settings = UserSettings();
  // A stored Height of 30 is below 100, so it is read as a rolled-up window's height and Height2's
  // 640 is used instead.
  settings.setValue("frmMain/Height", "30");
  settings.setValue("frmMain/Height2", "640");
  settings.sync();
  EXPECT_EQ(Start().height(), 640);
}

// Where the window system draws no caption bar (offscreen, frameless), the
// header band stays, with the roll-up command in its context menu.
TEST_F(MainWindowTest, RolledUpTheWindowStaysOnScreenAndEveryWayBackRestoresIt) {
  const struct {
    const char* name;
    std::function<void(TfrmOrvane&)> unroll;
  } ways[] = {
      {"Ctrl+U", [](TfrmOrvane& window) { QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier); }},
      {"the header's context menu",
       [](TfrmOrvane& window) {
         // The roll-up action is found by its object name, and it is the one the header's context
         // menu offers.
         QAction* rollUp = window.findChild<QAction*>(QStringLiteral("RollUp"));
         ASSERT_TRUE(window.Header().isVisible());
         ASSERT_TRUE(window.Header().actions().contains(rollUp));
         rollUp->trigger();
       }},
      {"a second start", [](TfrmOrvane& window) { window.BringToFront(); }},
  };
  CopySampleDay();
  TfrmOrvane& window = Start();
  // With auto-resize off, the 600 height stays fixed, so each way of unrolling is checked against
  // it.
  window.SetAutoResize(false);
  window.resize(900, 600);
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Activate();
    // Each pass first rolls up with Ctrl+U and then unrolls by its own way.
    QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier);
    ASSERT_TRUE(window.RolledUp());
    EXPECT_TRUE(window.windowHandle()->isVisible());
    // The attribute stays unset, so the rolled-up band is not outside the window system's range
    // and remains on screen.
    EXPECT_FALSE(window.testAttribute(Qt::WA_OutsideWSRange));
    EXPECT_EQ(window.height(), HeaderPanel::kHeight);
    EXPECT_TRUE(window.Header().isVisible());
    // The grid may stay visible at zero height; only a visible grid that still has height counts
    // as a failure.
    EXPECT_FALSE(window.Grid().isVisible() && window.Grid().height() > 0);
    EXPECT_FALSE(window.statusBar()->isVisible());

    Activate();
    way.unroll(window);
    EXPECT_FALSE(window.RolledUp());
    EXPECT_TRUE(window.windowHandle()->isVisible());
    EXPECT_EQ(window.height(), 600);
    // processEvents lets the layout give the grid its height back before it is measured.
    QCoreApplication::processEvents();
    EXPECT_GT(window.Grid().height(), 0);
    EXPECT_TRUE(window.statusBar()->isVisible());
  }
}

TEST_F(MainWindowTest, RollingUpTwiceRestoresTheWindow) {
  TfrmOrvane& window = Start();
  window.resize(900, 600);
  // The same action rolls up and unrolls, so triggering it twice brings back the 600 height.
  auto* rollUp = window.findChild<QAction*>(QStringLiteral("RollUp"));
  ASSERT_NE(rollUp, nullptr);
  EXPECT_TRUE(window.Header().actions().contains(rollUp));  // offered in the header's context menu
  rollUp->trigger();
  EXPECT_TRUE(window.RolledUp());
  EXPECT_FALSE(window.statusBar()->isVisible());
  rollUp->trigger();
  EXPECT_FALSE(window.RolledUp());
  EXPECT_TRUE(window.centralWidget()->isVisible());
  EXPECT_EQ(window.height(), 600);
}

struct BadSettingCase {
  // Null means the keys are left unset; any other string is stored under every key.
  const char* stored;
};

class BadSettingTest : public MainWindowFixture, public ::testing::WithParamInterface<BadSettingCase> {};

TEST_P(BadSettingTest, MissingOrNonNumericValuesGiveTheDefaults) {
  QSettings settings = UserSettings();
  for (const char* name : {"Height", "Height2", "Width", "Show3Sou", "AutoResize", "UserOddsMode"}) {
    if (GetParam().stored) settings.setValue(QStringLiteral("frmMain/%1").arg(name), GetParam().stored);
  }
  settings.sync();
  TfrmOrvane& window = Start();
  // The defaults are 690 by 700, Height2 700, the extra column hidden, auto-resize on and manual
  // popularity off.
  EXPECT_EQ(window.size(), QSize(690, 700));
  EXPECT_EQ(window.Height2(), 700);
  EXPECT_FALSE(window.Show3Sou());
  EXPECT_TRUE(window.AutoResize());
  EXPECT_FALSE(window.UserOddsMode());
}

TEST_F(MainWindowTest, ARaceWithoutItsParameterFileSaysSoInTheStatusBar) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  int missing = 0, loaded = 0;
  for (int race = 0; race < window.RaceCount(); ++race) {
    window.ShowRace(race);
    const RaceView& view = *window.Race();
    // CourseParamFileName names the file a race needs, or nothing; a race without a name, loaded
    // or not, leaves the status bar empty.
    const std::optional<std::string> file = CourseParamFileName(view.Summary);
    SCOPED_TRACE(file.value_or("no file"));
    if (!view.ParamsLoaded && file) {
      ++missing;
      EXPECT_EQ(window.statusBar()->currentMessage(),
                QStringLiteral("パラメータファイルがありません: ") + QString::fromStdString(*file));
    } else {
      loaded += view.ParamsLoaded ? 1 : 0;
      EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
    }
  }
  // The sample day has races of both kinds, so both branches run.
  EXPECT_GT(missing, 0);
  EXPECT_GT(loaded, 0);
  EXPECT_TRUE(Desktop().messages.isEmpty());  // the race is still shown without a question
}

TEST(ApplicationIdentityTest, WindowCaptionsGetNoSuffix) {
  IdentifyApplication();
  EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Orvane"));
  // Qt appends a display name to every window's caption once one is set;
  // unset, the display name follows the application name.
  QCoreApplication::setApplicationName(QStringLiteral("probe"));
  const QString displayName = QGuiApplication::applicationDisplayName();
  // The display name read just before this call still followed the new name "probe", which shows
  // the first call set no display name; this second call puts the application name back.
  IdentifyApplication();
  EXPECT_EQ(displayName, QStringLiteral("probe"));
}

TEST_F(MainWindowTest, TheStoredManualPopularityModeIsInForceWhenShown) {
  CopySampleDay();
  QSettings settings = UserSettings();
  settings.setValue("frmMain/UserOddsMode", "1");
  settings.sync();
  // Create builds the window without showing it; the panel text only appears once show runs, so
  // the stored mode takes effect at show and not at construction.
  TfrmOrvane& window = Create();
  EXPECT_TRUE(window.UserOddsPanel().text().isEmpty());
  window.show();
  EXPECT_EQ(window.UserOddsPanel().text(), QStringLiteral("人気手入力モード"));
  EXPECT_TRUE(window.Race()->UserOddsMode);
}

// Null for keys never written, plus three strings that do not read fully as numbers: letters, an
// empty string, and digits followed by a letter.
INSTANTIATE_TEST_SUITE_P(Values, BadSettingTest,
                         ::testing::Values(BadSettingCase{nullptr}, BadSettingCase{"abc"}, BadSettingCase{""},
                                           BadSettingCase{"12x"}));

// Every stored value of the two windows' sections.
QMap<QString, QString> StoredWindowPlaces() {
  QSettings settings = UserSettings();
  QMap<QString, QString> places;
  // allKeys lists grouped keys as "group/key", so the prefix picks out both sections.
  for (const QString& key : settings.allKeys()) {
    if (key.startsWith(QStringLiteral("frmDetail/")) || key.startsWith(QStringLiteral("frmKaime/"))) {
      places[key] = settings.value(key).toString();
    }
  }
  return places;
}

void ReplaceSettings(const QMap<QString, QString>& values) {
  QSettings settings = UserSettings();
  // Every stored setting is cleared first, the frmMain keys included, so only the given values
  // remain.
  settings.clear();
  for (auto it = values.begin(); it != values.end(); ++it) settings.setValue(it.key(), it.value());
  settings.sync();
}

// The details and bet details windows are built when first asked for.
class LazyWindowsTest : public MainWindowFixture {
 protected:
  // The Built accessors return the window, or null, without building it, whereas DetailsWindow and
  // BetDetailsWindow build it on their first call.
  bool NeitherBuilt() { return !Window().BuiltDetailsWindow() && !Window().BuiltBetDetailsWindow(); }
};

TEST_F(LazyWindowsTest, AStartRaceChangesAndARunOverEveryRaceBuildNeither) {
  CopySampleDay();
  Start();
  EXPECT_TRUE(NeitherBuilt());
  Window().Execute(Command::NextRace);
  Window().ShowRace(5);
  // The fake desktop answers the save dialog with fileToSave; writing the index file goes over
  // every race yet leaves race 5 on screen.
  Desktop().fileToSave = HomeFile("day.idx");
  Window().Execute(Command::IndexFile);
  EXPECT_TRUE(QFile::exists(HomeFile("day.idx")));
  EXPECT_EQ(Window().CurrentRace(), 5);
  EXPECT_TRUE(NeitherBuilt());
  Close();
}

TEST_F(LazyWindowsTest, TheFirstUseBuildsEachAtItsStoredPlace) {
  ReplaceSettings({{QStringLiteral("frmDetail/Left"), QStringLiteral("123")},
                   {QStringLiteral("frmDetail/Top"), QStringLiteral("45")},
                   {QStringLiteral("frmDetail/Width"), QStringLiteral("700")},
                   {QStringLiteral("frmDetail/Height"), QStringLiteral("500")},
                   {QStringLiteral("frmKaime/Left"), QStringLiteral("200")},
                   {QStringLiteral("frmKaime/Top"), QStringLiteral("60")}});
  CopySampleDay();
  Start();

  // Opening the bet details builds only that window, at the stored 200,60.
  Window().Execute(Command::BetDetails);
  ASSERT_NE(Window().BuiltBetDetailsWindow(), nullptr);
  EXPECT_EQ(Window().BuiltDetailsWindow(), nullptr);
  EXPECT_TRUE(Window().BetDetailsWindow().isVisible());
  EXPECT_EQ(Window().BetDetailsWindow().pos(), QPoint(200, 60));

  RaceGridView& grid = Window().Grid();
  // HorseNameLink gives the point of the first row's horse-name link, and a null point means the
  // row has none.
  const QPoint onName = HorseNameLink(grid, 0);
  ASSERT_FALSE(onName.isNull());
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, onName);
  ASSERT_NE(Window().BuiltDetailsWindow(), nullptr);
  EXPECT_TRUE(Window().DetailsWindow().isVisible());
  // Clicking the name builds the details window with its picker on that horse, the horse number
  // minus 1.
  EXPECT_EQ(Window().DetailsWindow().PickerIndex(), grid.Model().HorseNumberAt(0) - 1);
  EXPECT_EQ(Window().DetailsWindow().pos(), QPoint(123, 45));
  EXPECT_EQ(Window().DetailsWindow().size(), QSize(700, 500));
}

// Closed without them, the settings hold what closing with the windows built
// (never shown) would have written: the stored places as they come back on
// this screen, and the centred ones where none or no number was stored.
TEST_F(LazyWindowsTest, AClosedRunThatNeverBuiltThemSavesWhatTheBuiltWindowsWould) {
  // Two cases: nothing stored at all, and values partly off this screen, partly missing (the
  // details' Height) or not a number (the bet details' Left).
  const std::vector<QMap<QString, QString>> stored{
      {},
      {{QStringLiteral("frmDetail/Left"), QStringLiteral("2500")},
       {QStringLiteral("frmDetail/Top"), QStringLiteral("1900")},
       {QStringLiteral("frmDetail/Width"), QStringLiteral("700")},
       {QStringLiteral("frmKaime/Left"), QStringLiteral("abc")},
       {QStringLiteral("frmKaime/Top"), QStringLiteral("77")}},
  };
  // On this 1366 by 728 area, the stored 2500,1900 lies off screen, so what gets written is where
  // that place comes back on this screen.
  Desktop().availableArea = QRect(0, 0, 1366, 728);
  for (const QMap<QString, QString>& values : stored) {
    ReplaceSettings(values);
    Start();
    // Calling the accessors builds both windows without showing them, and the close then writes
    // their places.
    Window().DetailsWindow();
    Window().BetDetailsWindow();
    Close();
    const QMap<QString, QString> built = StoredWindowPlaces();

    ReplaceSettings(values);
    Start();
    // This second run never builds them, yet it has to write the same six values.
    Close();
    EXPECT_EQ(StoredWindowPlaces(), built) << values.size() << " values stored";
    EXPECT_EQ(built.size(), 6) << "Left, Top, Width and Height of the details, Left and Top of the bet details";
  }
}

}  // namespace
}  // namespace orvane::ui::test
