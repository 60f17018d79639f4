#pragma once
// What the horse details window shows of one runner: the texts of its labels
// and its past-run grid, all decoded from the runner's horse record.
#include <array>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/horse_layout.hpp"
#include "core/engine/past_run.hpp"
#include "core/engine/past_run_row.hpp"

namespace orvane {

// The window's labels, in the order they are filled.
enum class DetailLabel {
  lblSeinen,     // sex, age, coat colour
  lblUmakigou,   // horse marks
  lblSanti,      // 産地
  lblSeisansya,  // 生産者
  lblBanusi,     // 馬主
  lblChokyosi,   // 調教師
  lblSouSyokin,  // 総賞金
  lblHonSyokin,  // 本賞金
  lblTiti,       // 父
  lblHaha,       // 母
  lblHahaTiti,   // 母父
  lblHahaHaha,   // 母母
  lblKyakusitu,  // 連対脚質
  lbl1,          // 全成績
  lbl2,          // 全芝
  lbl3,          // 全ダート
  lbl4,          // 芝重
  lbl5,          // ダート重
  lbl6,          // 芝右回り
  lbl7,          // 芝左回り
  lbl8,          // ダート右回り
  lbl9,          // ダート左回り
  lbl10,         // 直線成績
  lbl1000,
  lbl1200,
  lbl1400,
  lbl1600,
  lbl1800,
  lbl2000,
  lbl2200,
  lbl2400,  // 芝～1000m .. 芝2201m～
  lbl1000d,
  lbl1200d,
  lbl1400d,
  lbl1600d,
  lbl1800d,
  lbl2000d,
  lbl2200d,
  lbl2400d,  // ダ～1000m .. ダ2201m～
};
inline constexpr int kDetailLabels = 39;

// The label's name: "lblSeinen".
const char* DetailLabelName(DetailLabel label);

struct HorseDetails {
  // Every label empty except the win/place records (lbl1 onwards), which
  // start as "  0  0  0  0".
  HorseDetails();

  std::array<std::string, kDetailLabels> Labels;        // CP932, by DetailLabel
  std::array<PastRunRow, horse_field::kPastRuns> Rows;  // grid rows 1..5: 5走前 .. 1走前 (the most recent last)

  std::string& operator[](DetailLabel label) { return Labels[static_cast<size_t>(label)]; }
  const std::string& operator[](DetailLabel label) const { return Labels[static_cast<size_t>(label)]; }
};

struct HorseDetailsError {
  std::string message;  // for the user (UTF-8), naming the field
  int filledLabels;     // labels filled before the failure, in DetailLabel order
};

// Fills `details` from the runner's horse record and its `SexAgeCoat` text,
// step by step as the window does: the grid is cleared first (the rows' kinds
// stay), then the labels in DetailLabel order, then the runs from the most
// recent (grid row 5) back. A prize or running-style count that holds no
// number ends the fill at its label, and a corner position that holds none
// ends it at its run: what was not reached keeps its previous text.
std::expected<void, HorseDetailsError> FillHorseDetails(HorseDetails& details, std::string_view horseLine,
                                                        std::string_view sexAgeCoat);

// "lblSeinen<TAB>text" for the first `count` labels, CP932.
std::vector<std::string> DetailLabelLines(const HorseDetails& details, int count = kDetailLabels);

// "row N<TAB>kind<TAB>" and the 16 cells, tab-separated, for rows 1 to 5, CP932.
std::vector<std::string> PastRunRowLines(const HorseDetails& details);

}  // namespace orvane
