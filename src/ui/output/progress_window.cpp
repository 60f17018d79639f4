/*
 * Keeps at most one progress dialog through a file-level pointer. Open creates the dialog on its
 * first call and returns the same one after that, Instance reads the pointer, and CloseInstance
 * deletes the dialog. The destructor clears the pointer and shows the main window again, which it
 * holds through a QPointer that is null once that window is gone. The user cannot close the
 * dialog: closeEvent is ignored, reject does nothing, and the abort button only emits
 * AbortClicked.
 */
#include "ui/output/progress_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ui/base/screen.hpp"

namespace orvane::ui {
namespace {

TfrmProgress* instance = nullptr;

}  // namespace

TfrmProgress& TfrmProgress::Open(QWidget* mainWindow) {
  // Created without a Qt parent, so nothing else deletes it; CloseInstance must.
  if (!instance) instance = new TfrmProgress(mainWindow);
  return *instance;
}

TfrmProgress* TfrmProgress::Instance() { return instance; }

// Deleting a null pointer does nothing, so calling this with no dialog is harmless.
void TfrmProgress::CloseInstance() { delete instance; }

TfrmProgress::TfrmProgress(QWidget* mainWindow)
    // A frame without caption buttons.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("frmProgress"));
  setWindowTitle(QStringLiteral("Orvane"));
  // The main window is hidden meanwhile: closing this must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(kClientSize);

  label_ = new QLabel(QStringLiteral("一括処理中です。しばらくお待ちください..."), this);
  label_->setGeometry(24, 20, 265, 20);

  Gauge1_ = new QProgressBar(this);
  Gauge1_->setObjectName(QStringLiteral("Gauge1"));
  Gauge1_->setRange(0, 100);
  Gauge1_->setTextVisible(false);
  Gauge1_->setGeometry(24, 52, 265, 20);

  btnAbort_ = new QPushButton(QStringLiteral("中止する(&A)"), this);
  btnAbort_->setObjectName(QStringLiteral("btnAbort"));
  btnAbort_->setGeometry(116, 96, 81, 25);
  connect(btnAbort_, &QPushButton::clicked, this, &TfrmProgress::AbortClicked);

  move(CentredOnScreen(kClientSize));
}

TfrmProgress::~TfrmProgress() {
  // Cleared first, so the next Open builds a new dialog.
  instance = nullptr;
  // showNormal also restores the main window if it is minimised.
  if (mainWindow_) mainWindow_->showNormal();
}

void TfrmProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace orvane::ui
