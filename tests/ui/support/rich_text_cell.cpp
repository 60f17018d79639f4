#include "ui/support/rich_text_cell.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "ui/view/cell_text.hpp"

namespace orvane::ui::test {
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

std::unique_ptr<QTextDocument> LayOut(const QString& html, const QFont& font, int width) {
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
  }
  document->setTextWidth(width);
  return document;
}

}  // namespace

void DrawRichTextCell(QPainter& painter, const QString& html, const QFont& font, const QRect& rect, QPointF origin,
                      const QColor& colour) {
  const auto document = LayOut(html, font, rect.width());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, colour);
  context.clip = QRectF(QPointF(0, 0), QSizeF(rect.width(), rect.bottom() - origin.y() + 1));
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.translate(origin);
  document->documentLayout()->draw(&painter, context);
  painter.restore();
}

qreal RichTextCellHeight(const QString& html, const QFont& font, int width) {
  return LayOut(html, font, width)->size().height();
}

}  // namespace orvane::ui::test
