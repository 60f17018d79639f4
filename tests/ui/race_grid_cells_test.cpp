// How the race grid's cells reach the screen and the page: the cell
// mini-HTML read into paragraphs, its text drawn exactly as Qt's rich text
// engine draws it, and the cached cell pictures looking exactly like cells
// drawn directly, within the cache's size.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSet>
#include <functional>

#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/rich_text_cell.hpp"
#include "ui/view/cell_markup.hpp"
#include "ui/view/cell_picture_cache.hpp"
#include "ui/view/cell_text.hpp"
#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

using namespace Qt::StringLiterals;

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int different = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) different += a.pixel(x, y) != b.pixel(x, y);
  }
  return different;
}

class GridCellsTest : public MainWindowFixture {
 protected:
  GridCellsTest() {
    CopySampleDay();
    Start();
  }

  RaceGridView& Grid() { return Window().Grid(); }
  QImage Rendering() { return Grid().viewport()->grab().toImage(); }
  // The grid as painted by `delegate` instead of its own.
  QImage RenderingBy(RaceGridDelegate& delegate) {
    QAbstractItemDelegate* own = Grid().itemDelegate();
    Grid().setItemDelegate(&delegate);
    const QImage image = Rendering();
    Grid().setItemDelegate(own);
    return image;
  }
};

TEST_F(GridCellsTest, CachedCellPicturesLookExactlyLikeCellsDrawnDirectly) {
  Window().ApplyShow3Sou(true);
  Activate();  // the keyboard's cell frame is drawn too
  RaceGridDelegate direct(0);
  // Smaller than any cell: each is drawn into a picture that is not kept.
  RaceGridDelegate tiny(1024);
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"18 runners", [&] { Window().ShowRace(10); }},
      {"16 runners", [&] { Window().ShowRace(0); }},
      {"a race seen before", [&] { Window().ShowRace(10); }},
      {"sorted by total", [&] { emit Grid().HeaderClicked(kTotalPointsColumn); }},
      {"manual popularity", [&] { Window().Execute(Command::UserOdds); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    const QImage first = Rendering();
    const QImage again = Rendering();  // every cell from the cache
    const QImage drawn = RenderingBy(direct);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GT(drawn.size().height(), 10 * RaceGridView::kRowHeight);
    EXPECT_EQ(DifferentPixels(first, drawn), 0);
    EXPECT_EQ(DifferentPixels(again, drawn), 0);
    EXPECT_EQ(DifferentPixels(RenderingBy(tiny), drawn), 0);
  }
  const auto& own = static_cast<const RaceGridDelegate&>(*Grid().itemDelegate());
  EXPECT_GT(own.PictureBytes(), 0);
  EXPECT_EQ(tiny.PictureBytes(), 0);
}

// The same grid with its lines stroked by the table itself.
class TableDrawnGrid : public RaceGridView {
 public:
  TableDrawnGrid() { setGridStyle(Qt::SolidLine); }

 protected:
  void paintEvent(QPaintEvent* event) override { QTableView::paintEvent(event); }
};

TEST_F(GridCellsTest, GridLinesLieExactlyWhereTheTableDrawsThem) {
  TableDrawnGrid table;
  const auto same = [&](const char* what) {
    SCOPED_TRACE(what);
    QCoreApplication::processEvents();
    table.resize(Grid().size());
    table.SetLastPastColumnShown(Grid().LastPastColumnShown());
    table.Model().SetRows(Window().Race()->Rows);
    table.Model().ArrangeRows(Grid().Model().HorseOrder());
    table.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(table.verticalScrollBar()->maximum(), Grid().verticalScrollBar()->maximum());
    ASSERT_EQ(table.horizontalScrollBar()->maximum(), Grid().horizontalScrollBar()->maximum());
    table.verticalScrollBar()->setValue(Grid().verticalScrollBar()->value());
    table.horizontalScrollBar()->setValue(Grid().horizontalScrollBar()->value());
    const QImage ours = Rendering();
    const QImage theirs = table.viewport()->grab().toImage();
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(DifferentPixels(ours, theirs), 0);
    // The table did draw lines: the first row's bottom line, and as many below it as rows show.
    const int middle = theirs.width() / 2;
    const QRgb line = theirs.pixel(middle, table.rowViewportPosition(table.rowAt(0)) + RaceGridView::kRowHeight - 1);
    EXPECT_NE(line, qRgb(0xFF, 0xFF, 0xFF));
    int linePixels = 0;
    for (int y = 0; y < theirs.height(); ++y) linePixels += theirs.pixel(middle, y) == line;
    EXPECT_GE(linePixels, 5) << "the table drew no grid lines to compare with";
  };
  Window().ShowRace(10);  // 18 runners
  same("18 runners");
  Window().ShowRace(0);
  Window().ApplyShow3Sou(true);
  same("16 runners and 3走前");
  Grid().verticalScrollBar()->setValue(Grid().verticalScrollBar()->maximum());
  Grid().horizontalScrollBar()->setValue(Grid().horizontalScrollBar()->maximum());
  same("scrolled to the last row and column");
  Grid().resize(Grid().size() + QSize(120, 200));
  same("room right of and below the cells");
}

// The name cell's three lines fill its 40 pixels, yet leave the top, bottom
// and left borders free of ink: at most the faintest edge of a glyph's
// smoothing (grey level 192 of 255 or lighter) along the bottom.
TEST_F(GridCellsTest, TheNameCellsLinesKeepOffTheCellBorders) {
  Window().ShowRace(10);  // 18 runners
  const QImage grid = Rendering();
  constexpr int kInk = 192;
  const auto clear = [&](const QRect& pixels) {
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        if (qGray(grid.pixel(x, y)) < kInk) return false;
      }
    }
    return true;
  };
  for (int row = 0; row < Grid().Model().rowCount(); ++row) {
    SCOPED_TRACE(testing::Message() << "row " << row);
    const QRect cell = Grid().visualRect(Grid().Model().index(row, kHorseNameColumn));  // inside the grid lines
    ASSERT_EQ(cell.height(), 40);
    EXPECT_TRUE(clear(QRect(cell.left(), cell.top(), cell.width(), 1))) << "top";
    EXPECT_TRUE(clear(QRect(cell.left(), cell.bottom(), cell.width(), 1))) << "bottom";
    EXPECT_TRUE(clear(QRect(cell.left(), cell.top(), 1, cell.height()))) << "left";
    // All three lines are there: ink near the top and near the bottom.
    EXPECT_FALSE(clear(QRect(cell.left(), cell.top(), cell.width(), 4))) << "first line";
    EXPECT_FALSE(clear(QRect(cell.left(), cell.bottom() - 4, cell.width(), 4))) << "last line";
  }
}

struct MarkupCase {
  const char16_t* html;
  std::vector<std::pair<QString, Qt::Alignment>> paragraphs;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignAbsolute;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignAbsolute;

class CellMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(CellMarkupTest, ParagraphsAndTheirTexts) {
  const MarkupCase& c = GetParam();
  std::vector<std::pair<QString, Qt::Alignment>> paragraphs;
  for (const CellParagraph& p : ParseCellMarkup(c.html)) paragraphs.emplace_back(p.text, p.alignment);
  EXPECT_EQ(paragraphs, c.paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellMarkupTest,
    ::testing::Values(
        MarkupCase{u"", {{"", kLeft}}},
        MarkupCase{u"a  <BR> b", {{u"a  \u2028 b"_s, kLeft}}},
        // A break before a paragraph: an empty line at the start, nothing elsewhere.
        MarkupCase{u"<BR><P ALIGN=\"center\">1</P>", {{u"\u00A0"_s, kLeft}, {"1", Qt::AlignHCenter}}},
        MarkupCase{u"x<br><p align=right>2</p>y", {{"x", kLeft}, {"2", kRight}, {"y", kLeft}}},
        MarkupCase{u"<BR><P Align=\"center\">1位</p>", {{u"\u00A0"_s, kLeft}, {u"1位"_s, Qt::AlignHCenter}}},
        MarkupCase{u"<BR>", {{u"\u2028"_s, kLeft}}},
        // A closing tag that closes nothing is ignored; an unclosed one ends with the text.
        MarkupCase{u"a<BR></P>b<B>c", {{u"a\u2028bc"_s, kLeft}}},
        MarkupCase{u"12.5&nbsp;&amp;&lt;&gt;&quot;&#65;&#x42;&zz;&#0;&", {{u"12.5\u00A0&<>\"AB&zz;&#0;&"_s, kLeft}}},
        // Unknown tags are skipped; a '<' that starts no tag is text.
        MarkupCase{u"<I>i</I> 1 < 2 <>x<P", {{"i 1 < 2 <>x<P", kLeft}}},
        MarkupCase{u"<P ALIGN=right>a<P>b</P></P>", {{"a", kRight}, {"b", kLeft}}}));

TEST(CellMarkupTest, RunsCarryTheirColourBoldnessAndAnchor) {
  const auto paragraphs = ParseCellMarkup(
      u"<font color=\"#FF0000\">r<B>b</B></font>n<font color=\"#0000FF\"><A HREF=\"7\">L</A></font><font color=\"#FF0000\">");
  ASSERT_EQ(paragraphs.size(), 1u);
  const auto& formats = paragraphs[0].formats;
  ASSERT_EQ(formats.size(), 3) << "the unstyled 'n' has no run";
  EXPECT_EQ(formats[0].start, 0);
  EXPECT_EQ(formats[0].length, 1);
  EXPECT_EQ(formats[0].format.foreground().color(), QColor(0xFF, 0, 0));
  EXPECT_EQ(formats[1].start, 1);
  EXPECT_EQ(formats[1].format.fontWeight(), QFont::Bold);
  EXPECT_EQ(formats[1].format.foreground().color(), QColor(0xFF, 0, 0));
  EXPECT_EQ(formats[2].start, 3);
  EXPECT_TRUE(formats[2].format.isAnchor());
  EXPECT_EQ(formats[2].format.anchorHref(), QStringLiteral("7"));
  EXPECT_EQ(formats[2].format.underlineStyle(), QTextCharFormat::SingleUnderline);
  EXPECT_EQ(formats[2].format.foreground().color(), QGuiApplication::palette().color(QPalette::Link));
}

// The same text and runs from the same markup as Qt's rich text engine reads
// it, drawn the same, pixel for pixel (no tolerance: the lines are laid out
// by the same text engine at the same positions).
class CellTextLooksTest : public MainWindowFixture {
 protected:
  CellTextLooksTest() { CopySampleDay(); }

  static QImage Drawn(const std::function<void(QPainter&, const QRect&)>& draw, QSize cell) {
    QImage image(cell + QSize(6, 6), QImage::Format_RGB32);
    image.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter painter(&image);
    draw(painter, QRect(QPoint(3, 3), cell));
    return image;
  }
  // How many cells of `html` in `font` look different in the cell sizes of the grid and the sheet.
  static int DifferentLooks(const QString& html, const QFont& font, int width) {
    int different = 0;
    for (const QSize cell : {QSize(width - 1, 40), QSize(width, 41)}) {
      const CellText text(html, font, cell.width());
      const QImage ours = Drawn([&](QPainter& p, const QRect& r) { text.Draw(p, r, Qt::darkGreen); }, cell);
      const QImage theirs = Drawn(
          [&](QPainter& p, const QRect& r) { DrawRichTextCell(p, html, font, r, text.Origin(r), Qt::darkGreen); }, cell);
      EXPECT_EQ(text.Height(), RichTextCellHeight(html, font, cell.width())) << html.toStdString();
      if (ours != theirs) {
        ADD_FAILURE() << "looks different: " << html.toStdString() << " at " << cell.width() << "x" << cell.height();
        ++different;
      }
    }
    return different;
  }
};

TEST_F(CellTextLooksTest, EveryCellOfTheSampleDayLooksAsTheRichTextEngineDrawsIt) {
  Start();
  const QFont sheetFont = FixedFont(12);
  QSet<QString> seen;
  int cells = 0;
  for (int race = 0; race < Window().RaceCount(); ++race) {
    Window().ShowRace(race);
    for (const RaceGridRow& row : Window().Race()->Rows) {
      for (size_t c = 0; c < kRaceGridColumns; ++c) {
        const QString html = QStringFromCp932(row.Cells[c]);
        const int width = RaceGridColumns()[c].width;
        if (html.isEmpty() || seen.contains(QString::number(c) + html)) continue;
        seen.insert(QString::number(c) + html);
        ++cells;
        EXPECT_EQ(DifferentLooks(html, RaceGridDelegate::CellFont(static_cast<int>(c)), width), 0);
        EXPECT_EQ(DifferentLooks(html, sheetFont, width), 0);
      }
    }
  }
  EXPECT_GT(cells, 1000);
}

TEST_F(CellTextLooksTest, TextsThatWrapOrStyleOddlyLookTheSame) {
  const QFont font = ProportionalFont(12);
  for (const char16_t* html : {
           u"東11/23 3勝クラス  ルメール57.0  1人<BR>芝20外A   2035  3着 ｱｲｳｴｵｶｷｸ(0.5)",  // wraps at 100
           u"牡3歳<BR><font color=\"#0000FF\"><A HREF=\"1\">アイウエオカキクケコサシスセソ</A></font><BR>57.0 山田",
           u"<P ALIGN=\"right\">a<BR>b</P><P ALIGN=\"center\">c</P>",
           u"<font color=\"red\">a<BR><B>b</B></font>",
           u"<BR><P ALIGN=\"center\"><font color=\"#009900\"><B>ＳＳ</B></P>",
           u"<B></B>",
           u"a<BR>b<BR>c<BR>d",  // taller than the cell: cut at its bottom
       }) {
    EXPECT_EQ(DifferentLooks(QString::fromUtf16(html), font, 100), 0);
  }
}

TEST(CellTextTest, AnAnchorIsFoundOnlyOverItsText) {
  const CellText text(u"牡3歳<BR><font color=\"#0000FF\"><A HREF=\"12\">アイウ</A></font><BR>57.0 山田",
                      ProportionalFont(12), 117);
  const QRect cell(10, 100, 117, 40);
  const QPointF origin = text.Origin(cell);
  const qreal middle = origin.y() + 1 + kCellLineHeight * 1.5;  // the second line
  EXPECT_EQ(text.AnchorAt(cell, QPointF(origin.x() + 5, middle)), QStringLiteral("12"));
  EXPECT_EQ(text.AnchorAt(cell, QPointF(origin.x() + 5, middle - kCellLineHeight)), QString()) << "the line above";
  EXPECT_EQ(text.AnchorAt(cell, QPointF(origin.x() + 5, middle + kCellLineHeight)), QString()) << "the line below";
  EXPECT_EQ(text.AnchorAt(cell, QPointF(origin.x() + 100, middle)), QString()) << "right of the name";
}

CellLook LookOfText(const QString& text, QSize size) { return {.html = text, .size = size}; }

QPixmap Picture(QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  return picture;
}

TEST(CellPictureCacheTest, KeepsTheMostRecentPicturesWithinItsBytes) {
  const QSize size(20, 40);
  const qsizetype one = static_cast<qsizetype>(Picture(size).depth() / 8) * size.width() * size.height();
  CellPictureCache cache(3 * one);
  ASSERT_TRUE(cache.Enabled());
  for (const char* text : {"a", "b", "c"}) cache.Store(LookOfText(text, size), Picture(size));
  EXPECT_EQ(cache.Bytes(), 3 * one);
  ASSERT_NE(cache.Find(LookOfText("a", size)), nullptr);  // now the most recent
  cache.Store(LookOfText("d", size), Picture(size));
  EXPECT_EQ(cache.Bytes(), 3 * one);
  EXPECT_EQ(cache.Find(LookOfText("b", size)), nullptr) << "the least recently used made room";
  EXPECT_NE(cache.Find(LookOfText("a", size)), nullptr);
  EXPECT_NE(cache.Find(LookOfText("d", size)), nullptr);

  // Every part of the look tells pictures apart.
  EXPECT_EQ(cache.Find(LookOfText("d", QSize(21, 40))), nullptr);
  CellLook grey = LookOfText("d", size);
  grey.background = qRgb(0xDD, 0xDD, 0xDD);
  EXPECT_EQ(cache.Find(grey), nullptr);

  cache.Store(LookOfText("big", QSize(200, 40)), Picture(QSize(200, 40)));
  EXPECT_EQ(cache.Find(LookOfText("big", QSize(200, 40))), nullptr) << "larger than the whole cache";
  EXPECT_LE(cache.Bytes(), 3 * one);
  cache.Clear();
  EXPECT_EQ(cache.Bytes(), 0);
  EXPECT_FALSE(CellPictureCache(0).Enabled());
}

}  // namespace
}  // namespace orvane::ui::test
