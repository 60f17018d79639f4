// The command surface: toolbar, menus, keys, developer mode, and the commands
// that open dialogs, ask questions or open pages.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "core/data/cp932.hpp"
#include "ui/app/command_menus.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/app/help_file.hpp"
#include "ui/app/web_addresses.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/service/sign_in_dialog.hpp"
#include "ui/support/bet_details_text.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

const QString kNotAvailable = QStringLiteral("この機能は準備中です。");

// Separators and any other unnamed item show as "-", so the expected lists spell out where
// separators fall. Hidden items are left out entirely.
QStringList VisibleItemNames(const QMenu* menu) {
  QStringList names;
  for (const QAction* item : menu->actions()) {
    if (!item->isVisible()) continue;
    names << (item->objectName().isEmpty() ? QStringLiteral("-") : item->objectName());
  }
  return names;
}

// Every item name in the menus of the (hidden) main menu bar.
QStringList MainMenuItemNames(const QMenuBar* bar) {
  QStringList names;
  for (const QAction* menu : bar->actions()) {
    for (const QAction* item : menu->menu()->actions()) {
      if (!item->isSeparator()) names << item->objectName();
    }
  }
  return names;
}

using CommandsTest = MainWindowFixture;

TEST_F(CommandsTest, ToolbarButtonsCarryTheirHintsAndRunTheirCommands) {
  // A day of data is copied in before Start, so a race is loaded and the race buttons have
  // something to step through.
  CopySampleDay();
  TfrmOrvane& window = Start();
  for (const CommandEntry& entry : CommandTable()) {
    // Entries with a negative button index have no toolbar button.
    if (entry.button < 0) continue;
    ImageButton* button = window.Header().Button(entry.button);
    EXPECT_EQ(button->objectName(), QStringLiteral("ImgBtn%1").arg(entry.button));
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(entry.hint));
    EXPECT_EQ(button->toolTipDuration(), 8000);
    EXPECT_EQ(button->size(), QSize(39, 39));
    // Buttons sit edge to edge, 39 pixels apart, starting at x 504, so button 4 is at x 660.
    EXPECT_EQ(button->pos(), QPoint(504 + 39 * entry.button, 8));
    EXPECT_TRUE(button->Supported());
  }
  EXPECT_EQ(window.Header().Button(1)->toolTip(), QStringLiteral("既存のRVXデータを読み込む （Ctrl+O)"));
  // Button 4 steps from race 0 to race 1, and button 3 steps back.
  QTest::mouseClick(window.Header().Button(4), Qt::LeftButton);
  EXPECT_EQ(window.CurrentRace(), 1);
  QTest::mouseClick(window.Header().Button(3), Qt::LeftButton);
  EXPECT_EQ(window.CurrentRace(), 0);
}

TEST_F(CommandsTest, TheMainMenuIsHiddenAndHoldsEveryKeyedCommand) {
  TfrmOrvane& window = Start();
  EXPECT_FALSE(window.Menus().MainMenu()->isVisible());
  for (const CommandEntry& entry : CommandTable()) {
    // Key_unknown marks a command with no key; only keyed commands need a main menu item here.
    if (entry.key == QKeyCombination(Qt::Key_unknown)) continue;
    const QAction* item = window.Menus().MainItem(entry.command);
    ASSERT_NE(item, nullptr) << entry.caption;
    EXPECT_EQ(item->objectName(), QString::fromLatin1(entry.mainItem));
    EXPECT_EQ(item->shortcut(), QKeySequence(entry.key)) << entry.caption;
    EXPECT_EQ(item->text(), QString::fromUtf8(entry.caption));
  }
  // These two keys are pinned outright rather than taken from the table.
  EXPECT_EQ(window.Menus().MainItem(Command::Options)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  EXPECT_EQ(window.Menus().MainItem(Command::Help)->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(CommandsTest, ADisabledItemsKeyDoesNothing) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // The window is activated before the key presses so the shortcut can fire.
  Activate();
  // Ctrl+N is the next-race key. With its main item disabled, the key leaves race 0 in place;
  // after re-enabling, the same key moves to race 1.
  window.Menus().MainItem(Command::NextRace)->setEnabled(false);
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(window.CurrentRace(), 0);
  window.Menus().MainItem(Command::NextRace)->setEnabled(true);
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(window.CurrentRace(), 1);
}

TEST_F(CommandsTest, ThePopupMenusHoldTheirItemsInOrder) {
  TfrmOrvane& window = Start();
  EXPECT_EQ(VisibleItemNames(window.Menus().Output()),
            (QStringList{"popPrint", "popRaceSheet", "-", "popQV", "popGaibuShisu"}));
  EXPECT_EQ(VisibleItemNames(window.Menus().Tools()), (QStringList{"popOption", "-", "popKaime"}));
  const QList<QAction*> help = window.Menus().HelpMenu()->actions();
  // Only indexes 0, 2 and 4 are checked. Index 2 carries the submenu of the two web pages.
  ASSERT_EQ(help.size(), 5);
  EXPECT_EQ(help[0]->objectName(), QStringLiteral("popHelp"));
  EXPECT_EQ(help[2]->text(), QStringLiteral("ホームページ(&H)..."));
  EXPECT_EQ(VisibleItemNames(help[2]->menu()), (QStringList{"popURL1", "popURL2"}));
  EXPECT_EQ(help[4]->objectName(), QStringLiteral("popVersion"));
  EXPECT_EQ(help[4]->text(), QStringLiteral("バージョン情報(&A)..."));
}

struct DeveloperCase {
  const char* ini;
  bool developer;
};

class DeveloperModeTest : public MainWindowFixture, public ::testing::WithParamInterface<DeveloperCase> {};

TEST_P(DeveloperModeTest, ShowsTheDeveloperItemsOfTheOutputMenuOnly) {
  // A null ini writes no file at all, which is the case of having no settings.
  if (GetParam().ini) WriteIni(QString::fromUtf8(GetParam().ini));
  TfrmOrvane& window = Start();
  EXPECT_EQ(window.DeveloperMode(), GetParam().developer);
  QStringList expected{"popPrint", "popRaceSheet", "-", "popQV", "popGaibuShisu"};
  // The developer items are appended after the normal five in the output popup.
  if (GetParam().developer)
    expected << "popBar1"
             << "popZentora"
             << "popHtml";
  EXPECT_EQ(VisibleItemNames(window.Menus().Output()), expected);
  const QStringList mainItems = MainMenuItemNames(window.Menus().MainMenu());
  // Neither developer item may appear in the main menu, hidden or not, in any mode.
  EXPECT_FALSE(mainItems.contains(QStringLiteral("ZentoraK1")));
  EXPECT_FALSE(mainItems.contains(QStringLiteral("mnuHtml")));
}

TEST_P(DeveloperModeTest, TheNewsletterKeyWorksInAnyModeTheBulkBetKeyOnlyForDevelopers) {
  if (GetParam().ini) WriteIni(QString::fromUtf8(GetParam().ini));
  CopySampleDay();
  Start();
  Activate();
  QTest::keyClick(&Window(), Qt::Key_K, Qt::ControlModifier);
  // Ctrl+K yields a save request only in developer mode, while Ctrl+H asks for a folder in every
  // mode.
  EXPECT_EQ(Desktop().saveRequests.size(), GetParam().developer ? 1u : 0u);
  QTest::keyClick(&Window(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Desktop().folderPrompts.size(), 1);
}

// Only 1 and 2 turn the mode on; 0, a non-number and a missing file leave it off.
INSTANTIATE_TEST_SUITE_P(Ini, DeveloperModeTest,
                         ::testing::Values(DeveloperCase{nullptr, false},
                                           DeveloperCase{"[Option]\nDeveloperMode=0\n", false},
                                           DeveloperCase{"[Option]\nDeveloperMode=x\n", false},
                                           DeveloperCase{"[Option]\nDeveloperMode=1\n", true},
                                           DeveloperCase{"[Option]\nDeveloperMode=2\n", true}));

TEST_F(CommandsTest, TheOpenDialogAsksForRvxDataInTheStoredFolder) {
  Start();
  // First the stored folder exists and is handed to the dialog. Then it names a missing folder,
  // and the dialog gets no folder at all.
  SettingsSection(QStringLiteral("Data")).WriteText(QStringLiteral("Dir"), HomeFile(""));
  Window().Execute(Command::OpenData);
  SettingsSection(QStringLiteral("Data")).WriteText(QStringLiteral("Dir"), HomeFile("missing"));
  Window().Execute(Command::OpenData);

  ASSERT_EQ(Desktop().openRequests.size(), 2u);
  const OpenFileRequest& request = Desktop().openRequests[0];
  EXPECT_EQ(request.title, QStringLiteral("「出馬表+競走馬」または「予想オッズ」(RVX)データの選択"));
  EXPECT_EQ(request.filters, QStringLiteral("「出馬表+競走馬」(RVX)データ (*hb*.lzh *hz*.lzh *od*.lzh);;"
                                            "「予想オッズ」(RVX)データ (j*.lzh kd3_jb*.lzh)"));
  EXPECT_EQ(request.folder, HomeFile(""));
  EXPECT_TRUE(Desktop().openRequests[1].folder.isEmpty());
  EXPECT_EQ(Window().CurrentRace(), -1);  // both cancelled
}

TEST_F(CommandsTest, DownloadAsksTheCautionQuestionFirst) {
  Start();
  // With the answer No, the command stops after the question: no message is shown and no sign-in
  // window is created.
  Desktop().answerYes = false;
  Window().Execute(Command::Download);
  ASSERT_EQ(Desktop().questions.size(), 1);
  EXPECT_EQ(Desktop().questions[0],
            QStringLiteral("【ご注意】\n\n自動ダウンロード機能は定額パック(Aコース、Bコース、Cコース)に\n"
                           "対応しておりませんので、定額パックをご契約の方は、ブラウザを\n"
                           "利用してダウンロードしてください。\n\n自動ダウンロードを継続しますか？"));
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_TRUE(Window().findChildren<TfrmNinsyo*>().isEmpty());
  Desktop().answerYes = true;
  Window().Execute(Command::Download);
  EXPECT_TRUE(Desktop().messages.isEmpty());
  // Then the sign-in, modal; it frees itself when it closes.
  auto* signIn = Window().findChild<TfrmNinsyo*>();
  ASSERT_TRUE(signIn);
  EXPECT_TRUE(signIn->isVisible());
  EXPECT_TRUE(signIn->isModal());
  // The QPointer turns null once the dialog object is destroyed. qWaitFor keeps the event loop
  // running while it polls, so a deletion that waits for the loop can happen.
  const QPointer<TfrmNinsyo> watched(signIn);
  signIn->reject();
  EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }));
}

TEST_F(CommandsTest, HelpAndTheWebPagesOpenTheirAddresses) {
  Start();
  Window().Execute(Command::Help);
  Window().Execute(Command::ProductPage);
  Window().Execute(Command::ServicePage);
  // Three commands open three addresses in call order: the local help page under the home folder,
  // then the two fixed web pages.
  ASSERT_EQ(Desktop().openedUrls.size(), 3u);
  EXPECT_EQ(Desktop().openedUrls[0], QUrl::fromLocalFile(HomeFile("Orvane.html")));
  EXPECT_EQ(Desktop().openedUrls[1], QUrl(QString::fromLatin1(kProductPageUrl)));
  EXPECT_EQ(Desktop().openedUrls[2], QUrl(QString::fromLatin1(kDataServicePageUrl)));
}

TEST_F(CommandsTest, F1WritesTheHelpPageOutAndOpensItInTheBrowser) {
  TfrmOrvane& window = Start();
  Activate();
  // F1 is the Help key; the page is written into the home folder before it is opened.
  QTest::keyClick(&window, Qt::Key_F1);
  ASSERT_EQ(Desktop().openedUrls.size(), 1u);
  const QString page = Desktop().openedUrls[0].toLocalFile();
  EXPECT_EQ(page, HomeFile("Orvane.html"));
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_TRUE(html.contains(QStringLiteral("lang=\"ja\"")));
  // The windows, the commands, the files and the parameter files.
  for (const char* part : {"id=\"main\"", "id=\"horse\"", "id=\"commands\"", "id=\"files\"", "id=\"params\"",
                           "rvx_uma.kd2", "UserOdds", "04S1600.dat", "Ctrl</kbd>+<kbd>U"}) {
    EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part;
  }
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(CommandsTest, AHelpPageThatCannotBeWrittenOutIsReportedAndNothingOpens) {
  ASSERT_TRUE(QDir(HomeFile("")).mkdir(QStringLiteral("Orvane.html")));  // a folder where the page should go
  // Writing the page fails, so an error message is the only effect.
  Start().Execute(Command::Help);
  EXPECT_TRUE(Desktop().openedUrls.empty());
  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_TRUE(Desktop().messages[0].startsWith(QStringLiteral("ヘルプファイルを書き出せませんでした: ")));
}

TEST(HelpFileTest, AMissingPageIsReported) {
  QTemporaryDir folder;
  // A resource path that does not exist. The result is an error value rather than a path, and
  // nothing is written into the folder.
  const auto written = WriteOutHelpFile(PathFromQString(folder.path()), QStringLiteral(":/help/none.html"));
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error(), QStringLiteral("ヘルプファイルが見つかりません: :/help/none.html"));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(CommandsTest, TheProductMarkOnTheHeaderLinksToTheHomePage) {
  TfrmOrvane& window = Start();
  auto* link = window.Header().findChild<QLabel*>(QStringLiteral("HomePageLink"));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->toolTip(), QStringLiteral("Orvaneのホームページを表示"));
  EXPECT_EQ(link->toolTipDuration(), 8000);
  // A plain left click on the label opens the product page.
  QTest::mouseClick(link, Qt::LeftButton);
  ASSERT_EQ(Desktop().openedUrls.size(), 1u);
  EXPECT_EQ(Desktop().openedUrls[0], QUrl(QString::fromLatin1(kProductPageUrl)));
}

TEST_F(CommandsTest, TheBetDetailsCommandDoesNothingBeforeARaceIsShown) {
  Start();
  // No day was copied, so no race is on screen, and the command is ignored without a message.
  Window().Execute(Command::BetDetails);
  EXPECT_FALSE(Window().BetDetailsWindow().isVisible());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(CommandsTest, TheBetDetailsWindowFollowsTheRaceOnScreenWhileItShows) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  TfrmKaime& details = window.BetDetailsWindow();
  window.Execute(Command::BetDetails);
  ASSERT_TRUE(details.isVisible());
  // The window opens with the current race's text, and its status panel shows the race's bet
  // title.
  EXPECT_EQ(details.Memo()->toPlainText(), BetDetailsText(*window.Race()));
  EXPECT_EQ(details.StatusPanel()->text(), QString::fromStdString(ToUtf8(window.Race()->Summary.BetTitle)));

  // While the window shows, switching races rewrites the memo.
  window.ShowRace(11);
  EXPECT_EQ(details.Memo()->toPlainText(), BetDetailsText(*window.Race()));

  // Closing the window stops the updates; running the command again refreshes it to the race then
  // on screen.
  details.mnuCloseClick();
  window.ShowRace(12);
  EXPECT_NE(details.Memo()->toPlainText(), BetDetailsText(*window.Race()));  // hidden: not rewritten
  window.Execute(Command::BetDetails);
  EXPECT_EQ(details.Memo()->toPlainText(), BetDetailsText(*window.Race()));
}

TEST_F(CommandsTest, TheManualPopularityModeShowsInTheStatusBar) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  // The command toggles. The first run turns the mode on for the window, its status panel, toolbar
  // button 6 and the race itself. The second run turns it off and empties the panel.
  window.Execute(Command::UserOdds);
  EXPECT_TRUE(window.UserOddsMode());
  EXPECT_EQ(window.UserOddsPanel().text(), QStringLiteral("人気手入力モード"));
  EXPECT_EQ(window.Header().Button(6)->Shown(), ImageButton::Picture::Pressed);
  EXPECT_TRUE(window.Race()->UserOddsMode);
  window.Execute(Command::UserOdds);
  EXPECT_FALSE(window.UserOddsMode());
  EXPECT_TRUE(window.UserOddsPanel().text().isEmpty());
}

}  // namespace
}  // namespace orvane::ui::test
