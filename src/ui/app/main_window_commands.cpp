// TfrmOrvane: the commands of the toolbar, the menus and the keys.
#include <QDir>
#include <QMenu>
#include <QUrl>

#include "ui/app/about_window.hpp"
#include "ui/app/command_menus.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/app/help_file.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/option_dialog.hpp"
#include "ui/app/web_addresses.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/service/sign_in_dialog.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui {
namespace {

// ConfirmDownload asks this before any download; answering anything but yes returns at once and
// leaves the window as it was.
const QString kDownloadCaution = QStringLiteral(
    "【ご注意】\n"
    "\n"
    "自動ダウンロード機能は定額パック(Aコース、Bコース、Cコース)に\n"
    "対応しておりませんので、定額パックをご契約の方は、ブラウザを\n"
    "利用してダウンロードしてください。\n"
    "\n"
    "自動ダウンロードを継続しますか？");

const QString kNotAvailable = QStringLiteral("この機能は準備中です。");

// Builds the open dialog's request with two filters, one for each kind of data archive. The stored
// Data/Dir folder is used only when it is non-empty and still exists; otherwise the request keeps
// its default folder.
OpenFileRequest OpenDataRequest() {
  OpenFileRequest request;
  request.title = QStringLiteral("「出馬表+競走馬」または「予想オッズ」(RVX)データの選択");
  request.filters = QStringLiteral(
      "「出馬表+競走馬」(RVX)データ (*hb*.lzh *hz*.lzh *od*.lzh);;"
      "「予想オッズ」(RVX)データ (j*.lzh kd3_jb*.lzh)");
  const QString folder = SettingsSection(QStringLiteral("Data")).ReadText(QStringLiteral("Dir"));
  if (!folder.isEmpty() && QDir(folder).exists()) request.folder = folder;
  return request;
}

}  // namespace

// Routes each command to its handler. The three menu commands pop their menu up under the toolbar
// button that EntryOf gives for that command. ProductPage and ServicePage open their fixed
// addresses through the desktop. A command with no case here does nothing.
void TfrmOrvane::Execute(Command command) {
  switch (command) {
    case Command::Download:
      ConfirmDownload();
      break;
    case Command::OpenData:
      OpenData();
      break;
    case Command::SelectRace:
      SelectRace();
      break;
    case Command::PreviousRace:
      PreviousRace();
      break;
    case Command::NextRace:
      NextRace();
      break;
    case Command::UserOdds:
      ToggleUserOddsMode();
      break;
    case Command::OutputMenu:
      PopUp(menus_->Output(), EntryOf(command).button);
      break;
    case Command::ToolsMenu:
      PopUp(menus_->Tools(), EntryOf(command).button);
      break;
    case Command::HelpMenu:
      PopUp(menus_->HelpMenu(), EntryOf(command).button);
      break;
    case Command::BulkBetFile:
      popZentoraClick();
      break;
    case Command::BetFile:
      popQVClick();
      break;
    case Command::IndexFile:
      popGaibuShisuClick();
      break;
    case Command::NewsletterHtml:
      popHtmlClick();
      break;
    case Command::Print:
      PrintRace();
      break;
    case Command::RaceSheet:
      SaveDaySheet();
      break;
    case Command::Map:
      ShowMap();
      break;
    case Command::BetDetails:
      ShowBetDetails();
      break;
    case Command::Options:
      ShowOptions();
      break;
    case Command::Help:
      OpenHelp();
      break;
    case Command::ProductPage:
      TheDesktop().OpenUrl(QUrl(QString::fromLatin1(kProductPageUrl)));
      break;
    case Command::ServicePage:
      TheDesktop().OpenUrl(QUrl(QString::fromLatin1(kDataServicePageUrl)));
      break;
    case Command::About:
      ShowAbout();
      break;
  }
}

// Under the button, wherever the command came from (a key, the button, the
// overflow menu), so the menu opens inside the window.
void TfrmOrvane::PopUp(QMenu* menu, int button) {
  // MenuPlace gives a point in the header's own coordinates, so the header maps it to the screen.
  // With the header hidden there is no button to anchor to, and the menu opens at the window's
  // top-left corner.
  const QPoint place = header_->isVisible() ? header_->mapToGlobal(header_->MenuPlace(button)) : mapToGlobal(QPoint());
  menu->popup(place);
}

void TfrmOrvane::SelectRace() {
  // An empty race menu, when no card or no races are loaded, beeps instead of popping up an empty
  // menu.
  if (menus_->Races()->actions().isEmpty()) {
    TheDesktop().Beep();
    return;
  }
  PopUp(menus_->Races(), EntryOf(Command::SelectRace).button);
}

void TfrmOrvane::PreviousRace() {
  // CurrentRace is -1 when there are no races, so this one test covers both the first race and a
  // window without data.
  if (CurrentRace() <= 0) {
    TheDesktop().Beep();
    return;
  }
  ShowRace(CurrentRace() - 1);
}

void TfrmOrvane::NextRace() {
  // With no races, -1 + 1 = 0 is not below 0, so it beeps; on the last of 12 races, index 11, the
  // test is 12 < 12 and it beeps too.
  if (CurrentRace() + 1 < RaceCount()) {
    ShowRace(CurrentRace() + 1);
  } else {
    TheDesktop().Beep();
  }
}

void TfrmOrvane::OpenData() {
  // An empty path means the dialog was cancelled, and nothing is imported.
  const QString path = TheDesktop().OpenFileName(this, OpenDataRequest());
  if (!path.isEmpty()) ImportArchive(path);
}

void TfrmOrvane::ConfirmDownload() {
  if (!TheDesktop().ConfirmYesAbort(this, kDownloadCaution)) return;
  // The sign-in dialog gets the data folder, the proxy held in memory and a callback. Each archive
  // it downloads then goes through the same ImportArchive as an opened or dropped file.
  OpenSignInDialog(this, {Folder(), proxy_, [this](const QString& archive) { ImportArchive(archive); }});
}

void TfrmOrvane::NotAvailableYet() { TheDesktop().Inform(this, kNotAvailable); }

void TfrmOrvane::OpenHelp() {
  // The help file is written out under the data folder's root on each call, then opened as a local
  // file URL; a failure shows its error text as a warning.
  const std::expected<QString, QString> help = WriteOutHelpFile(Folder().Root());
  if (help) {
    TheDesktop().OpenUrl(QUrl::fromLocalFile(*help));
  } else {
    TheDesktop().Warn(this, help.error());
  }
}

void TfrmOrvane::ShowBetDetails() {
  // Nothing to list before the first race.
  const std::optional<RaceView>& race = session_.Race();
  if (!race) return;
  // Filled before it shows; from then on every race display rewrites it.
  TfrmKaime& bets = BetDetailsWindow();
  if (!bets.Shown()) bets.SetText(race->Summary.BetTitle, race->BetDetails);
  bets.show();
  bets.raise();
}

void TfrmOrvane::ShowAbout() {
  auto* about = new TfrmAbout(this);
  about->StartFadeIn();
  about->exec();
}

void TfrmOrvane::ShowOptions() {
  // The dialog starts from the current values, and ApplyOptions runs only from the dialog's
  // accept, that is, on OK.
  TfrmOption dialog(this, Options(), [this](const OptionValues& chosen) { ApplyOptions(chosen); });
  dialog.exec();
}

// Braced in the field order of OptionValues: show3Sou, autoResize, then proxy.
OptionValues TfrmOrvane::Options() const { return {show3Sou_, autoResize_, proxy_}; }

void TfrmOrvane::ApplyOptions(const OptionValues& chosen) {
  // The proxy is only kept in proxy_; the next sign-in dialog takes it from there.
  proxy_ = chosen.proxy;
  ApplyShow3Sou(chosen.show3Sou);
  SetAutoResize(chosen.autoResize);
}

}  // namespace orvane::ui
