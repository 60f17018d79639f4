#pragma once
// UTF-8 and the UTF-16 of Windows' own calls (Windows only).
#include <string>
#include <string_view>

namespace orvane::cli {

// Unpaired surrogates and invalid bytes become U+FFFD.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);

}  // namespace orvane::cli
