#include "ui/view/cell_document.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

namespace orvane::ui {

namespace {

// A line break right before a paragraph only ends its line, as in a browser;
// Qt would add an empty line after it. At the start of the cell the break
// leaves one empty line above the paragraph.
QString WithoutBreaksBeforeParagraphs(QString html) {
  static const QRegularExpression leading(QStringLiteral("^<BR>(?=<P[\\s>])"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression inner(QStringLiteral("<BR>(?=<P[\\s>])"), QRegularExpression::CaseInsensitiveOption);
  html.replace(leading, QStringLiteral("<P>&nbsp;</P>"));
  html.replace(inner, QString());
  return html;
}

}  // namespace

std::unique_ptr<QTextDocument> LayOutCell(const QString& html, const QFont& font, int width) {
  auto document = std::make_unique<QTextDocument>();
  document->setDocumentMargin(1);
  document->setDefaultFont(font);
  document->setDefaultStyleSheet(QStringLiteral("p { margin:0; }"));
  // Past-run texts line up by blank padding, so blanks must not collapse.
  document->setHtml(QStringLiteral("<div style=\"white-space:pre-wrap\">") + WithoutBreaksBeforeParagraphs(html) +
                    QStringLiteral("</div>"));
  QTextCursor cursor(document.get());
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    cursor.setPosition(block.position());
    QTextBlockFormat format = block.blockFormat();
    format.setLineHeight(kCellLineHeight, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(format);
    // Keeps the shaped glyphs after the layout; without it every draw shapes
    // the text again.
    block.layout()->setCacheEnabled(true);
  }
  document->setTextWidth(width);
  return document;
}

QPointF CellTextOrigin(const QTextDocument& document, const QRect& rect) {
  const qreal spare = rect.height() - document.size().height();
  return {static_cast<qreal>(rect.left()), rect.top() + std::max<qreal>(0, spare / 2)};
}

void DrawCellText(QPainter& painter, const QTextDocument& document, const QRect& rect, const QColor& colour) {
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, colour);
  const QPointF origin = CellTextOrigin(document, rect);
  context.clip = QRectF(QPointF(0, 0), QSizeF(rect.width(), rect.bottom() - origin.y() + 1));
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.translate(origin);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace orvane::ui
