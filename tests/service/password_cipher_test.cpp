#include "core/service/password_cipher.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/data/cp932.hpp"
#include "core/service/aes_ecb.hpp"
#include "core/service/base64.hpp"

namespace orvane {
namespace {

// Expected texts made with `openssl enc -aes-256-ecb` under the key
// "Mux_Pile" followed by 24 zero bytes (its padding is PKCS #7 as well).
TEST(PasswordCipher, EncryptsToKnownTexts) {
  const struct {
    std::string password;
    const char* stored;
  } cases[] = {
      {"", ""},
      {"a", "IqG1RUMlkMpeA3kuRY1L1g=="},
      {"abcdefghijklmno", "NjbfKBDHDG5cx3OmXEhyRQ=="},                       // 15 bytes: one block
      {"abcdefghijklmnop", "7M2eqgeW3d9O1xL+sQcK0cQitdKDZcEjLDbwklhQs40="},  // 16: a whole block of padding
      {"abcdefghijklmnopq", "7M2eqgeW3d9O1xL+sQcK0aBrqpnqDIAwSt/LJ/WhhL4="},
      {ToCp932("パスワード"), "CCIBzdI7yW3drvTPH46Wpg=="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncryptPassword(c.password), c.stored) << c.password.size() << " bytes";
    const auto back = DecryptPassword(c.stored);
    ASSERT_TRUE(back.has_value()) << c.stored;
    EXPECT_EQ(*back, c.password);
  }
  EXPECT_EQ(EncryptPassword("abcdefghijklmnop").size(), 44u);
}

TEST(PasswordCipher, ReadsTheLastByteAsThePaddingLength) {
  const struct {
    const char* stored;
    const char* password;
  } cases[] = {
      {"SKjtpZ42J8Woj9413MDw7Q==", ""},               // last byte 0
      {"zIkpl+x2l7rmfhNPp76bCA==", ""},               // last byte 17
      {"4iV936I4aZ4fgjrqLQIzIw==", "abcdefghijklm"},  // ends 01 02 03: three bytes dropped, the others not checked
      {"xCK10oNlwSMsNvCSWFCzjQ==", ""},               // a padding block alone: all sixteen bytes dropped
      {"7M2eqgeW3d9O1xL+sQcK0cQitdKDZcEjLDbwklhQs40", "abcdefghijklmnop"},     // "=" may be missing
      {"=7M2eqgeW3d9O1x=L+sQcK0cQitdKDZcEjLDbwklhQs40=", "abcdefghijklmnop"},  // and is skipped anywhere
  };
  for (const auto& c : cases) {
    const auto password = DecryptPassword(c.stored);
    ASSERT_TRUE(password.has_value()) << c.stored;
    EXPECT_EQ(*password, c.password) << c.stored;
  }
}

TEST(PasswordCipher, RefusesWhatIsNoBase64OfWholeBlocks) {
  for (const char* stored : {
           "IqG1RUMlkMpeA3kuRY1L",          // 15 bytes: shorter than a block
           "YWJj",                          // 3 bytes
           "IqG1RUMlkMpeA3kuRY1L1g==YWJj",  // a block and 3 bytes more
           "IqG1RUMlkMpeA3kuRY1L1gA",       // a block and 1 byte more
           "IqG1RUMlkMpeA3kuRY1L1g=!",      // not the alphabet
           "IqG1RUMlkMpeA3kuRY1L 1g==",     // a blank
           "IqG1RUMlkMpeA3kuRY1L1gAAA",     // a last character that holds no whole byte
           "====",
       }) {
    const auto password = DecryptPassword(stored);
    ASSERT_FALSE(password.has_value()) << stored;
    EXPECT_FALSE(password.error().empty());
  }
}

std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return bytes;
}

// The AES-256 example of FIPS 197 (appendix C.3): each platform's library
// must give the same blocks, block by block (ECB), in both directions.
TEST(AesEcb, GivesTheStandardsExampleBlockByBlock) {
  AesKey key{};
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<unsigned char>(i);
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  const std::string cipher = FromHex("8ea2b7ca516745bfeafc49904b496089");
  EXPECT_EQ(AesEcb(plain, key, true), cipher);
  EXPECT_EQ(AesEcb(cipher, key, false), plain);
  EXPECT_EQ(AesEcb(plain + plain, key, true), cipher + cipher);
  EXPECT_EQ(AesEcb(cipher + cipher, key, false), plain + plain);
  EXPECT_EQ(AesEcb("", key, true), "");
}

TEST(AesEcb, GivesNothingForPartOfABlock) {
  AesKey key{};
  EXPECT_EQ(AesEcb(std::string(15, 'a'), key, true), "");
  EXPECT_EQ(AesEcb(std::string(17, 'a'), key, false), "");
}

TEST(AesEcb, WipesTheKey) {
  AesKey key;
  key.fill(0xA5);
  WipeKey(key);
  EXPECT_EQ(key, AesKey{});
}

TEST(Base64, EncodesAndDecodesEveryRemainder) {
  const struct {
    std::string bytes;
    const char* text;
  } cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xFB\xFF", 2), "+/8="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
  }
}

}  // namespace
}  // namespace orvane
