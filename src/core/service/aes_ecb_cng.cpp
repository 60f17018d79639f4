// The password's AES through Windows' own crypto library (CNG).
#ifdef _WIN32
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <memory>
#include <type_traits>

#include "core/service/aes_ecb.hpp"

namespace orvane {
namespace {

// Deleters for unique_ptr, so the provider and key handle are closed on every early return below.
struct ProviderClose {
  void operator()(BCRYPT_ALG_HANDLE provider) const { BCryptCloseAlgorithmProvider(provider, 0); }
};
struct KeyDestroy {
  void operator()(BCRYPT_KEY_HANDLE key) const { BCryptDestroyKey(key); }
};
using Provider = std::unique_ptr<std::remove_pointer_t<BCRYPT_ALG_HANDLE>, ProviderClose>;
using KeyHandle = std::unique_ptr<std::remove_pointer_t<BCRYPT_KEY_HANDLE>, KeyDestroy>;

// An NTSTATUS is negative exactly when it is an error; success and informational codes are zero or
// positive.
bool Succeeded(NTSTATUS status) { return status >= 0; }

// A provider of AES in ECB mode; empty when CNG refuses.
Provider EcbProvider() {
  BCRYPT_ALG_HANDLE handle = nullptr;
  if (!Succeeded(BCryptOpenAlgorithmProvider(&handle, BCRYPT_AES_ALGORITHM, nullptr, 0))) return {};
  Provider provider(handle);
  // The property takes a mutable byte buffer; sizeof mode counts the terminating null as part of
  // the wide string.
  wchar_t mode[] = BCRYPT_CHAIN_MODE_ECB;
  if (!Succeeded(BCryptSetProperty(handle, BCRYPT_CHAINING_MODE, reinterpret_cast<PUCHAR>(mode), sizeof mode, 0)))
    return {};
  return provider;
}

}  // namespace

std::string AesEcb(std::string_view input, const AesKey& key, bool encrypt) {
  // Each call opens its own provider and key, so no CNG state is kept between calls.
  const Provider provider = EcbProvider();
  if (!provider) return {};
  BCRYPT_KEY_HANDLE keyHandle = nullptr;
  // The 32-byte key makes this AES-256; the API takes a non-const pointer, hence the const_cast.
  if (!Succeeded(BCryptGenerateSymmetricKey(provider.get(), &keyHandle, nullptr, 0, const_cast<PUCHAR>(key.data()),
                                            static_cast<ULONG>(key.size()), 0)))
    return {};
  const KeyHandle keyOwner(keyHandle);
  // Without padding, ECB output is exactly as long as the input.
  std::string output(input.size(), '\0');
  auto* in = reinterpret_cast<PUCHAR>(const_cast<char*>(input.data()));
  auto* out = reinterpret_cast<PUCHAR>(output.data());
  const auto size = static_cast<ULONG>(input.size());
  ULONG written = 0;
  // Flags 0: no padding, the input being whole blocks.
  const NTSTATUS status = encrypt ? BCryptEncrypt(keyHandle, in, size, nullptr, nullptr, 0, out, size, &written, 0)
                                  : BCryptDecrypt(keyHandle, in, size, nullptr, nullptr, 0, out, size, &written, 0);
  // On failure the result is the empty text the header promises.
  output.resize(Succeeded(status) ? written : 0);
  return output;
}

void WipeKey(AesKey& key) { SecureZeroMemory(key.data(), key.size()); }

}  // namespace orvane
#endif  // _WIN32
