/*
 * Recovers the shown text of a PDF. Objects splits the file into numbered objects and inflates
 * their deflated streams, ReadCMap turns a ToUnicode map into a table from glyph codes to text,
 * and PdfText first pairs each font object with its table, then walks every content stream's text
 * operators. Each four-digit glyph code is translated through the font selected last, and the end
 * of each text object adds a line break.
 */
#include "ui/support/pdf_text.hpp"

#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <map>

namespace orvane::ui::test {
namespace {

using GlyphMap = QHash<uint, QString>;

struct PdfObject {
  QByteArray dictionary;
  QByteArray stream;  // inflated
};

// Every numbered object with its stream (the writer's streams are deflated or plain).
std::map<int, PdfObject> Objects(const QByteArray& pdf) {
  std::map<int, PdfObject> objects;
  static const QRegularExpression start(QStringLiteral("(?:^|\\n)(\\d+) 0 obj\\n"));
  // fromLatin1 maps each byte to one character, so match offsets are byte offsets into `pdf` as
  // well.
  for (const QRegularExpressionMatch& match : start.globalMatch(QString::fromLatin1(pdf))) {
    const qsizetype body = match.capturedEnd();
    // Without an "endobj" the object runs to the end of the file.
    const qsizetype end = pdf.indexOf("endobj", body);
    PdfObject object;
    object.dictionary = pdf.sliced(body, (end < 0 ? pdf.size() : end) - body);
    if (const qsizetype stream = object.dictionary.indexOf("stream\n"); stream >= 0) {
      // 7 is the length of "stream\n"; the data ends before the last "\nendstream".
      const qsizetype data = stream + 7;
      const QByteArray raw = object.dictionary.sliced(data, object.dictionary.lastIndexOf("\nendstream") - data);
      // The dictionary keeps only what precedes the stream.
      object.dictionary.truncate(stream);
      if (object.dictionary.contains("/FlateDecode")) {
        // qUncompress wants the size first; it grows a guess that is too small.
        QByteArray sized(4, '\0');
        // The prefix is a big-endian size guess of four times the raw size, e.g. 4000 for 1000
        // deflated bytes.
        qToBigEndian<quint32>(static_cast<quint32>(raw.size() * 4), sized.data());
        object.stream = qUncompress(sized + raw);
      } else {
        object.stream = raw;
      }
    }
    // A later object with the same number replaces the earlier one.
    objects[match.captured(1).toInt()] = std::move(object);
  }
  return objects;
}

QString FromUtf16Hex(QByteArrayView hex) {
  QString text;
  // Each four hex digits make one UTF-16 unit, e.g. "30C7" gives デ; a tail of fewer than four
  // digits is dropped.
  for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(hex.sliced(i, 4).toUShort(nullptr, 16));
  return text;
}

// A ToUnicode CMap: its bfrange lines "<from> <to> [<u> ...]" and "<from> <to> <u>", its bfchar lines "<glyph> <u>".
GlyphMap ReadCMap(const QByteArray& cmap) {
  GlyphMap glyphs;
  static const QRegularExpression array(QStringLiteral("^<([0-9A-F]+)> <([0-9A-F]+)> \\[([^\\]]*)\\]"));
  static const QRegularExpression range(QStringLiteral("^<([0-9A-F]+)> <([0-9A-F]+)> <([0-9A-F]+)>"));
  static const QRegularExpression single(QStringLiteral("^<([0-9A-F]+)> <([0-9A-F]+)>"));
  static const QRegularExpression hex(QStringLiteral("<([0-9A-F]+)>"));
  bool inMap = false;
  for (const QString& line : QString::fromLatin1(cmap).split(u'\n')) {
    // A line ending in beginbfrange or beginbfchar opens a section, any line starting with "end"
    // closes it, and lines outside a section are skipped.
    if (line.endsWith(QLatin1StringView("beginbfrange")) || line.endsWith(QLatin1StringView("beginbfchar"))) {
      inMap = true;
    } else if (line.startsWith(QLatin1StringView("end"))) {
      inMap = false;
    } else if (!inMap) {
      continue;
    } else if (const auto a = array.match(line); a.hasMatch()) {
      uint glyph = a.captured(1).toUInt(nullptr, 16);
      for (const QRegularExpressionMatch& unicode : hex.globalMatch(a.captured(3))) {
        // Array entries go to consecutive glyphs from the first code: "<0003> <0005> [<0041>
        // <0042>]" maps 3 to A and 4 to B, and the second code is not consulted.
        glyphs[glyph++] = FromUtf16Hex(unicode.captured(1).toLatin1());
      }
    } else if (const auto r = range.match(line); r.hasMatch()) {
      const uint from = r.captured(1).toUInt(nullptr, 16);
      const uint last = r.captured(2).toUInt(nullptr, 16);
      const uint first = r.captured(3).toUInt(nullptr, 16);
      // Glyphs from..last map to the start character plus their offset: "<0010> <0012> <0061>"
      // maps 0x10, 0x11 and 0x12 to a, b and c.
      for (uint glyph = from; glyph <= last; ++glyph) glyphs[glyph] = QString(QChar(first + glyph - from));
    } else if (const auto s = single.match(line); s.hasMatch()) {
      glyphs[s.captured(1).toUInt(nullptr, 16)] = FromUtf16Hex(s.captured(2).toLatin1());
    }
  }
  return glyphs;
}

}  // namespace

QString PdfText(const QByteArray& pdf) {
  const std::map<int, PdfObject> objects = Objects(pdf);
  // Type 0 fonts by object number, as the pages name them ("/F<number>").
  QHash<int, GlyphMap> fonts;
  static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
  for (const auto& [number, object] : objects) {
    const auto m = toUnicode.match(QString::fromLatin1(object.dictionary));
    if (!m.hasMatch()) continue;
    // A ToUnicode reference to an object that is not there leaves the font out.
    const auto cmap = objects.find(m.captured(1).toInt());
    if (cmap != objects.end()) fonts[number] = ReadCMap(cmap->second.stream);
  }
  QString text;
  // One pass over a stream sees the operators in drawing order: Tf selects a font, a hex string
  // before Tj shows glyphs, and ET ends a text object.
  static const QRegularExpression operation(QStringLiteral("/F(\\d+) [0-9.]+ Tf|<([0-9A-F]+)> Tj|\\bET\\b"));
  for (const auto& [number, object] : objects) {
    if (!object.stream.contains("BT\n")) continue;
    // The font starts unset in each stream, so glyphs shown before any Tf become U+FFFD.
    const GlyphMap* font = nullptr;
    for (const QRegularExpressionMatch& m : operation.globalMatch(QString::fromLatin1(object.stream))) {
      if (m.capturedLength(1) > 0) {
        const auto found = fonts.constFind(m.captured(1).toInt());
        // The number after /F is looked up as an object number; an unknown one leaves no font.
        font = found == fonts.cend() ? nullptr : &*found;
      } else if (m.capturedLength(2) > 0) {
        const QString glyphs = m.captured(2);
        // Glyph codes are two bytes, four hex digits each.
        for (qsizetype g = 0; g + 4 <= glyphs.size(); g += 4) {
          const uint glyph = glyphs.sliced(g, 4).toUInt(nullptr, 16);
          text += font && font->contains(glyph) ? font->value(glyph) : QString(QChar::ReplacementCharacter);
        }
      } else {
        text += u'\n';
      }
    }
  }
  return text;
}

}  // namespace orvane::ui::test
