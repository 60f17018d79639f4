#pragma once
// TfrmProgress, the progress dialog of the all-races outputs: a gauge and an
// abort button while the main window is hidden. At most one exists; the batch
// opens and closes it, and closing it shows the main window again.
#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvane::ui {

class TfrmProgress : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{313, 146};

  // The dialog, creating it (centred on the screen, not yet shown) when none
  // exists; `mainWindow` is shown again when it closes.
  static TfrmProgress& Open(QWidget* mainWindow);
  // The dialog, or nullptr when none exists.
  static TfrmProgress* Instance();
  // FormClose and FormDestroy: frees the dialog, which shows the main window again.
  static void CloseInstance();

  ~TfrmProgress() override;

  QLabel* Label() const { return label_; }
  QProgressBar* Gauge() const { return Gauge1_; }
  QPushButton* AbortButton() const { return btnAbort_; }

 signals:
  // btnAbortClick: the batch tests the main window's AbortRequested once per race.
  void AbortClicked();

 protected:
  // Only the batch ends the dialog; the user ends the batch with the button.
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  explicit TfrmProgress(QWidget* mainWindow);

  QPointer<QWidget> mainWindow_;
  QLabel* label_ = nullptr;
  QProgressBar* Gauge1_ = nullptr;
  QPushButton* btnAbort_ = nullptr;
};

}  // namespace orvane::ui
