/*
 * Builds a race's newsletter grid and exports it as HTML. Rows come from the race view, and each
 * cell's style is chosen from its column and content. StyleNumbers gives every distinct style a
 * number in order of first use. The table is built in its own list first, so that the style block,
 * which must come before the table, can list every number the table used.
 */
#include "core/output/newsletter_grid.hpp"

#include <algorithm>

#include "core/race/grid_headers.hpp"

namespace orvane {
namespace {

// Column indices into a NewsletterRow. Only these columns get a style other than plain white.
enum NewsletterColumn { kBracket = 1, kPattern = 6, kType = 7, kWinPoints = 9, kReturnPoints = 10, kTotalPoints = 11 };

// The digit of "<P ALIGN=\"center\">" + digit + "</P>".
constexpr size_t kBracketDigitIndex = 18;

// The grid's fixed (heading) colour, the system's button face; the heading
// style therefore matches no page style and keeps its own number, c0.
constexpr Rgb kHeadingBackground{0xF0, 0xF0, 0xF0};

constexpr ExportCellStyle kWhiteCell{kWhite, kBlack};
constexpr ExportCellStyle kGreyCell{kGrey, kBlack};

ExportCellStyle FilledOrGrey(bool filled) { return filled ? kWhiteCell : kGreyCell; }

ExportCellStyle BracketStyle(const std::string& cell) {
  // A cell too short to hold the digit gives an empty bracket text. Colours that BracketColours
  // leaves unset fall back to a white background and black text.
  const std::string_view bracket =
      cell.size() > kBracketDigitIndex ? std::string_view(cell).substr(kBracketDigitIndex, 1) : std::string_view();
  const CellColours colours = BracketColours(bracket);
  return {colours.Background.value_or(kWhite), colours.Font.value_or(kBlack)};
}

class StyleNumbers {
 public:
  // Uses a linear search on equality and appends a style not yet seen, so numbers are dense from 0
  // and never change. Example: heading, white, grey, white get 0, 1, 2, 1.
  int NumberOf(const ExportCellStyle& style) {
    const auto found = std::find(styles_.begin(), styles_.end(), style);
    if (found != styles_.end()) return static_cast<int>(found - styles_.begin());
    styles_.push_back(style);
    return static_cast<int>(styles_.size()) - 1;
  }
  const std::vector<ExportCellStyle>& Styles() const { return styles_; }

 private:
  std::vector<ExportCellStyle> styles_;
};

// An empty text is written as &nbsp;, so no cell is left without content.
std::string CellTag(int style, std::string_view attributes, const std::string& text) {
  return "<td class=\"c" + std::to_string(style) + "\"" + std::string(attributes) + ">" +
         (text.empty() ? std::string("&nbsp;") : text) + "</td>";
}

}  // namespace

std::vector<NewsletterRow> NewsletterGridRows(const RaceView& view) {
  std::vector<NewsletterRow> rows;
  rows.reserve(view.Rows.size());
  for (size_t k = 0; k < view.Rows.size(); ++k) {
    // Runners and MarkPositions are read with the same k as Rows, so each needs at least as many
    // entries as there are rows.
    rows.push_back(NewsletterRowCells(view.Rows[k].Bracket, view.Rows[k].HorseNumber, view.Runners[k],
                                      view.MarkPositions[k], view.ParamsLoaded));
  }
  return rows;
}

ExportCellStyle NewsletterCellStyle(const NewsletterRow& row, int column) {
  switch (column) {
    case kBracket:
      return BracketStyle(row[kBracket]);
    case kPattern:
    case kWinPoints:
    case kReturnPoints:
    case kTotalPoints:
      return FilledOrGrey(!row[static_cast<size_t>(column)].empty());
    case kType:
      // The type cell takes its colour from the pattern cell, not from its own text, so a row with
      // a type but no pattern is grey.
      return FilledOrGrey(!row[kPattern].empty());
    default:
      return kWhiteCell;
  }
}

ExportCellStyle NewsletterHeadingStyle() { return {kHeadingBackground, kWhite, true}; }

std::vector<std::string> NewsletterGridExport(const std::vector<NewsletterRow>& rows) {
  StyleNumbers numbers;
  std::vector<std::string> table{"<table border=\"0\" cellspacing=\"1\" cellpadding=\"2\" width=\"100%\">"};

  std::string heading = "<tr>";
  // Numbered before any data cell, so the heading style is always c0 whatever the rows hold.
  const int headingStyle = numbers.NumberOf(NewsletterHeadingStyle());
  for (const GridColumn& column : NewsletterGridColumns()) {
    heading += CellTag(headingStyle, " width=\"" + std::to_string(column.width) + "\"", column.header);
  }
  table.push_back(heading + "</tr>");
  for (const NewsletterRow& row : rows) {
    std::string line = "<tr>";
    for (size_t c = 0; c < row.size(); ++c) {
      // Every cell goes through NumberOf, so the style list grows while the rows are walked.
      line += CellTag(numbers.NumberOf(NewsletterCellStyle(row, static_cast<int>(c))), "", row[c]);
    }
    table.push_back(line + "</tr>");
  }
  table.push_back("</table>");

  // Built last but placed first, once every style in the table has its number.
  std::vector<std::string> lines{"<style>"};
  for (size_t n = 0; n < numbers.Styles().size(); ++n) {
    lines.push_back(".c" + std::to_string(n) + " {" + ExportDeclaration(numbers.Styles()[n]) + "}");
  }
  lines.push_back("</style>");
  lines.insert(lines.end(), table.begin(), table.end());
  return lines;
}

}  // namespace orvane
