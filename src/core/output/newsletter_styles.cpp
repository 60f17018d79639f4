#include "core/output/newsletter_styles.hpp"

#include "core/data/cp932.hpp"

namespace orvane {

// A page style is the declaration the export gives a cell in its colours, so
// a data cell of the grid finds its page style by text.
const std::array<std::string, kPageStyles>& PageStyleBodies() {
  static const std::array<std::string, kPageStyles> bodies = [] {
    constexpr std::array<ExportCellStyle, kPageStyles> styles{{
        {Rgb{0x5F, 0xA2, 0xE4}, kWhite, true},
        {kWhite, kBlack},
        {kGrey, kBlack},
        {kBlack, kWhite},
        {Rgb{0xFF, 0x00, 0x00}, kWhite},
        {Rgb{0x00, 0x00, 0xFF}, kWhite},
        {Rgb{0xFF, 0xFF, 0x00}, kBlack},
        {Rgb{0x00, 0x80, 0x00}, kWhite},
        {Rgb{0xFF, 0x99, 0x00}, kBlack},
        {Rgb{0xFF, 0x66, 0xFF}, kBlack},
    }};
    std::array<std::string, kPageStyles> texts;
    for (size_t n = 0; n < kPageStyles; ++n) texts[n] = "{" + ExportDeclaration(styles[n]) + "}";
    return texts;
  }();
  return bodies;
}

std::string ExportDeclaration(const ExportCellStyle& style) {
  static const std::string font = ToCp932(";font-size:9pt;font-family: ＭＳ Ｐゴシック");
  return "background-color: " + style.Background.Hex() + ";color: " + style.Font.Hex() + font +
         (style.Centred ? ";text-align: center" : "") + ";vertical-align: middle";
}

}  // namespace orvane
