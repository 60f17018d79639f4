#pragma once
// TfrmOption: how many past runs the grid shows, whether the main window fits
// itself to the race, the proxy server (kept in memory only), and where the
// data service's settings file is and which extra CA file to trust (stored).
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvane::ui {

class TfrmOrvane;

class TfrmOption : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmOption(TfrmOrvane& main);

  QRadioButton* TwoRuns() const { return rad2sou_; }
  QRadioButton* ThreeRuns() const { return rad3sou_; }
  QCheckBox* AutoResize() const { return chkResize_; }
  QLineEdit* Address() const { return txtAdress_; }
  QSpinBox* Port() const { return txtPort_; }
  QLineEdit* User() const { return txtID_; }
  QLineEdit* Password() const { return txtPass_; }
  QLineEdit* SettingsUrl() const { return txtSettingsUrl_; }
  QLineEdit* CaFile() const { return txtCaFile_; }
  QPushButton* CaFileButton() const { return btnCaFile_; }

  void accept() override;

 private:
  QWidget* DisplayPage();
  QWidget* ProxyPage();
  QWidget* ServicePage();
  void ChooseCaFile();

  TfrmOrvane& main_;
  QRadioButton* rad2sou_ = nullptr;
  QRadioButton* rad3sou_ = nullptr;
  QCheckBox* chkResize_ = nullptr;
  QLineEdit* txtAdress_ = nullptr;
  QSpinBox* txtPort_ = nullptr;
  QLineEdit* txtID_ = nullptr;
  QLineEdit* txtPass_ = nullptr;
  QLineEdit* txtSettingsUrl_ = nullptr;
  QLineEdit* txtCaFile_ = nullptr;
  QPushButton* btnCaFile_ = nullptr;
};

}  // namespace orvane::ui
