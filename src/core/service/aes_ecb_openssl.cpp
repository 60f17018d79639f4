// The password's AES through OpenSSL's libcrypto.
#ifndef _WIN32
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "core/service/aes_ecb.hpp"

namespace orvane {
namespace {

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

std::string AesEcb(std::string_view input, const AesKey& key, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
  // One spare block covers the most EVP_CipherUpdate may write; with padding off the final call
  // adds nothing, and the text is cut back to what was written.
  std::string output(input.size() + kAesBlock, '\0');
  int written = 0;
  int finalWritten = 0;
  // The && chain stops at the first failing step, so a null context or a failed setup skips the
  // rest and leaves the output empty.
  const bool ok =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) == 1 &&
      EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
      EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &finalWritten) == 1;
  output.resize(ok ? static_cast<size_t>(written + finalWritten) : 0);
  return output;
}

void WipeKey(AesKey& key) { OPENSSL_cleanse(key.data(), key.size()); }

}  // namespace orvane
#endif  // _WIN32
