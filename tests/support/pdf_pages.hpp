#pragma once
// Reading back the PDFs the program writes.
#include <string_view>

namespace orvane::test {

// The number of page objects in a PDF (the page tree itself not counted).
int PdfPageCount(std::string_view pdf);

}  // namespace orvane::test
