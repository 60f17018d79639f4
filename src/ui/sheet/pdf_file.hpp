#pragma once
// PDF files written whole or not at all: the pages are rendered into memory
// and the file replaced only when they all were.
#include <expected>
#include <filesystem>
#include <functional>
#include <string>

class QPdfWriter;

namespace orvane::ui {

// For the user (UTF-8): the pages could not be rendered.
extern const std::string kCannotRenderPdf;

using PdfPaint = std::function<std::expected<void, std::string>(QPdfWriter&)>;

// Has `paint` render the pages onto a PDF writer and writes the PDF to `path`
// through a temporary file; when `paint` or the write fails, the old file
// stays as it was. The message is for the user (UTF-8).
std::expected<void, std::string> WritePdfFile(const std::filesystem::path& path, const PdfPaint& paint);

}  // namespace orvane::ui
