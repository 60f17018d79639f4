#pragma once
// The hidden newsletter grid of a race: its rows, the colours its cell-colour
// event gives them, and the HTML table its export writes (a style block with
// one numbered style per distinct cell style, then the table).
#include <string>
#include <vector>

#include "core/output/newsletter_styles.hpp"
#include "core/race/grid_newsletter.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

// One row per runner in horse-number order.
std::vector<NewsletterRow> NewsletterGridRows(const RaceView& view);

// Data cell `column` (0-11) of `row`: bracket colours in column 1 (a cell
// without a bracket 1-8 keeps the grid's white), grey for an empty pattern,
// points or (by the pattern cell) type cell, white elsewhere; black text
// unless the bracket says otherwise.
ExportCellStyle NewsletterCellStyle(const NewsletterRow& row, int column);

// The heading row: the grid's fixed colour with the white heading font, centred.
ExportCellStyle NewsletterHeadingStyle();

// "<style>", ".cN {declaration}" per distinct style in order of first use
// (the heading row first, so it is c0), "</style>", then the table: border 0,
// cell spacing 1, cell padding 2, width 100 %, the heading row and one line
// per runner, each cell with class="cN".
std::vector<std::string> NewsletterGridExport(const std::vector<NewsletterRow>& rows);

}  // namespace orvane
