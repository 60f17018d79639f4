#pragma once
// The text a PDF viewer extracts from the PDFs the program writes: the glyphs
// the pages show, turned into characters through their fonts' ToUnicode maps,
// in the order they are drawn.
#include <QByteArray>
#include <QString>

namespace orvane::ui::test {

// Glyphs that their font's map does not name read as U+FFFD.
QString PdfText(const QByteArray& pdf);

}  // namespace orvane::ui::test
