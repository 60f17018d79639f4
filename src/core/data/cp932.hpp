#pragma once
// The one place where text changes character set. The core keeps all text as
// code page 932 bytes; Qt and the CLI's standard output want UTF-8. iconv's
// CP932 on Linux, the Win32 code-page API on Windows: both give the same bytes.
#include <string>
#include <string_view>

namespace orvane {

// CP932 bytes to UTF-8. Each byte that begins no valid CP932 character
// becomes one U+FFFD; the conversion goes on with the byte after it.
std::string ToUtf8(std::string_view cp932);

// UTF-8 to CP932 bytes. Each byte of a character without a CP932 form, and
// each byte that begins no well-formed UTF-8 character, becomes "?".
std::string ToCp932(std::string_view utf8);

}  // namespace orvane
