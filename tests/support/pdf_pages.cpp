/*
 * Counts the occurrences of "/Type /Page", skipping those that continue as "/Type /Pages" (the
 * page tree).
 */
#include "support/pdf_pages.hpp"

namespace orvane::test {

int PdfPageCount(std::string_view pdf) {
  constexpr std::string_view kPage = "/Type /Page", kPageTree = "/Type /Pages";
  int pages = 0;
  for (size_t at = pdf.find(kPage); at != std::string_view::npos; at = pdf.find(kPage, at + 1)) {
    if (!pdf.substr(at).starts_with(kPageTree)) ++pages;
  }
  return pages;
}

}  // namespace orvane::test
