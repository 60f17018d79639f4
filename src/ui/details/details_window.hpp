#pragma once
// TfrmSyosai, the horse details window: the profile, the win/place records and
// the last five races of one runner of the race on screen, chosen with the
// horse picker. It lives for the whole run, hidden until a horse name of the
// race grid is clicked, and follows the race on screen while it shows. The
// main window builds it when it is first asked for.
#include <QWidget>

#include "core/engine/horse_details.hpp"
#include "core/race/race_session.hpp"

class QComboBox;
class QLabel;

namespace orvane::ui {

class DetailsPanel;
class PastRunGrid;

class TfrmSyosai : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{606, 466};

  // FormCreate: created hidden, at its stored position and size (centred on
  // the screen, at kClientSize, when none is stored). It shows the runners of
  // `session`'s race on screen.
  explicit TfrmSyosai(const RaceSession& session, QWidget* parent = nullptr);

  // DetailsWindowShown: from FormShow to FormHide (a minimised window still shows).
  bool Shown() const { return !isHidden(); }

  // OpenHorseDetails: the picker refilled with the runners of the race on
  // screen, horse `number` chosen and filled even when it was chosen before;
  // the window shown and brought forward only when `show` is set.
  void OpenHorseDetails(int number, bool show);
  // The race grid's horse-name link: its target is the horse number.
  void OpenLinkedHorse(const QString& href);
  // cmbBameiChange: the chosen runner's details.
  void cmbBameiChange();
  // After a run over every race: the runner chosen before filled again and the window shown.
  void ShowAgain(int pickerIndex);

  // The stored position and size, section "frmDetail"; the main window saves them when it closes.
  void SavePosition() const;
  // For a run that never built the window: the position and size it would
  // have opened with, saved as if it had been built.
  static void SaveUnbuiltPosition();

  int PickerIndex() const;
  QComboBox* Picker() const;
  QLabel* Label(DetailLabel label) const;
  PastRunGrid& Grid() const { return *grid_; }

 private:
  // ShowHorseDetails: fills the window for runner `position` (0-based). A
  // field that holds no number stops the fill with a message; what was filled
  // before it shows, the rest keeps the previous horse's texts.
  void ShowHorseDetails(int position);

  const RaceSession& session_;
  HorseDetails details_;
  DetailsPanel* panel_ = nullptr;
  PastRunGrid* grid_ = nullptr;
};

}  // namespace orvane::ui
