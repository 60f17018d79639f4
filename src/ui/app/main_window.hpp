#pragma once
// TfrmOrvane, the main window: it hosts the header (titles, bet panel,
// toolbar) and the race grid, renders the race session (the race card and the
// race on screen) and runs the commands.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "core/data/program_folder.hpp"
#include "core/output/day_files.hpp"
#include "core/race/race_session.hpp"
#include "ui/app/built_on_first_use.hpp"
#include "ui/app/command_table.hpp"
#include "ui/service/proxy_settings.hpp"

class QLabel;
class QProgressBar;

namespace orvane::ui {

class CommandMenus;
class ElidedLabel;
class HeaderPanel;
class RaceGridView;
class TfrmGraph;
class TfrmKaime;
class TfrmSyosai;
struct OptionValues;

class TfrmOrvane : public QMainWindow {
  Q_OBJECT
 public:
  struct Startup {
    ProgramFolder folder;
    QString iniFile;        // the ini file beside the program
    QStringList arguments;  // the command line after the program options
  };

  static constexpr int kMinWidth = 503;
  static constexpr int kMaxWidth = 1170;

  // FormCreate.
  explicit TfrmOrvane(Startup startup, QWidget* parent = nullptr);
  ~TfrmOrvane() override;

  // Reads the race card of the program folder and rebuilds the race menu;
  // true when a complete card was read.
  bool LoadRaceCard();
  // The first race of a freshly loaded card; a day without races clears the
  // screen and says so.
  void ShowFirstRace();
  void ShowRace(int race);
  void ApplyShow3Sou(bool on);
  void FitWindowToRows();
  void ImportArchive(const QString& path);
  // A file dropped on the window or handed over by a second start: imported
  // when it ends in ".lzh" exactly; any other file gets a beep and a word in
  // the status bar.
  void TakeDroppedFile(const QString& path);
  void Execute(Command command);
  // Another start asked for this window: restore it when minimised and bring it to the front.
  void BringToFront();
  // Rolled up, only the caption bar is left; a second use restores the window.
  void ToggleRollUp();

  const RaceSession& Session() const { return session_; }
  // The race on screen: -1 and nullopt before the first, and after a day
  // without races was loaded.
  int CurrentRace() const;
  const std::optional<RaceView>& Race() const;
  int RaceCount() const { return session_.RaceCount(); }
  orvane::SortType CurrentSort() const { return session_.Sort(); }
  bool DeveloperMode() const { return developerMode_; }
  bool Show3Sou() const { return show3Sou_; }
  bool AutoResize() const { return autoResize_; }
  void SetAutoResize(bool on) { autoResize_ = on; }
  bool UserOddsMode() const { return session_.UserOddsMode(); }
  bool RolledUp() const { return rolledUp_; }
  int Height2() const { return height2_; }
  ProxySettings& Proxy() { return proxy_; }
  // What the options dialog edits, and applying what it chose.
  OptionValues Options() const;
  void ApplyOptions(const OptionValues& chosen);
  const ProgramFolder& Folder() const { return startup_.folder; }

  HeaderPanel& Header() const { return *header_; }
  RaceGridView& Grid() const { return *grid_; }
  CommandMenus& Menus() const { return *menus_; }
  QProgressBar& Gauge() const { return *gauData_; }
  QLabel& UserOddsPanel() const { return *staUserOdds_; }
  ElidedLabel& Notice() const { return *notice_; }
  // What the window says while it has no race to show: how to get data.
  QLabel& EmptyWindowText() const { return *emptyText_; }
  // The bet details and the details window, built when first asked for;
  // from then on they live, shown or hidden, for the rest of the run.
  TfrmKaime& BetDetailsWindow() const;
  TfrmSyosai& DetailsWindow() const;
  // The same once built, else null.
  TfrmKaime* BuiltBetDetailsWindow() const;
  TfrmSyosai* BuiltDetailsWindow() const;
  // BetWindowShown and DetailsWindowShown, asked without building the windows.
  bool BetWindowShown() const;
  bool DetailsWindowShown() const;
  // The development map window while it exists, else null.
  TfrmGraph* MapWindow() const;
  // Set by the progress dialog's abort button; a run over every race tests it once per race.
  bool AbortRequested() const { return abortRequested_; }
  void RequestAbort() { abortRequested_ = true; }

 signals:
  // The window became the active window (the splash closes then).
  void Activated();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildLayout();
  void ReadSettings();
  void WriteSettings();
  void FormShow();
  void RefreshRaceMenu();
  void ClearRaceScreen();
  // A word in the status bar, until the next race is shown.
  void Say(const QString& text);
  // No race to work on: a beep and the reason in the status bar.
  void Refuse(const QString& reason);
  void SetUserOddsMode(bool on);
  void OnHeaderClicked(int column);
  void RenderRace();
  void ShowSortMark();
  void ToggleUserOddsMode();
  void Grid1ComboChange(int horseNumber, int rank);
  // Opens `menu` under toolbar button `button` (or the overflow button that
  // holds it); never at a pointer that may be outside the window.
  void PopUp(QMenu* menu, int button);
  void OpenData();
  void PreviousRace();
  void NextRace();
  void SelectRace();
  void ConfirmDownload();
  void ShowAbout();
  void ShowOptions();
  void NotAvailableYet();
  void OpenHelp();
  void ShowBetDetails();
  void ShowMap();
  // popPrintClick: the race on screen on the printer, or as a PDF without one.
  void PrintRace();
  void SaveRaceSheet();
  // Every race of the day in one PDF.
  void SaveDaySheet();
  void RefreshBetDetails();
  void popQVClick();
  void popGaibuShisuClick();
  void popZentoraClick();
  void popHtmlClick();
  QString ChooseExportFile(const QString& name, const QString& suffix, const QString& filter);
  void WriteDayFile(const QString& path, DayFileWriter write, const QString& what);

  Startup startup_;
  RaceSession session_;
  bool developerMode_ = false;
  bool show3Sou_ = false;
  bool autoResize_ = false;  // read after ApplyShow3Sou, so the first fit does nothing
  int height2_ = 700;
  bool rolledUp_ = false;
  bool abortRequested_ = false;
  bool shown_ = false;
  ProxySettings proxy_;

  HeaderPanel* header_ = nullptr;
  RaceGridView* grid_ = nullptr;
  ElidedLabel* notice_ = nullptr;
  QLabel* emptyText_ = nullptr;
  QLabel* staUserOdds_ = nullptr;
  QProgressBar* gauData_ = nullptr;
  CommandMenus* menus_ = nullptr;
  QAction* rollUp_ = nullptr;
  mutable BuiltOnFirstUse<TfrmKaime> kaime_;
  QPointer<TfrmGraph> graph_;  // forgets the map window when it closes
  mutable BuiltOnFirstUse<TfrmSyosai> syosai_;
};

}  // namespace orvane::ui
