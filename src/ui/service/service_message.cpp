/*
 * Decodes the core's UTF-8 message and turns each CR LF into LF.
 */
#include "ui/service/service_message.hpp"

namespace orvane::ui {

QString MessageText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace orvane::ui
