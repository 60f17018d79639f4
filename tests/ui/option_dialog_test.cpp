// The options dialog: it copies the display settings and the proxy between
// its controls and the main window, which applies them.
#include "ui/app/option_dialog.hpp"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <memory>

#include "core/service/sign_in.hpp"
#include "ui/base/paths.hpp"
#include "ui/service/service_options.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

using OptionDialogTest = MainWindowFixture;

// The dialog as the options command opens it: OK applies to the window.
std::unique_ptr<TfrmOption> OptionsOf(TfrmOrvane& window) {
  // Starts from window.Options() and passes a callback that hands the chosen values to
  // ApplyOptions; the tests below rely on accept() running it and reject() not, so the window
  // changes only through this callback.
  return std::make_unique<TfrmOption>(&window, window.Options(),
                                      [&window](const OptionValues& chosen) { window.ApplyOptions(chosen); });
}

// Display settings must reach the window on OK, while the proxy lives only in memory: after Close,
// every stored setting is scanned for the proxy server.
TEST_F(OptionDialogTest, OkAppliesTheDisplaySettingsAndKeepsTheProxyInMemory) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  {
    // The braces destroy the dialog before the window is inspected and closed, so nothing below
    // reads the dialog's own controls.
    const auto dialog = OptionsOf(window);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("オプション"));
    EXPECT_TRUE(dialog->TwoRuns()->isChecked());
    EXPECT_TRUE(dialog->AutoResize()->isChecked());
    dialog->ThreeRuns()->setChecked(true);
    dialog->AutoResize()->setChecked(false);
    dialog->Address()->setText(QStringLiteral("proxy.example.jp"));
    dialog->Port()->setValue(8080);
    dialog->User()->setText(QStringLiteral("user"));
    dialog->Password()->setText(QStringLiteral("secret"));
    dialog->accept();
  }

  // Choosing ThreeRuns sets Show3Sou and unhides grid column 12 in the same apply.
  EXPECT_TRUE(window.Show3Sou());
  EXPECT_FALSE(window.Grid().isColumnHidden(12));
  EXPECT_EQ(window.width(), 1154 - 16);  // refitted while AutoResize was still on (1154 with the frame)
  EXPECT_FALSE(window.AutoResize());
  EXPECT_EQ(window.Proxy().server, QStringLiteral("proxy.example.jp"));
  EXPECT_EQ(window.Proxy().port, 8080);
  EXPECT_EQ(window.Proxy().user, QStringLiteral("user"));
  EXPECT_EQ(window.Proxy().password, QStringLiteral("secret"));

  // Closing first means the settings file is read as this run left it; any key whose value holds
  // the proxy server fails and is named in the message.
  Close();
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"),
                           QStringLiteral("Orvane"));
  for (const QString& key : settings.allKeys()) {
    EXPECT_FALSE(settings.value(key).toString().contains(QStringLiteral("proxy.example.jp"))) << key.toStdString();
  }
}

// Even an unchanged OK refits the window: AutoResize is still on, so the manual 700x500 size is
// undone back to the size Start() fitted.
TEST_F(OptionDialogTest, OkWithoutChangesRefitsTheWindow) {
  CopySampleDay();
  TfrmOrvane& window = Start();
  const QSize fitted = window.size();
  window.resize(700, 500);
  const auto dialog = OptionsOf(window);
  dialog->accept();
  EXPECT_EQ(window.size(), fitted);
}

TEST_F(OptionDialogTest, CancelChangesNothing) {
  TfrmOrvane& window = Start();
  // Proxy() is assigned through directly, so the dialog must take its starting text from the
  // window's current proxy rather than from stored settings.
  window.Proxy().server = QStringLiteral("before");
  const auto dialog = OptionsOf(window);
  EXPECT_EQ(dialog->Address()->text(), QStringLiteral("before"));
  dialog->ThreeRuns()->setChecked(true);
  dialog->AutoResize()->setChecked(false);
  dialog->Address()->setText(QStringLiteral("after"));
  // After reject, Show3Sou stays false and AutoResize stays true, the values the window started
  // with, and the proxy keeps its earlier server.
  dialog->reject();
  EXPECT_FALSE(window.Show3Sou());
  EXPECT_TRUE(window.AutoResize());
  EXPECT_EQ(window.Proxy().server, QStringLiteral("before"));
}

TEST_F(OptionDialogTest, TheSettingsFileAddressAndTheCaFileAreStoredForTheRequests) {
  TfrmOrvane& window = Start();
  const QString defaultAddress = QString::fromLatin1(kDefaultSettingsUrl);
  const QString address = QStringLiteral("http://127.0.0.1:8080/keibaguest/settei/settei.txt");
  const QString caFile = HomeFile("proxy.pem");
  // Opening for writing creates an empty file, so the CA path picked below names a file that
  // exists and passes the dialog's check.
  QFile(caFile).open(QIODevice::WriteOnly);
  {
    const auto dialog = OptionsOf(window);
    EXPECT_EQ(dialog->SettingsUrl()->text(), defaultAddress);
    EXPECT_EQ(dialog->CaFile()->text(), QString());
    dialog->SettingsUrl()->setText(address);
    // The fixture answers the file dialog with fileToOpen and records each request, so the click
    // fills CaFile without a user and the title can be checked.
    Desktop().fileToOpen = caFile;
    dialog->CaFileButton()->click();
    ASSERT_EQ(Desktop().openRequests.size(), 1u);
    EXPECT_EQ(Desktop().openRequests[0].title, QStringLiteral("証明書ファイルの選択"));
    EXPECT_EQ(dialog->CaFile()->text(), caFile);
    dialog->accept();
  }
  const ServiceOptions stored = ReadServiceOptions();
  EXPECT_EQ(stored.settingsUrl, address);
  EXPECT_EQ(stored.caFile, caFile);
  // ServiceHttpSettings joins the in-memory proxy with the stored options: the CA path comes from
  // the file, the proxy fields from the window.
  window.Proxy() = {QStringLiteral("proxy"), 3128, QStringLiteral("u"), QStringLiteral("p")};
  const HttpSettings http = ServiceHttpSettings(window.Proxy(), stored);
  EXPECT_EQ(http.CaFile, PathFromQString(caFile));
  EXPECT_EQ(http.Proxy.Server, "proxy");
  EXPECT_EQ(http.Proxy.Port, 3128);
  EXPECT_EQ(http.Proxy.User, "u");
  EXPECT_EQ(http.Proxy.Password, "p");

  const auto again = OptionsOf(window);
  EXPECT_EQ(again->SettingsUrl()->text(), address);
  EXPECT_EQ(again->CaFile()->text(), caFile);
  // A whitespace-only address and a cleared CA field are stored as the default address and as no
  // CA file at all.
  again->SettingsUrl()->setText(QStringLiteral("  "));
  again->CaFile()->clear();
  again->accept();
  EXPECT_EQ(ReadServiceOptions().settingsUrl, defaultAddress) << "a blank address is the service's own";
  EXPECT_TRUE(ServiceHttpSettings(window.Proxy(), ReadServiceOptions()).CaFile.empty());
}

TEST_F(OptionDialogTest, ACaFileThatIsNotThereIsRefusedAloneAndTheRestApplies) {
  TfrmOrvane& window = Start();
  const QString stored = HomeFile("stored.pem");
  QFile(stored).open(QIODevice::WriteOnly);
  WriteServiceOptions({QString::fromLatin1(kDefaultSettingsUrl), stored});
  const auto dialog = OptionsOf(window);
  // Shown so that isVisible() afterwards proves the warning did not keep the dialog open.
  dialog->show();
  dialog->Address()->setText(QStringLiteral("proxy"));
  dialog->ThreeRuns()->setChecked(true);
  dialog->SettingsUrl()->setText(QStringLiteral("http://127.0.0.1:8080/settei.txt"));
  dialog->CaFile()->setText(HomeFile("missing.pem"));
  dialog->accept();
  // Exactly one warning, naming the missing path; it is raised even though the other settings
  // still apply.
  EXPECT_EQ(Desktop().warnings,
            QStringList{QStringLiteral("証明書ファイルが見つかりません。この設定は変更しませんでした:\n") +
                        HomeFile("missing.pem")});
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(window.Proxy().server, QStringLiteral("proxy"));
  EXPECT_TRUE(window.Show3Sou());
  EXPECT_EQ(ReadServiceOptions().settingsUrl, QStringLiteral("http://127.0.0.1:8080/settei.txt"));
  // Only the refused CA field keeps its earlier value, while the new settings address is stored.
  EXPECT_EQ(ReadServiceOptions().caFile, stored) << "the stored file stays";
}

TEST_F(OptionDialogTest, AStoredCaFileThatIsGoneDoesNotBlockTheDisplaySettings) {
  TfrmOrvane& window = Start();
  WriteServiceOptions({QString::fromLatin1(kDefaultSettingsUrl), HomeFile("gone.pem")});
  const auto dialog = OptionsOf(window);
  dialog->ThreeRuns()->setChecked(true);
  dialog->AutoResize()->setChecked(false);
  dialog->accept();
  // The CA field is never edited, so the single warning is for the stored path, which names no
  // file; the display settings apply anyway.
  EXPECT_EQ(Desktop().warnings.size(), 1);
  EXPECT_TRUE(window.Show3Sou());
  EXPECT_FALSE(window.AutoResize());
}

}  // namespace
}  // namespace orvane::ui::test
