#include "core/service/password_cipher.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

#include "core/service/base64.hpp"

namespace orvane {
namespace {

constexpr size_t kBlock = 16;
constexpr std::string_view kKeyString = "Mux_Pile";
// An initialisation vector is set as well, but ECB uses none, so it has no
// effect on the stored text.

using Key = std::array<unsigned char, 32>;

// The key string XORed cyclically into a block of zero bytes.
Key KeyBlock() {
  Key key{};
  for (size_t i = 0; i < kKeyString.size(); ++i) key[i % key.size()] ^= static_cast<unsigned char>(kKeyString[i]);
  return key;
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs AES-256-ECB over whole blocks, without padding of its own.
std::string Transform(std::string_view input, bool encrypt) {
  Key key = KeyBlock();
  const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  std::string output(input.size() + kBlock, '\0');
  int written = 0;
  int finalWritten = 0;
  const bool ok =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
      EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &finalWritten) == 1;
  OPENSSL_cleanse(key.data(), key.size());
  output.resize(ok ? static_cast<size_t>(written + finalWritten) : 0);
  return output;
}

}  // namespace

std::string EncryptPassword(std::string_view password) {
  if (password.empty()) return {};
  const size_t padding = kBlock - password.size() % kBlock;  // 1..16, a whole block when already aligned
  std::string padded(password);
  padded.append(padding, static_cast<char>(padding));
  return Base64Encode(Transform(padded, true));
}

std::expected<std::string, std::string> DecryptPassword(std::string_view stored) {
  if (stored.empty()) return std::string();
  const auto data = Base64Decode(stored);
  if (!data || data->size() < kBlock || data->size() % kBlock != 0) {
    return std::unexpected(
        std::string("保存されているパスワードを読み取れませんでした。パスワードを入力し直してください。"));
  }
  std::string plain = Transform(*data, false);
  const auto padding = plain.empty() ? 0u : static_cast<unsigned char>(plain.back());
  if (padding < 1 || padding > kBlock) return std::string();
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace orvane
