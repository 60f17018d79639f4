// The help page as compiled into the program: its table of contents reaches
// every section, and its command list names every command of the command
// table with the key the command has.
#include <gtest/gtest.h>

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>

#include "ui/app/command_table.hpp"
#include "ui/app/help_file.hpp"
#include "ui/base/resources.hpp"

namespace orvane::ui::test {
namespace {

QString HelpPage() {
  LoadProgramResources();
  QFile page(QString::fromLatin1(kHelpResource));
  return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// The part of the page from the heading with `id` to the next heading of its level.
QString Section(const QString& page, const QString& id) {
  const qsizetype start = page.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(id));
  if (start < 0) return {};
  const qsizetype end = page.indexOf(QStringLiteral("<h2 "), start + 1);
  return page.mid(start, end < 0 ? -1 : end - start);
}

QSet<QString> Captures(const QString& text, const QString& pattern) {
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) found << match.captured(1);
  return found;
}

// The command as the page names it: its menu caption (its hint when it has
// none) without the & accelerator and the trailing "...".
QString PlainName(const CommandEntry& entry) {
  QString name = QString::fromUtf8(*entry.caption ? entry.caption : entry.hint);
  name.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
  if (name.endsWith(QStringLiteral("..."))) name.chop(3);
  return name;
}

// Ctrl+D as "<kbd>Ctrl</kbd>+<kbd>D</kbd>"; nothing for a command without a key.
QString KeyMarkup(QKeyCombination key) {
  if (key == QKeyCombination(Qt::Key_unknown)) return {};
  QStringList parts = QKeySequence(key).toString(QKeySequence::PortableText).split(QLatin1Char('+'));
  for (QString& part : parts) part = QStringLiteral("<kbd>%1</kbd>").arg(part);
  return parts.join(QLatin1Char('+'));
}

struct CommandRow {
  QString name;
  QString key;
};

// The rows of the command list: the first cell (the command) and the second (its key).
std::vector<CommandRow> CommandRows(const QString& page) {
  std::vector<CommandRow> rows;
  const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td>"));
  for (const QRegularExpressionMatch& match : row.globalMatch(Section(page, QStringLiteral("commands")))) {
    rows.push_back({match.captured(1), match.captured(2)});
  }
  return rows;
}

TEST(HelpPageTest, TheTableOfContentsLinksEverySectionAndEveryLinkHasItsPlace) {
  const QString page = HelpPage();
  ASSERT_FALSE(page.isEmpty());
  const QSet<QString> headings = Captures(page, QStringLiteral("<h[23] id=\"([^\"]+)\">"));
  const QSet<QString> places = Captures(page, QStringLiteral(" id=\"([^\"]+)\""));
  const QSet<QString> listed =
      Captures(Section(page, QStringLiteral("contents")), QStringLiteral("href=\"#([^\"]+)\""));
  EXPECT_GE(headings.size(), 20);
  for (const QString& heading : headings - QSet<QString>{QStringLiteral("contents")}) {
    EXPECT_TRUE(listed.contains(heading)) << heading.toStdString();
  }
  for (const QString& link : Captures(page, QStringLiteral("href=\"#([^\"]+)\""))) {
    EXPECT_TRUE(places.contains(link)) << link.toStdString();
  }
}

TEST(HelpPageTest, EveryCommandOfTheCommandTableIsListedWithItsKey) {
  const std::vector<CommandRow> rows = CommandRows(HelpPage());
  ASSERT_FALSE(rows.empty());
  for (const CommandEntry& entry : CommandTable()) {
    const QString name = PlainName(entry);
    const auto row = std::ranges::find_if(rows, [&](const CommandRow& r) { return r.name.startsWith(name); });
    ASSERT_NE(row, rows.end()) << name.toStdString();
    EXPECT_EQ(row->key, KeyMarkup(entry.key)) << name.toStdString();
  }
  // The roll-up is the window's own command, not the table's.
  EXPECT_TRUE(std::ranges::any_of(rows, [](const CommandRow& r) {
    return r.name.startsWith(QStringLiteral("ロールアップ")) && r.key == QStringLiteral("<kbd>Ctrl</kbd>+<kbd>U</kbd>");
  }));
}

// What the page said wrongly once: a click on 馬名 sorts by weight carried,
// the options have three tabs, and a rolled-up window unrolls with Ctrl+U.
TEST(HelpPageTest, ThePageSaysWhatTheProgramDoes) {
  const QString page = HelpPage();
  EXPECT_TRUE(
      Section(page, QStringLiteral("grid")).contains(QStringLiteral("<tr><td>馬名</td><td><b>斤量</b>の重い順")));
  const QString options = Section(page, QStringLiteral("options"));
  EXPECT_TRUE(options.contains(QStringLiteral("3 つのタブ")));
  for (const char* tab : {"表示の設定", "プロキシサーバーの設定", "接続先"}) {
    EXPECT_TRUE(options.contains(QStringLiteral("<tr><td>%1</td>").arg(QString::fromUtf8(tab)))) << tab;
  }
  EXPECT_TRUE(Section(page, QStringLiteral("rollup"))
                  .contains(QStringLiteral("元に戻すには、もう一度 <kbd>Ctrl</kbd>+<kbd>U</kbd> を押します")));
  for (const char* topic : {"id=\"download\"", "BIGLOBE", "@nifty", "価格(税込)", "kakin.log", "id=\"horse\"",
                            "全レースの出馬表をPDFで保存", "プリンタがないとき", "id=\"marks\"", "id=\"bets\""}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(topic))) << topic;
  }
}

}  // namespace
}  // namespace orvane::ui::test
