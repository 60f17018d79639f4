#pragma once
// The grid cells' mini-HTML read into paragraphs of styled text, as the rich
// text engine reads it inside a pre-wrap block: <BR> breaks the line, <P> (with
// ALIGN left, center or right) makes a paragraph, <font color>, <B> and <A HREF>
// (underlined, in the link colour) style the runs, &nbsp; &amp; &lt; &gt;
// &quot; and &#N; are characters. A line break right before a paragraph only
// ends its line; at the start of the cell it leaves an empty line above the
// paragraph. Other tags are skipped and their text kept; no input fails.
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextLayout>
#include <vector>

namespace orvane::ui {

struct CellParagraph {
  QString text;  // line breaks as U+2028
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute;
  // Styled runs; unstyled text has none, and neighbouring runs differ.
  QList<QTextLayout::FormatRange> formats;
};

// At least one paragraph, the last one possibly empty only when it is the only one.
std::vector<CellParagraph> ParseCellMarkup(QStringView html);

}  // namespace orvane::ui
