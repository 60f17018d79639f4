#pragma once
// The core keeps text as CP932 bytes, Qt as UTF-16: every window converts
// between them with these two functions.
#include <QString>
#include <string>
#include <string_view>

namespace orvane::ui {

QString QStringFromCp932(std::string_view cp932);
// Characters without a CP932 form become "?".
std::string Cp932FromQString(const QString& text);

}  // namespace orvane::ui
