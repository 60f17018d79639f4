#pragma once
// One row of the details window's past-run grid: the texts of one past run of
// a horse record and the colour class of the row.
#include <array>
#include <expected>
#include <string>
#include <string_view>

#include "core/data/text_helpers.hpp"

namespace orvane {

// The data columns of the grid, in order (grid column = index + 1).
enum class PastRunColumn {
  Date,         // 開催日
  Race,         // レース
  Condition,    // 条件
  Distance,     // 距離
  Time,         // タイム
  Runners,      // 頭数
  Popularity,   // 人気
  Finish,       // 着順
  Jockey,       // 騎手
  Carried,      // 斤量
  Pace,         // ペース/F
  Corners,      // 通過順位
  BodyWeight,   // 体重
  HorseNumber,  // 馬番
  Margin,       // 着差
  Opponent,     // 1（2）着馬
};
inline constexpr int kPastRunColumns = 16;

// `RowKind`: how the row is coloured.
enum class RowKind {
  Normal = 0,
  NotJra = 1,    // a race away from the ten JRA courses: maroon
  NoTime = 2,    // a JRA race without a time: grey
  Obstacle = 3,  // a JRA obstacle race
};

struct PastRunRow {
  std::array<std::string, kPastRunColumns> Cells;  // CP932
  RowKind Kind = RowKind::Normal;

  std::string& operator[](PastRunColumn column) { return Cells[static_cast<size_t>(column)]; }
  const std::string& operator[](PastRunColumn column) const { return Cells[static_cast<size_t>(column)]; }
};

// Sets the cells and the kind of `row` from run k of the horse record (0 = the
// most recent). A run whose course has no name ("----") does not exist: the
// row is left as it is. Fails only on a corner position that is not a number,
// with the cells before it set.
std::expected<void, ConversionError> FillPastRunRow(PastRunRow& row, std::string_view horseLine, int k);

}  // namespace orvane
