#pragma once
// TfrmOption: how many past runs the grid shows, whether the main window fits
// itself to the race, the proxy server (kept in memory only), and where the
// data service's settings file is and which extra CA file to trust (stored).
#include <QDialog>
#include <functional>

#include "ui/service/proxy_settings.hpp"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvane::ui {

// What the dialog edits of the main window's settings.
struct OptionValues {
  bool show3Sou = false;
  bool autoResize = true;
  ProxySettings proxy;
};

class TfrmOption : public QDialog {
  Q_OBJECT
 public:
  // Filled from `current`, centred on `parent`; OK hands the values chosen
  // to `apply` (the main window applies and keeps them).
  TfrmOption(QWidget* parent, const OptionValues& current, std::function<void(const OptionValues&)> apply);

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

  OptionValues Chosen() const;
  // Applies everything; a CA file that is not there is refused alone: the
  // stored one stays, a warning names it, and the rest still applies.
  void accept() override;

 private:
  QWidget* DisplayPage();
  QWidget* ProxyPage();
  QWidget* ServicePage();
  void ChooseCaFile();

  std::function<void(const OptionValues&)> apply_;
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
