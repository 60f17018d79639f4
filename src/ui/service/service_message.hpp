#pragma once
// The core words its messages for a Windows message box (UTF-8, lines ended
// by CR LF); a Qt message box breaks lines at LF alone.
#include <QString>
#include <string_view>

namespace orvane::ui {

QString MessageText(std::string_view utf8);

}  // namespace orvane::ui
