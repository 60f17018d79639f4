// What every window uses: text between CP932 and Qt, file names between Qt
// and std::filesystem, and the centred place on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <filesystem>

#include "core/data/cp932.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/qt_texts.hpp"
#include "ui/base/screen.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui::test {
namespace {
namespace fs = std::filesystem;

TEST(TextTest, Cp932AndQtTextConvertBothWays) {
  const QString text = QStringLiteral("東京11R ①～ｱｲｳ 3連単");
  const std::string bytes = Cp932FromQString(text);
  EXPECT_EQ(bytes, ToCp932("東京11R ①～ｱｲｳ 3連単"));
  EXPECT_EQ(QStringFromCp932(bytes), text);
}

TEST(PathsTest, AFileNamedInQtIsTheSameFileForTheCore) {
  QTemporaryDir folder;
  const QString name = folder.filePath(QStringLiteral("買い目 東京11R①.txt"));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
  file.close();

  const fs::path path = PathFromQString(name);
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_EQ(path.filename().u16string(), u"買い目 東京11R①.txt");
  EXPECT_EQ(QStringFromPath(path), name);
  EXPECT_EQ(QStringFromPath(fs::path(u"フォルダ") / u"東京.txt"),
            QStringLiteral("フォルダ") + QDir::separator() + QStringLiteral("東京.txt"));
}

TEST(ScreenTest, CentredIsHalfTheScreenLessHalfTheWindow) {
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(CentredOnScreen(QSize(421, 165)), QPoint(screen.width() / 2 - 210, screen.height() / 2 - 82));
}

TEST(QtTextsTest, QtDialogsSpeakJapanese) {
  QTranslator* translator = TranslateQtTexts();
  ASSERT_NE(translator, nullptr) << "Qt's Japanese translation (qt6-translations-l10n) is missing";
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
  EXPECT_NE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
  // The other tests read Qt's own texts untranslated.
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// A deployed program finds no translations where Qt was built: a folder
// without the file is passed over for the next, and the first that has it serves.
TEST(QtTextsTest, TheFirstFolderThatHasTheTranslationServes) {
  QTemporaryDir empty;
  QTemporaryDir beside;
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  ASSERT_TRUE(QFile::copy(QDir(qtFolder).filePath(QStringLiteral("qtbase_ja.qm")),
                          beside.filePath(QStringLiteral("qtbase_ja.qm"))));
  QTranslator* translator = TranslateQtTexts({empty.path(), beside.path(), qtFolder});
  ASSERT_NE(translator, nullptr);
  EXPECT_EQ(QFileInfo(translator->filePath()).absolutePath(), QFileInfo(beside.path()).absoluteFilePath());
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

TEST(QtTextsTest, WithoutTheTranslationQtKeepsItsEnglishTexts) {
  QTemporaryDir empty;
  EXPECT_EQ(TranslateQtTexts({empty.path(), empty.filePath(QStringLiteral("missing"))}), nullptr);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
}

}  // namespace
}  // namespace orvane::ui::test
