#pragma once
// The stored password: AES-256 in ECB mode under a fixed key, PKCS #7
// padding, written as Base64. It keeps a password out of plain sight in the
// settings and nothing more; anyone with this program can read it back.
#include <expected>
#include <string>
#include <string_view>

namespace orvane {

// The empty password gives the empty text.
std::string EncryptPassword(std::string_view password);

// The empty text gives the empty password. A text that is no Base64 of whole
// 16-byte blocks (at least one) fails with a message for the user (UTF-8); a
// last decrypted byte outside 1..16 gives the empty password.
std::expected<std::string, std::string> DecryptPassword(std::string_view stored);

}  // namespace orvane
