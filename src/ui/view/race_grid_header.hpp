#pragma once
// The race grid's header row: centred titles, the sort mark drawn as a gold
// section with a small arrow beside its title, so it shows even on 20-pixel
// columns, and the sort hints, shown for 8 s like every other hint of the
// program. Finished sections are kept as pictures: a race change repaints
// the header with the titles it had.
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPixmap>

namespace orvane::ui {

class RaceGridHeader : public QHeaderView {
  Q_OBJECT
 public:
  // `keptSections`: how many section pictures are kept (a few per column); 0 draws every section directly.
  static constexpr int kKeptSections = 64;
  explicit RaceGridHeader(QWidget* parent = nullptr, int keptSections = kKeptSections);

  void SetSortMark(int column, bool descending);
  int SortMarkColumn() const { return markColumn_; }
  bool SortMarkDescending() const { return markDescending_; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  // QHeaderView shows a section's hint for the toolkit's time, whatever the widget's hint time.
  bool viewportEvent(QEvent* event) override;

 private:
  // Everything a section's picture is drawn from.
  struct SectionLook {
    QString title;
    QFont font;
    QSize size;
    qreal pixelRatio = 1;
    bool marked = false;
    bool descending = false;

    friend bool operator==(const SectionLook&, const SectionLook&) = default;
    friend size_t qHash(const SectionLook& look, size_t seed = 0) {
      return qHashMulti(seed, look.title, look.font, look.size.width(), look.size.height(), look.pixelRatio,
                        look.marked, look.descending);
    }
  };
  void DrawSection(QPainter& painter, const QRect& rect, const SectionLook& look) const;
  // The section's picture, kept or drawn now; the kept ones are dropped all at once when full.
  QPixmap Picture(const SectionLook& look) const;

  const int keptSections_;
  mutable QHash<SectionLook, QPixmap> sections_;
  int markColumn_ = -1;
  bool markDescending_ = false;
};

}  // namespace orvane::ui
