// TfrmOrvane: loading the race card, showing a race and sorting its grid.
#include <QLabel>
#include <QStatusBar>

#include "ui/app/command_menus.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/app/main_window.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/text.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/details/details_window.hpp"
#include "ui/map/map_window.hpp"
#include "ui/sheet/rank_hint.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui {
namespace {

const QString kNoRaces = QStringLiteral("レースがありません");

}  // namespace

// A loaded day without races leaves the race of the day before in the
// session; the window has no race then.
int TfrmOrvane::CurrentRace() const { return RaceCount() > 0 ? session_.CurrentRace() : -1; }

const std::optional<RaceView>& TfrmOrvane::Race() const {
  static const std::optional<RaceView> kNone;
  return RaceCount() > 0 ? session_.Race() : kNone;
}

bool TfrmOrvane::LoadRaceCard() {
  const LoadResult result = session_.LoadCard();
  if (!result.error.empty()) TheDesktop().Warn(this, QString::fromStdString(result.error));
  if (result.loaded) RefreshRaceMenu();
  return result.loaded;
}

void TfrmOrvane::RefreshRaceMenu() {
  QStringList captions;
  for (const std::string& caption : session_.Card().MenuCaptions()) captions << QStringFromCp932(caption);
  menus_->SetRaces(captions);
}

void TfrmOrvane::ShowFirstRace() {
  if (RaceCount() > 0) {
    ShowRace(0);
    return;
  }
  ClearRaceScreen();
  Say(kNoRaces);
}

// Back to the window of a start without data: no titles, bets or grid, and
// no other window showing a race that is gone.
void TfrmOrvane::ClearRaceScreen() {
  header_->Title1()->clear();
  header_->Title2()->clear();
  header_->Nige()->clear();
  header_->BetPanel().Show(BetPanel{});
  header_->BetPanel().ShowHint({});
  grid_->hide();
  grid_->Model().SetRows({});
  emptyText_->show();
  if (DetailsWindowShown()) DetailsWindow().hide();
  if (BetWindowShown()) BetDetailsWindow().hide();
  if (graph_) graph_->close();
}

void TfrmOrvane::Say(const QString& text) { statusBar()->showMessage(text); }

void TfrmOrvane::Refuse(const QString& reason) {
  TheDesktop().Beep();
  Say(reason);
}

void TfrmOrvane::ShowRace(int race) {
  if (auto shown = session_.ShowRace(race); !shown) {
    // The race on screen stays as it was.
    TheDesktop().Warn(this, QString::fromStdString(shown.error()));
    return;
  }
  const RaceView& view = *session_.Race();
  header_->Title1()->setText(QStringFromCp932(view.Summary.TitleText));
  header_->Title2()->setText(QStringFromCp932(view.Summary.DescriptionText));
  RenderRace();
  emptyText_->hide();
  grid_->show();
  FitWindowToRows();
  if (graph_) graph_->Redraw();
  // The details window follows the race with its first runner, staying where it is in the window order.
  if (DetailsWindowShown()) DetailsWindow().OpenHorseDetails(1, false);
  // Without its parameter file the race has no points, types, marks or bets: say why.
  if (view.MissingParamsFile.empty()) {
    statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(QStringLiteral("パラメータファイルがありません: ") +
                             QStringFromCp932(view.MissingParamsFile));
  }
  if (!view.ParamsMessage.empty()) TheDesktop().Warn(this, QString::fromStdString(view.ParamsMessage));
}

// The grid, the front-runner label, the bet panel and the bet details text
// from the race on screen, its rows in the session's order.
void TfrmOrvane::RenderRace() {
  const RaceView& view = *session_.Race();
  grid_->setUpdatesEnabled(false);
  header_->Nige()->setText(QStringFromCp932(view.FrontRunnerLabel));
  header_->BetPanel().Show(view.Bets.Panel);
  header_->BetPanel().ShowHint(AwaitsRanks(view) ? EnterRanksHint() : QString());
  grid_->Model().SetRows(view.Rows);
  grid_->Model().ArrangeRows(session_.RowOrder());
  ShowSortMark();
  grid_->setUpdatesEnabled(true);
  RefreshBetDetails();
}

// The mark stays on the current sort's column, whatever column was clicked.
void TfrmOrvane::ShowSortMark() {
  const SortRule& rule = SortRuleOf(session_.Sort());
  grid_->SetSortMark(rule.gridColumn, rule.descending);
}

void TfrmOrvane::OnHeaderClicked(int column) {
  const bool sorted = session_.ClickHeader(column);
  ShowSortMark();
  if (sorted) grid_->Model().ArrangeRows(session_.RowOrder());
}

void TfrmOrvane::ToggleUserOddsMode() {
  SetUserOddsMode(!session_.UserOddsMode());
  if (session_.Race()) RenderRace();
}

// The 人気 editor chose a rank. Once every cell holds one, the session saves
// the ranks for the race day and the marks and bets follow them.
void TfrmOrvane::Grid1ComboChange(int horseNumber, int rank) {
  if (!session_.Race() || !session_.UserOddsMode()) return;
  if (auto saved = session_.EnterRank(horseNumber, rank); !saved) {
    TheDesktop().Warn(this, QString::fromStdString(saved.error()));
  }
  RenderRace();
}

// The bet details text follows the race on screen only while its window shows.
void TfrmOrvane::RefreshBetDetails() {
  const std::optional<RaceView>& race = session_.Race();
  if (race && BetWindowShown()) BetDetailsWindow().SetText(race->Summary.BetTitle, race->BetDetails);
}

}  // namespace orvane::ui
