/*
 * Turns a cell's mini-HTML into paragraphs of styled text in one left-to-right pass.
 * MarkupReader::Read scans the input and hands plain text, entities and newlines to Append, and
 * tags to Take. Take keeps a stack of open elements, and Restyle merges their formats into the
 * current format, which Append stamps onto the text it adds. EndParagraph moves the paragraph
 * being built into the result when a <P> opens or closes, and once more at the end. Anything that
 * does not parse as a tag or an entity stays literal text, so no input is rejected.
 */
#include "ui/view/cell_markup.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QTextCharFormat>
#include <optional>

namespace orvane::ui {
namespace {

// The ';' is looked for among the '&' and the nine characters after it, which is the length of the
// longest numeric entity accepted; a longer run, such as one padded with leading zeros, stays
// text.
constexpr qsizetype kLongestEntity = 10;  // "&#1114111;"

struct Tag {
  QString name;  // lower case
  bool closing = false;
  // A view into the caller's html, holding everything between the name and the '>', e.g. "
  // ALIGN=center", or "/" for "<br/>".
  QStringView attributes;
  qsizetype end = 0;  // just after the '>'
};

// The tag starting at html[at] == '<'; none when no tag name follows or the '>' is missing.
std::optional<Tag> ReadTag(QStringView html, qsizetype at) {
  Tag tag;
  qsizetype i = at + 1;
  if (i < html.size() && html[i] == u'/') {
    tag.closing = true;
    ++i;
  }
  const qsizetype nameStart = i;
  while (i < html.size() && html[i].isLetterOrNumber()) ++i;
  // The empty-name test comes first, so html[nameStart] is never read past the end; a name must
  // start with a letter, so "< p>" and "<1>" remain text.
  if (i == nameStart || !html[nameStart].isLetter()) return std::nullopt;
  // This is the first '>' after the name, even when it stands inside a quoted attribute value.
  const qsizetype close = html.indexOf(u'>', i);
  if (close < 0) return std::nullopt;
  tag.name = html.sliced(nameStart, i - nameStart).toString().toLower();
  tag.attributes = html.sliced(i, close - i);
  tag.end = close + 1;
  return tag;
}

// The value of attribute `name` (any case), quoted or bare.
std::optional<QString> Attribute(QStringView attributes, QLatin1StringView name) {
  qsizetype i = 0;
  const auto skipBlanks = [&] {
    while (i < attributes.size() && attributes[i].isSpace()) ++i;
  };
  // Walks the key[=value] pairs left to right and the first matching key wins; a key without '='
  // gives an empty value. Each pass consumes at least one character, so the loop ends when the
  // attributes run out.
  while (true) {
    skipBlanks();
    if (i >= attributes.size()) return std::nullopt;
    const qsizetype nameStart = i;
    while (i < attributes.size() && !attributes[i].isSpace() && attributes[i] != u'=') ++i;
    const QStringView key = attributes.sliced(nameStart, i - nameStart);
    skipBlanks();
    QStringView value;
    if (i < attributes.size() && attributes[i] == u'=') {
      ++i;
      skipBlanks();
      if (i < attributes.size() && (attributes[i] == u'"' || attributes[i] == u'\'')) {
        const QChar quote = attributes[i++];
        qsizetype end = attributes.indexOf(quote, i);
        // An unclosed quote takes the rest of the attributes as the value.
        if (end < 0) end = attributes.size();
        value = attributes.sliced(i, end - i);
        i = std::min(end + 1, attributes.size());
      } else {
        const qsizetype valueStart = i;
        while (i < attributes.size() && !attributes[i].isSpace()) ++i;
        value = attributes.sliced(valueStart, i - valueStart);
      }
    }
    // E.g. for ` color="#ff0000" HREF=x` and name "href", the first key fails and the second
    // returns "x".
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value.toString();
  }
}

// Any other value, including a missing ALIGN, gives left; AlignAbsolute keeps left and right from
// being mirrored by the text direction.
Qt::Alignment AlignmentOf(QStringView value) {
  const QString align = value.trimmed().toString().toLower();
  if (align == u"center") return Qt::AlignHCenter;
  if (align == u"right") return Qt::AlignRight | Qt::AlignAbsolute;
  if (align == u"justify") return Qt::AlignJustify;
  return Qt::AlignLeft | Qt::AlignAbsolute;
}

// The character of the entity at html[at] == '&' and the length it takes;
// none for anything else (the '&' is then text).
std::optional<std::pair<QString, qsizetype>> ReadEntity(QStringView html, qsizetype at) {
  // The window is clipped to the rest of html, so an '&' near the end reads no further than the
  // end.
  const qsizetype semicolon = html.sliced(at, std::min(kLongestEntity, html.size() - at)).indexOf(u';');
  // Position 0 is the '&' itself; position 1 means "&;", which has an empty name.
  if (semicolon < 2) return std::nullopt;
  const QStringView name = html.sliced(at + 1, semicolon - 1);
  // Example: in "&#65;" the ';' is at 4, so the name is "#65", the length is 5, and the result is
  // "A".
  const qsizetype length = semicolon + 1;
  static const std::pair<QLatin1StringView, char16_t> named[] = {
      {QLatin1StringView("nbsp"), u'\u00A0'}, {QLatin1StringView("amp"), u'&'}, {QLatin1StringView("lt"), u'<'},
      {QLatin1StringView("gt"), u'>'},        {QLatin1StringView("quot"), u'"'}};
  for (const auto& [entity, character] : named) {
    // Names compare case-sensitively, so "&AMP;" falls through to the numeric test and stays text.
    if (name == entity) return std::pair{QString(QChar(character)), length};
  }
  if (name.front() != u'#') return std::nullopt;
  bool ok = false;
  // "#x41" or "#X41" is read in base 16 from its third character; otherwise the number is read in
  // base 10 from its second.
  const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
  const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
  // NUL, values past U+10FFFF and lone surrogate halves are refused, as is a failed toUInt such as
  // "&#;" or "&#12a;"; the '&' then stays text.
  if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  const char32_t ucs4 = code;
  return std::pair{QString::fromUcs4(&ucs4, 1), length};
}

// Where the text from html[at] on meets a '<', a '&' or a newline.
qsizetype PlainTextEnd(QStringView html, qsizetype at) {
  while (at < html.size() && html[at] != u'<' && html[at] != u'&' && html[at] != u'\n') ++at;
  return at;
}

// "<BR>" right before "<P>" or "<P ...>".
bool IsBreakBeforeParagraph(QStringView html, qsizetype at) {
  constexpr qsizetype kBreak = 4;
  // Seven characters are needed: "<BR><P" and the one after it, which must be '>' or a blank, so
  // that "<BR><PRE>" does not count.
  if (html.sliced(at).size() < kBreak + 3 ||
      html.sliced(at, kBreak + 2).compare(QLatin1StringView("<BR><P"), Qt::CaseInsensitive) != 0) {
    return false;
  }
  const QChar next = html[at + kBreak + 2];
  return next == u'>' || next.isSpace();
}

// Good for one Read only, because Read moves its paragraphs out.
class MarkupReader {
 public:
  std::vector<CellParagraph> Read(QStringView html) {
    qsizetype i = 0;
    while (i < html.size()) {
      const qsizetype text = PlainTextEnd(html, i);
      if (text > i) {
        Append(html.sliced(i, text - i));
        i = text;
        continue;
      }
      if (html[i] == u'<') {
        if (const auto tag = ReadTag(html, i)) {
          // A <BR> right before a <P> is dropped, because the paragraph starts a new line anyway.
          // At position 0 the current paragraph is still empty and would be dropped, so a no-break
          // space keeps it as one blank line above.
          if (tag->name == u"br" && !tag->closing && IsBreakBeforeParagraph(html, i)) {
            if (i == 0) {
              Append(u"\u00A0");
              EndParagraph();
            }
          } else {
            Take(*tag);
          }
          i = tag->end;
          continue;
        }
      } else if (html[i] == u'&') {
        if (const auto entity = ReadEntity(html, i)) {
          Append(entity->first);
          i += entity->second;
          continue;
        }
      }
      // A '<' or '&' that starts nothing is text; a newline breaks the line.
      Append(html[i] == u'\n' ? QStringView(u"\u2028") : html.sliced(i, 1));
      ++i;
    }
    EndParagraph();
    // Empty input, or markup that yields no text, still gives one empty paragraph.
    if (paragraphs_.empty()) paragraphs_.emplace_back();
    return std::move(paragraphs_);
  }

 private:
  struct Element {
    QString name;
    QTextCharFormat format;  // what the element sets on its text
  };

  void Take(const Tag& tag) {
    if (tag.name == u"br") {
      if (!tag.closing) Append(u"\u2028");
      return;
    }
    if (tag.name == u"p") {
      // Opening a <P> while one is open closes the old one first, together with any <B>, <font> or
      // <A> opened inside it. Formatting opened outside a <P> carries across paragraphs, because
      // open_ outlives EndParagraph.
      const bool inParagraph = IsOpen(u"p");
      if (tag.closing && !inParagraph) return;
      if (inParagraph) Close(u"p");
      EndParagraph();
      if (!tag.closing) {
        // The alignment is set after EndParagraph, so it lands on the new paragraph and not on the
        // one just finished.
        current_.alignment = AlignmentOf(Attribute(tag.attributes, QLatin1StringView("align")).value_or(QString()));
        Open({tag.name, {}});
      }
      return;
    }
    // Other tags are neither opened nor closed; their text is kept and is not styled by them.
    if (tag.name != u"font" && tag.name != u"b" && tag.name != u"a") return;
    if (tag.closing) {
      Close(tag.name);
      return;
    }
    QTextCharFormat format;
    if (tag.name == u"b") {
      format.setFontWeight(QFont::Bold);
    } else if (tag.name == u"font") {
      if (const auto colour = Attribute(tag.attributes, QLatin1StringView("color"))) {
        if (const QColor c = QColor::fromString(*colour); c.isValid()) format.setForeground(c);
      }
    } else if (const auto href = Attribute(tag.attributes, QLatin1StringView("href")); href && !href->isEmpty()) {
      format.setAnchor(true);
      format.setAnchorHref(*href);
      format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
      format.setForeground(QGuiApplication::palette().link());
    }
    Open({tag.name, format});
  }

  bool IsOpen(QStringView name) const {
    return std::ranges::any_of(open_, [&](const Element& e) { return e.name == name; });
  }
  void Open(Element element) {
    open_.push_back(std::move(element));
    Restyle();
  }
  // Closes the innermost open `name` and every element inside it; a closing
  // tag that matches nothing open is ignored.
  void Close(QStringView name) {
    if (!IsOpen(name)) return;
    while (open_.back().name != name) open_.pop_back();
    open_.pop_back();
    Restyle();
  }
  void Restyle() {
    format_ = QTextCharFormat();
    // Formats merge from outer to inner, so inner properties win; e.g. a <font color> inside an
    // <A> overrides the link colour.
    for (const Element& element : open_) format_.merge(element.format);
  }

  void Append(QStringView text) {
    const auto start = static_cast<int>(current_.text.size());
    current_.text += text;
    // Unstyled text gets no range, which keeps formats limited to styled runs.
    if (format_.properties().isEmpty()) return;
    QList<QTextLayout::FormatRange>& formats = current_.formats;
    // A contiguous run with an equal format is extended; e.g. "<B>a&amp;b</B>" appends "a", "&"
    // and "b" as one range with start 0 and length 3.
    if (!formats.isEmpty() && formats.back().start + formats.back().length == start && formats.back().format == format_) {
      formats.back().length += static_cast<int>(text.size());
    } else {
      formats.append({start, static_cast<int>(text.size()), format_});
    }
  }
  void EndParagraph() {
    // A paragraph with no text, e.g. "<P></P>", is dropped together with its alignment.
    if (!current_.text.isEmpty()) paragraphs_.push_back(std::move(current_));
    current_ = {};
  }

  std::vector<CellParagraph> paragraphs_;
  CellParagraph current_;
  std::vector<Element> open_;
  QTextCharFormat format_;
};

}  // namespace

std::vector<CellParagraph> ParseCellMarkup(QStringView html) { return MarkupReader().Read(html); }

}  // namespace orvane::ui
