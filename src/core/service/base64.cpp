/*
 * Encodes three bytes at a time into four alphabet characters, filling with "=", and decodes by
 * pushing six-bit values into a bit accumulator and taking out a byte whenever eight bits are
 * waiting.
 */
#include "core/service/base64.hpp"

#include <algorithm>
#include <cstdint>

namespace orvane {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  const size_t p = kAlphabet.find(c);
  return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group <<= 8;
      if (k < count) group |= static_cast<unsigned char>(bytes[i + k]);
    }
    for (size_t k = 0; k < 4; ++k) {
      // A group of count bytes needs count + 1 characters: one byte gives two characters and then
      // "==".
      text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
  }
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  int sextets = 0;
  for (char c : text) {
    if (c == '=') continue;
    const int sextet = SextetOf(c);
    if (sextet < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<std::uint32_t>(sextet);
    bitCount += 6;
    ++sextets;
    if (bitCount >= 8) {
      bitCount -= 8;
      // Bits falling off the top of the 32-bit accumulator are already used: at most 13 bits are
      // ever still waiting.
      bytes += static_cast<char>((bits >> bitCount) & 0xFF);
    }
  }
  // A last group of two or three characters yields one or two bytes with its spare bits dropped;
  // one character alone has only six bits.
  if (sextets % 4 == 1) return std::nullopt;
  return bytes;
}

}  // namespace orvane
