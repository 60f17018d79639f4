#include "ui/base/text.hpp"

#include "core/data/cp932.hpp"

namespace orvane::ui {

QString QStringFromCp932(std::string_view cp932) { return QString::fromStdString(ToUtf8(cp932)); }

std::string Cp932FromQString(const QString& text) { return ToCp932(text.toStdString()); }

}  // namespace orvane::ui
