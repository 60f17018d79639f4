/*
 * Builds the program's fonts from ordered lists of families, where the first installed family is
 * used and the later ones are fallbacks.
 */
#include "ui/base/fonts.hpp"

#include <QStringList>

namespace orvane::ui {
namespace {

QFont FontOf(const QStringList& families, int pixelSize) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelSize);
  return font;
}

}  // namespace

QFont ProportionalFont(int pixelSize) {
  return FontOf({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("Noto Sans CJK JP"),
                 QStringLiteral("sans-serif")},
                pixelSize);
}

QFont FixedFont(int pixelSize) {
  QFont font = FontOf({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                       QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")},
                      pixelSize);
  // The TypeWriter hint asks for a fixed-pitch face when none of the named families is installed.
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

QStringList SerifTitleFamilies() {
  return {QStringLiteral("Noto Serif CJK JP"), QStringLiteral("Yu Mincho"), QStringLiteral("ＭＳ Ｐ明朝"),
          QStringLiteral("serif")};
}

}  // namespace orvane::ui
