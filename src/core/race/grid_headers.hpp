#pragma once
// The columns of the race grid, their header texts (CP932) and widths
// (pixels), and those of the newsletter grid.
#include <array>
#include <string>

namespace orvane {

// The race grid's columns in screen order; kRaceGridColumns counts them.
enum RaceGridColumn : int {
  kMarkColumn,          // 印
  kBracketColumn,       // 枠
  kHorseNumberColumn,   // 馬
  kHorseNameColumn,     // 馬　名
  kPatternColumn,       // 展開パターン
  kTypeColumn,          // タイプ
  kPopularityColumn,    // 人気
  kWinPointsColumn,     // 勝利P
  kReturnPointsColumn,  // 回収P
  kTotalPointsColumn,   // 合計P
  kPastRun1Column,      // 前走
  kPastRun2Column,      // 2走前
  kPastRun3Column,      // 3走前, shown only while "Show3Sou" is on
  kRaceGridColumns
};

struct GridColumn {
  std::string header;
  int width;
};

const std::array<GridColumn, kRaceGridColumns>& RaceGridColumns();

// 12 columns, 印 to 合計P.
const std::array<GridColumn, 12>& NewsletterGridColumns();

}  // namespace orvane
