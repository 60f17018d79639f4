#pragma once
// AES-256 in ECB mode over whole 16-byte blocks, without padding of its own:
// the block cipher under the stored password, from the platform's crypto
// library (OpenSSL's libcrypto; CNG on Windows).
#include <array>
#include <string>
#include <string_view>

namespace orvane {

inline constexpr size_t kAesBlock = 16;
using AesKey = std::array<unsigned char, 32>;

// `input` is a whole number of blocks; the empty text when the library fails.
std::string AesEcb(std::string_view input, const AesKey& key, bool encrypt);

// Overwrites the key so that the compiler cannot leave it out.
void WipeKey(AesKey& key);

}  // namespace orvane
