/*
 * Paints a PDF into an in-memory buffer through the caller's paint function. The bytes go to the
 * atomic file write only when painting succeeded.
 */
#include "ui/sheet/pdf_file.hpp"

#include <QBuffer>
#include <QPdfWriter>

#include "core/data/line_reader.hpp"

namespace orvane::ui {

const std::string kCannotRenderPdf = "PDFを作成できません。";

std::expected<void, std::string> WritePdfFile(const std::filesystem::path& path, const PdfPaint& paint) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Orvane"));
    if (auto painted = paint(writer); !painted) return painted;
  }
  // The writer and the buffer have left scope by here, so nothing still writes into `bytes` while
  // they are copied out.
  return WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace orvane::ui
