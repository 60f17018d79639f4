#include "core/service/password_cipher.hpp"

#include "core/service/aes_ecb.hpp"
#include "core/service/base64.hpp"

namespace orvane {
namespace {

constexpr std::string_view kKeyString = "Mux_Pile";
// An initialisation vector is set as well, but ECB uses none, so it has no
// effect on the stored text.

// The key string XORed cyclically into a block of zero bytes.
AesKey KeyBlock() {
  AesKey key{};
  for (size_t i = 0; i < kKeyString.size(); ++i) key[i % key.size()] ^= static_cast<unsigned char>(kKeyString[i]);
  return key;
}

std::string Transform(std::string_view input, bool encrypt) {
  AesKey key = KeyBlock();
  std::string output = AesEcb(input, key, encrypt);
  WipeKey(key);
  return output;
}

}  // namespace

std::string EncryptPassword(std::string_view password) {
  if (password.empty()) return {};
  const size_t padding = kAesBlock - password.size() % kAesBlock;  // 1..16, a whole block when already aligned
  std::string padded(password);
  padded.append(padding, static_cast<char>(padding));
  return Base64Encode(Transform(padded, true));
}

std::expected<std::string, std::string> DecryptPassword(std::string_view stored) {
  if (stored.empty()) return std::string();
  const auto data = Base64Decode(stored);
  if (!data || data->size() < kAesBlock || data->size() % kAesBlock != 0) {
    return std::unexpected(
        std::string("保存されているパスワードを読み取れませんでした。パスワードを入力し直してください。"));
  }
  std::string plain = Transform(*data, false);
  // Empty when the cipher failed: then no byte tells a padding length.
  const size_t padding = plain.empty() ? 0 : static_cast<unsigned char>(plain.back());
  if (padding < 1 || padding > kAesBlock) return std::string();
  plain.erase(plain.size() - padding);
  return plain;
}

}  // namespace orvane
