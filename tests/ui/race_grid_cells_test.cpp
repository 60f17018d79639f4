// How the race grid's cells reach the screen: the cached cell pictures look
// exactly like cells drawn directly, and the cache keeps to its size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "ui/support/main_window_fixture.hpp"
#include "ui/view/cell_picture_cache.hpp"
#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {
namespace {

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
