#include "ui/details/details_window.hpp"

#include <QComboBox>
#include <QVBoxLayout>

#include "core/race/runner_details.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/base/window_position.hpp"
#include "ui/details/details_panel.hpp"
#include "ui/details/past_run_grid.hpp"

namespace orvane::ui {
namespace {

constexpr int kFontPixels = 12;  // ＭＳ Ｐゴシック 9 point

const QString& SettingsName() {
  static const QString name = QStringLiteral("frmDetail");
  return name;
}

// Where the window opens: its stored place and size, else centred at kClientSize.
QRect StoredPlace() {
  const QSize size = StoredSize(SettingsName(), TfrmSyosai::kClientSize);
  return {StoredPosition(SettingsName(), size), size};
}

}  // namespace

// A dialog's frame: a caption with the close button only. The form's size is
// the smallest; a larger window gives the past-run grid the room, so more of
// its seventeen columns show.
TfrmSyosai::TfrmSyosai(const RaceSession& session, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName(QStringLiteral("TfrmSyosai"));
  setWindowTitle(QStringLiteral("詳細情報"));
  setFont(ProportionalFont(kFontPixels));
  setMinimumSize(kClientSize);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  panel_ = new DetailsPanel(this);
  grid_ = new PastRunGrid(this);
  layout->addWidget(panel_);
  layout->addWidget(grid_, 1);
  // Only the user's choice: OpenHorseDetails runs the handler itself.
  connect(panel_->Picker(), &QComboBox::activated, this, &TfrmSyosai::cmbBameiChange);

  const QRect place = StoredPlace();
  resize(place.size());
  move(place.topLeft());
}

void TfrmSyosai::OpenHorseDetails(int number, bool show) {
  const std::optional<RaceView>& race = session_.Race();
  if (!race) return;
  QComboBox* picker = panel_->Picker();
  picker->clear();
  for (const std::string& item : HorsePickerItems(*race)) picker->addItem(QStringFromCp932(item));
  picker->setCurrentIndex(number - 1);
  cmbBameiChange();
  if (!show) return;
  this->show();
  raise();
  activateWindow();
}

void TfrmSyosai::OpenLinkedHorse(const QString& href) {
  bool isNumber = false;
  const int number = href.toInt(&isNumber);
  if (isNumber) OpenHorseDetails(number, true);
}

// A race without runners leaves nothing chosen, and nothing to show.
void TfrmSyosai::cmbBameiChange() {
  if (const int position = panel_->Picker()->currentIndex(); position >= 0) ShowHorseDetails(position);
}

void TfrmSyosai::ShowAgain(int pickerIndex) {
  panel_->Picker()->setCurrentIndex(pickerIndex);
  cmbBameiChange();
  show();
}

void TfrmSyosai::ShowHorseDetails(int position) {
  const std::optional<RaceView>& race = session_.Race();
  if (!race) return;
  const auto filled = FillRunnerDetails(details_, session_.Card(), *race, position);
  panel_->Show(details_);
  grid_->Show(details_.Rows);
  if (!filled) TheDesktop().Warn(this, QString::fromStdString(filled.error().message));
}

void TfrmSyosai::SavePosition() const {
  StorePosition(SettingsName(), pos());
  StoreSize(SettingsName(), size());
}

void TfrmSyosai::SaveUnbuiltPosition() {
  const QRect place = StoredPlace();
  StorePosition(SettingsName(), place.topLeft());
  StoreSize(SettingsName(), place.size());
}

int TfrmSyosai::PickerIndex() const { return panel_->Picker()->currentIndex(); }

QComboBox* TfrmSyosai::Picker() const { return panel_->Picker(); }

QLabel* TfrmSyosai::Label(DetailLabel label) const { return panel_->Label(label); }

}  // namespace orvane::ui
