// The stored password's decryption; the input is the stored text. A text
// that decrypts gives a password that encrypts and decrypts back to itself,
// and the input taken as a password does the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/service/password_cipher.hpp"
#include "fuzz_sandbox.hpp"

namespace {

void CheckRoundTrip(std::string_view password) {
  const auto back = orvane::DecryptPassword(orvane::EncryptPassword(password));
  if (!back || *back != password) orvane::fuzz::Fail("a password does not decrypt to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (const auto password = orvane::DecryptPassword(input)) CheckRoundTrip(*password);
  CheckRoundTrip(input);
  return 0;
}
