#pragma once
// The rows of the race grid as the core computed them: the cell texts (turned
// into UTF-8 here, at the boundary), colours, type pictures and rest borders.
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/race/race_view.hpp"

namespace orvane::ui {

class RaceGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // TypePictureRole: the type picture's rank; RestBorderRole: the rest
  // border; PopularityRankRole: the rank the 人気 cell holds, 0 when empty.
  enum Role { TypePictureRole = Qt::UserRole + 1, RestBorderRole, PopularityRankRole };

  // Cell texts converted before are remembered up to `rememberedCells` (a day's worth).
  static constexpr size_t kRememberedCells = 8192;
  explicit RaceGridModel(size_t rememberedCells = kRememberedCells, QObject* parent = nullptr);

  // The rows of a race, in horse-number order.
  void SetRows(const std::vector<RaceGridRow>& rows);
  // Puts the rows in the order of `horseNumbers`; rows of other horses keep
  // their places after them.
  void ArrangeRows(const std::vector<int>& horseNumbers);
  // Horse numbers in the order on screen.
  std::vector<int> HorseOrder() const;
  int HorseNumberAt(int row) const;
  // The 人気 cells take an editor only while this is on (the manual popularity mode).
  void SetPopularityEditable(bool on) { popularityEditable_ = on; }
  bool PopularityEditable() const { return popularityEditable_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The cell as UTF-8. A race seen again, and the cells that repeat from race
  // to race, skip the code page conversion; the remembered cells are
  // forgotten all at once when they reach their limit.
  QString Utf8Cell(const std::string& cell);

  struct ShownRow {
    RaceGridRow data;
    std::array<QString, kRaceGridColumns> html;  // the cells as UTF-8, converted once
  };
  std::vector<ShownRow> rows_;
  const size_t rememberedCells_;
  std::unordered_map<std::string, QString> utf8Cells_;
  std::array<QString, kRaceGridColumns> headers_;
  std::array<QString, kRaceGridColumns> hints_;
  bool popularityEditable_ = false;
};

}  // namespace orvane::ui
