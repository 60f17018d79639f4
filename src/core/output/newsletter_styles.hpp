#pragma once
// The ten styles every newsletter page declares (c0 heading, c1 white, c2
// grey, c3-c9 brackets 2-8) and the declaration the grid's HTML table export
// writes for a cell, so that a cell's style can be recognised by its text.
#include <array>
#include <string>

#include "core/race/grid_colours.hpp"

namespace orvane {

inline constexpr size_t kPageStyles = 10;

// The declaration bodies, "{" to "}", CP932, exactly as the page head writes them.
const std::array<std::string, kPageStyles>& PageStyleBodies();

// How the grid shows a cell: colours, its 9-point "ＭＳ Ｐゴシック" font and,
// for the heading row, horizontal centring (every cell is centred vertically).
struct ExportCellStyle {
  Rgb Background;
  Rgb Font;
  bool Centred = false;

  bool operator==(const ExportCellStyle&) const = default;
};

// "background-color: #RRGGBB;color: #RRGGBB;font-size:9pt;font-family: ＭＳ Ｐゴシック;"
// ["text-align: center;"] "vertical-align: middle", CP932, without braces.
std::string ExportDeclaration(const ExportCellStyle& style);

}  // namespace orvane
