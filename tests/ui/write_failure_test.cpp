// The files the desktop program writes from its windows, written into a
// read-only folder or onto a full disk: the message the user gets, and the
// earlier file as it was.
#include "support/write_failure.hpp"

#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <string>

#include "core/bets/bet_details.hpp"
#include "core/bets/bet_lists.hpp"
#include "core/bets/formation.hpp"
#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "ui/app/help_file.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/support/fake_desktop.hpp"

namespace orvane::ui::test {
namespace {
namespace fs = std::filesystem;

using orvane::test::FailingWrite;

// Smaller than every file written below.
constexpr std::uint64_t kDiskRoom = 16;

void Put(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(WriteFileAtomically(file, bytes));
}

// The folder the user settings of this test program live in, as its main set
// it: the settings file is <folder>/Orvane/Orvane.ini.
QString UserSettingsFolder() {
  const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
  return QStringFromPath(PathFromQString(probe.fileName()).parent_path().parent_path());
}

// The bet details window saving its text over an earlier file.
std::string SaveBetText(const fs::path& folder) {
  DesktopScope desktop;
  desktop->fileToSave = QStringFromPath(folder / "東京11R.txt");
  TfrmKaime window;
  window.SetText(ToCp932("東京11R"), BetDetailsLines(BuildBets({12, 3, 7, 1, 15, 9}, kTrioPattern, "11"), "11"));
  window.mnuSaveClick();
  return desktop->messages.join(QLatin1Char('|')).toStdString();
}

// The main window's settings written at close, with the settings in `folder`.
std::string WriteSettings(const fs::path& folder) {
  const QString before = UserSettingsFolder();
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringFromPath(folder));
  {
    SettingsSection settings(QStringLiteral("frmMain"));
    settings.WriteInteger(QStringLiteral("Left"), 120);
    settings.WriteBool(QStringLiteral("Show3Sou"), true);
  }
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, before);
  return "";  // nobody is left to tell at close
}

std::string WriteHelp(const fs::path& folder) {
  const auto written = WriteOutHelpFile(folder);
  return written ? "" : written.error().toStdString();
}

const FailingWrite kWriters[] = {
    {"BetText", [](const fs::path& folder) { Put(folder / "東京11R.txt", "earlier\r\n"); }, SaveBetText,
     "買い目を保存できませんでした。\nファイルを作成できません: {folder}/東京11R.txt",
     "買い目を保存できませんでした。\nファイルを書き込めません: {folder}/東京11R.txt"},
    {"UserSettings", [](const fs::path& folder) { Put(folder / "Orvane/Orvane.ini", "[frmMain]\nLeft=7\n"); },
     WriteSettings, "", "", "Orvane"},
    {"HelpPage", [](const fs::path& folder) { Put(folder / "Orvane.html", "earlier\r\n"); }, WriteHelp,
     "ヘルプファイルを書き出せませんでした: ファイルを作成できません: {folder}/Orvane.html",
     "ヘルプファイルを書き出せませんでした: ファイルを書き込めません: {folder}/Orvane.html"},
};

class UiWriteFailureTest : public ::testing::TestWithParam<orvane::test::FailingWriteParam> {};

TEST_P(UiWriteFailureTest, IsReportedAndChangesNothing) { orvane::test::ExpectFailsCleanly(GetParam(), kDiskRoom); }

INSTANTIATE_TEST_SUITE_P(Writers, UiWriteFailureTest, orvane::test::WithEveryFailure(kWriters),
                         orvane::test::FailingWriteName);

}  // namespace
}  // namespace orvane::ui::test
