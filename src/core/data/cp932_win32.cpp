// Code page 932 through the Win32 code-page API, giving the same bytes as
// iconv's CP932 does elsewhere: the two tables differ in a few places, pinned
// here, and a conversion goes character by character so that each bad byte
// gives one replacement, as the iconv path does.
#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#include <array>
#include <optional>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {

constexpr UINT kCodePage = 932;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// Windows maps these single bytes to U+0080 and U+F8F0-U+F8F3; iconv knows
// no character for them.
bool IsInvalidSingleByte(unsigned char byte) { return byte == 0x80 || byte == 0xA0 || byte >= 0xFD; }

// Characters iconv writes that Windows gives only as a best fit (or not at
// all), and the private-use characters Windows gives for the bytes above.
struct Pinned {
  char32_t codePoint;
  std::string_view bytes;  // empty: no CP932 form
};
constexpr std::array<Pinned, 14> kPinned{{
    {0x0080, ""},
    {0x00A2, "\x81\x91"},  // ¢
    {0x00A3, "\x81\x92"},  // £
    {0x00A5, "\x5C"},      // ¥
    {0x00AC, "\x81\xCA"},  // ¬
    {0x2014, "\x81\x5C"},  // —
    {0x2016, "\x81\x61"},  // ‖
    {0x203E, "\x7E"},      // ‾
    {0x2212, "\x81\x7C"},  // −
    {0x301C, "\x81\x60"},  // 〜
    {0xF8F0, ""},
    {0xF8F1, ""},
    {0xF8F2, ""},
    {0xF8F3, ""},
}};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character of the CP932 sequence `bytes` (one or two bytes), if it has one.
std::optional<char32_t> DecodeOne(std::string_view bytes) {
  wchar_t wide[2];
  const int n = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                    wide, 2);
  if (n != 1) return std::nullopt;
  return static_cast<char32_t>(wide[0]);
}

struct Utf8Char {
  char32_t codePoint;
  size_t length;
};

// The well-formed UTF-8 sequence at the start of `in` (no overlong forms, no
// surrogates, nothing past U+10FFFF), if there is one.
std::optional<Utf8Char> DecodeUtf8(std::string_view in) {
  const auto lead = static_cast<unsigned char>(in[0]);
  if (lead < 0x80) return Utf8Char{lead, 1};
  size_t length;
  char32_t c;
  char32_t lowest;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (in.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(in[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return Utf8Char{c, length};
}

// The CP932 bytes of `c` as iconv gives them, without a best fit; nullopt
// when it has none.
std::optional<std::string> EncodeOne(char32_t c) {
  const auto pinned = std::ranges::find(kPinned, c, &Pinned::codePoint);
  if (pinned != kPinned.end()) {
    if (pinned->bytes.empty()) return std::nullopt;
    return std::string(pinned->bytes);
  }
  if (c >= 0xE0000 && c <= 0xE007F) return std::string();  // iconv drops the tag characters
  if (c > 0xFFFF) return std::nullopt;                       // code page 932 has nothing outside the first plane
  const auto wide = static_cast<wchar_t>(c);
  char bytes[4];
  BOOL usedDefault = FALSE;
  const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes, nullptr,
                                    &usedDefault);
  if (n <= 0 || usedDefault) return std::nullopt;
  return std::string(bytes, static_cast<size_t>(n));
}

}  // namespace

std::string ToUtf8(std::string_view cp932) {
  std::string out;
  out.reserve(cp932.size() * 2);
  for (size_t at = 0; at < cp932.size();) {
    const auto byte = static_cast<unsigned char>(cp932[at]);
    const size_t length = IsLeadByte(byte) && at + 1 < cp932.size() ? 2 : 1;
    const std::optional<char32_t> c =
        IsInvalidSingleByte(byte) || (IsLeadByte(byte) && length == 1) ? std::nullopt
                                                                        : DecodeOne(cp932.substr(at, length));
    if (c) {
      AppendUtf8(out, *c);
      at += length;
    } else {
      out += kReplacementUtf8;
      ++at;  // the next byte may begin a character of its own
    }
  }
  return out;
}

std::string ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<Utf8Char> c = DecodeUtf8(utf8.substr(at));
    const std::optional<std::string> bytes = c ? EncodeOne(c->codePoint) : std::nullopt;
    if (bytes) {
      out += *bytes;
      at += c->length;
    } else {
      // One "?" per byte: the rest of an unmappable character's sequence is
      // not UTF-8 on its own and gives its own "?".
      out += '?';
      ++at;
    }
  }
  return out;
}

}  // namespace orvane

#endif  // _WIN32
