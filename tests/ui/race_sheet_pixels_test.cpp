// The printed race sheet paints a page's cells layer by layer and shares the
// laid-out cell texts between the races of a print: its pages look exactly as
// when every cell was painted in turn (background, picture, text, border),
// and the PDF's text can still be read out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>

#include "core/output/print_title.hpp"
#include "core/race/race_session.hpp"
#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/sheet/race_sheet.hpp"
#include "ui/sheet/sheet_printer.hpp"
#include "ui/sheet/sheet_texts.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/pdf_text.hpp"
#include "ui/view/cell_markup.hpp"
#include "ui/view/cell_text.hpp"

// A namespace of its own: the file is compiled in a batch with race_sheet_test.cpp.
namespace orvane::ui::sheet_pixels {
namespace {

namespace fs = std::filesystem;

constexpr int kHeadingHeight = 18;
constexpr int kRowHeight = 41;
const QColor kGridLine(0xA0, 0xA0, 0xA0);
const QSizeF kRoomyArea(1400, 1200);  // wider than any grid: nothing shrinks

QColor ColourOf(const std::optional<Rgb>& rgb, const QColor& otherwise) {
  return rgb ? QColor(rgb->r, rgb->g, rgb->b) : otherwise;
}

// The heading row and `rows`, painted one cell after the other: each cell's
// background, picture, text (cut at the cell when it fills it) and border.
void PaintGridCellByCell(QPainter& painter, std::span<const RaceGridRow* const> rows, bool show3Sou, qreal top) {
  const QFont font = FixedFont(12);
  const auto& columns = RaceGridColumns();
  const auto printed = static_cast<size_t>(PrintedColumnCount(show3Sou));
  painter.setFont(font);
  int left = 0;
  for (size_t c = 0; c < printed; ++c) {
    const QRectF cell(left, top, columns[c].width, kHeadingHeight);
    painter.fillRect(cell, QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, QStringFromCp932(columns[c].header));
    painter.setPen(kGridLine);
    painter.drawRect(cell);
    left += columns[c].width;
  }
  top += kHeadingHeight;
  for (const RaceGridRow* row : rows) {
    left = 0;
    for (size_t c = 0; c < printed; ++c) {
      const QRect cell(left, static_cast<int>(top), columns[c].width, kRowHeight);
      painter.fillRect(cell, ColourOf(row->PrintColours[c].Background, Qt::white));
      if (c == kTypeColumn && row->TypePicture) art::DrawTypePicture(painter, *row->TypePicture, cell);
      if (!row->Cells[c].empty()) {
        CellText(QStringFromCp932(row->Cells[c]), font, cell.width())
            .Draw(painter, cell, ColourOf(row->PrintColours[c].Font, Qt::black));
      }
      painter.setPen(kGridLine);
      painter.drawRect(QRectF(cell));
      left += columns[c].width;
    }
    top += kRowHeight;
  }
}

QImage Blank(QSizeF area) {
  QImage image(area.toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The pixels where a colour channel of `a` and `b` differs by more than `tolerance`.
std::vector<QPoint> DifferentPixels(const QImage& a, const QImage& b, int tolerance) {
  std::vector<QPoint> different;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance) {
        different.emplace_back(x, y);
      }
    }
  }
  return different;
}

// Whether `pixel` lies within a pixel of a line at one of `edges` (device pixels).
bool NearALine(int pixel, std::span<const qreal> edges) {
  return std::ranges::any_of(edges, [&](qreal edge) { return std::abs(pixel + 0.5 - edge) <= 1.5; });
}

// Text as compared after extraction: compatibility forms folded (the PDF's
// maps name some glyphs by their radical or half-width forms), blanks left out
// (the page draws none).
QString Folded(const QString& text) {
  QString folded;
  for (const QChar c : text.normalized(QString::NormalizationForm_KC)) {
    if (!c.isSpace() && c != QChar::LineSeparator) folded += c;
  }
  return folded;
}

// The sample day, as the print command prints it.
class SheetPixelsTest : public ::testing::Test {
 protected:
  SheetPixelsTest() : session_(ProgramFolder(Home())) {
    for (const char* file : {"rvx_den1.kd2", "rvx_den2.kd2", "rvx_uma.kd2", "rvx_ods.kd2"}) {
      fs::copy_file(test::SampleFolder() / file, Home() / file);
    }
    EXPECT_TRUE(session_.LoadCard().loaded);
  }

  fs::path Home() const { return fs::path(dir_.path().toStdString()); }
  const RaceView& Race() const { return *session_.Race(); }
  std::vector<const RaceGridRow*> RowsOnScreen() const {
    std::vector<const RaceGridRow*> rows;
    for (const int horse : session_.RowOrder()) rows.push_back(&Race().Rows[static_cast<size_t>(horse - 1)]);
    return rows;
  }

  // The pixels of page `page` that differ from the same page painted cell by cell by more than `tolerance`.
  std::vector<QPoint> DifferentFromCellByCell(const RaceSheet& sheet, QSizeF area, int page,
                                              std::span<const RaceGridRow* const> rows, bool show3Sou,
                                              int tolerance = 0) {
    QImage layered = Blank(area);
    QImage cellByCell = Blank(area);
    {
      QPainter painter(&layered);
      sheet.PaintPage(painter, page);
    }
    const qreal gridTop = page == 0 ? sheet.TitleHeight() : 0;
    if (page == 0) {  // the title is painted as it always was
      QPainter painter(&cellByCell);
      sheet.PaintPage(painter, page);
      painter.fillRect(QRectF(0, gridTop * sheet.Scale(), area.width(), area.height()), Qt::white);
    }
    QPainter painter(&cellByCell);
    painter.scale(sheet.Scale(), sheet.Scale());
    PaintGridCellByCell(painter, rows, show3Sou, gridTop);
    painter.end();
    return DifferentPixels(layered, cellByCell, tolerance);
  }

  QTemporaryDir dir_;
  RaceSession session_;
};

// No tolerance: the same glyphs, fills and lines land on the same pixels.
TEST_F(SheetPixelsTest, EveryRaceOfTheDayLooksAsPaintedCellByCell) {
  const auto texts = std::make_shared<SheetTexts>();  // later races find their repeated cells laid out
  for (int race = 0; race < session_.RaceCount(); ++race) {
    ASSERT_TRUE(session_.ShowRace(race));
    // With 3走前: every column the grid has.
    const RaceSheet sheet(Race(), session_.RowOrder(), true, kRoomyArea, texts);
    ASSERT_EQ(sheet.PageCount(), 1);
    EXPECT_EQ(DifferentFromCellByCell(sheet, kRoomyArea, 0, RowsOnScreen(), true).size(), 0u) << "race " << race;
  }
}

// Shrunk, a border is thinner than a pixel and drawn faded: where the cells
// painted in turn let a neighbour's background cover part of a border before
// the next border was drawn, some border pixels came out lighter. Those pixels
// may differ, and the edges of glyphs by a shade (2 of 255: their positions
// are rounded after scaling instead of before); nothing else does. A PDF's
// borders and glyphs are vectors: the same there.
TEST_F(SheetPixelsTest, ShrunkAndFollowingPagesDifferOnlyInTheShadeOfTheBorders) {
  ASSERT_TRUE(session_.ShowRace(10));
  const std::vector<const RaceGridRow*> rows = RowsOnScreen();
  // Half as wide as the grid: the title and twelve rows on the first page.
  const QSizeF area(460, 420);
  const RaceSheet sheet(Race(), session_.RowOrder(), false, area);
  ASSERT_LT(sheet.Scale(), 1);
  ASSERT_GE(sheet.PageCount(), 2);
  std::vector<qreal> columnEdges{0};
  for (int c = 0; c < PrintedColumnCount(false); ++c) {
    columnEdges.push_back(columnEdges.back() + RaceGridColumns()[static_cast<size_t>(c)].width * sheet.Scale());
  }
  size_t firstRow = 0;
  for (int page = 0; page < sheet.PageCount(); ++page) {
    const qreal top = page == 0 ? sheet.TitleHeight() : 0;
    const auto count = static_cast<size_t>((area.height() / sheet.Scale() - top - kHeadingHeight) / kRowHeight);
    const std::span<const RaceGridRow* const> onPage =
        std::span(rows).subspan(firstRow, std::min(count, rows.size() - firstRow));
    std::vector<qreal> rowEdges{top * sheet.Scale()};
    for (size_t r = 0; r <= onPage.size(); ++r) {
      rowEdges.push_back((std::floor(top + kHeadingHeight) + static_cast<qreal>(r * kRowHeight)) * sheet.Scale());
    }
    const std::vector<QPoint> different = DifferentFromCellByCell(sheet, area, page, onPage, false, 2);
    EXPECT_LT(different.size(), 3000u) << "page " << page;
    for (const QPoint& pixel : different) {
      EXPECT_TRUE(NearALine(pixel.x(), columnEdges) || NearALine(pixel.y(), rowEdges))
          << "page " << page << " at " << pixel.x() << "," << pixel.y();
    }
    firstRow += onPage.size();
  }
  EXPECT_EQ(firstRow, rows.size());
}

// What a reader of the PDF copies out: the title lines and the texts of the
// cells, glyph for glyph.
TEST_F(SheetPixelsTest, ThePdfTextCanBeReadOut) {
  ASSERT_TRUE(session_.ShowRace(10));
  const fs::path file = Home() / "race.pdf";
  ASSERT_TRUE(WriteSheetPdf(file, false, [&](SheetPrinter& printer) -> std::expected<void, std::string> {
    printer.Print(Race(), session_.RowOrder());
    return {};
  }));
  QFile pdf(QString::fromStdString(file.string()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QString text = test::PdfText(pdf.readAll());
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  const QString folded = Folded(text);

  const RaceSheet sheet(Race(), session_.RowOrder(), false, kRoomyArea);
  int cells = 0;
  for (const RaceGridRow* row : RowsOnScreen()) {
    for (size_t c = 0; c < static_cast<size_t>(PrintedColumnCount(false)); ++c) {
      // A cell of one colour and font: its glyphs are drawn together, in order.
      QString cell;
      bool plain = true;
      for (const CellParagraph& paragraph : ParseCellMarkup(QStringFromCp932(row->Cells[c]))) {
        plain = plain && paragraph.formats.isEmpty();
        cell += paragraph.text;
      }
      if (!plain || Folded(cell).isEmpty()) continue;
      ++cells;
      EXPECT_TRUE(folded.contains(Folded(cell))) << cell.toStdString();
    }
  }
  EXPECT_GT(cells, 50);
}

TEST_F(SheetPixelsTest, ARaceWithoutRowsPrintsItsHeadingAlone) {
  ASSERT_TRUE(session_.ShowRace(0));
  RaceView empty = Race();
  empty.Rows.clear();
  const RaceSheet sheet(empty, {}, false, kRoomyArea);
  ASSERT_EQ(sheet.PageCount(), 1);
  EXPECT_EQ(DifferentFromCellByCell(sheet, kRoomyArea, 0, {}, false).size(), 0u);
}

TEST(SheetTextsTest, ACellMetAgainInTheSameWidthIsNotLaidOutAgain) {
  SheetTexts texts(64);
  texts.Cell("<B>1</B>", 40);
  texts.Cell("<B>1</B>", 40);
  EXPECT_EQ(texts.LaidOut(), 1);
  texts.Cell("<B>1</B>", 50);
  EXPECT_EQ(texts.LaidOut(), 2);
  // A text larger than the whole cache is laid out for its cell and not kept.
  const std::string large(100, 'a');
  for (int i = 0; i < 2; ++i) {
    const SheetCellText& text = texts.Cell(large, 40);
    QImage image = Blank(QSizeF(40, 41));
    QPainter painter(&image);
    text.Draw(painter, QRect(0, 0, 40, 41), Qt::black);
  }
  EXPECT_EQ(texts.LaidOut(), 4);
  texts.Cell("<B>1</B>", 40);
  EXPECT_EQ(texts.LaidOut(), 4);
}

}  // namespace
}  // namespace orvane::ui::sheet_pixels
