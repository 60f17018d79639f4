/*
 * Exercises the path from a settings text to the files offered for download. ServiceSettings
 * parses sections and keys, and ReadProductSection turns one product section into TRvx rows with a
 * file name, a kind, a tax-included price and a URL base. BuildFileList drops rows that are
 * already on disk or listed earlier, and OfferedFiles joins these steps with ListLocalFiles over a
 * folder tree. TaxIncludedPrice is checked against fixed values and against a long double
 * reference rule, and LocalFilesTest gives each test its own temporary folder.
 */
#include "core/service/file_list.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/service/account.hpp"
#include "core/service/tax_price.hpp"

namespace orvane {
namespace {

TEST(TaxIncludedPrice, KnownPrices) {
  // The cases 30 → 31 and 10 → 10 show that the rounding is not half up. INT_MAX gives 2254857829,
  // which is past the int range, so the result is 64-bit. Negative prices mirror the positive
  // ones.
  const std::pair<int, std::int64_t> cases[] = {
      {0, 0},
      {100, 105},
      {200, 210},
      {10, 10},
      {30, 31},
      {70, 74},
      {210, 220},
      {1, 1},
      {-100, -105},
      {-30, -31},
      {INT_MAX, 2254857829},
  };
  for (const auto& [price, yen] : cases) EXPECT_EQ(TaxIncludedPrice(price), yen) << price;
}

// Where long double has a 64-bit mantissa (x86), it is the rule itself: the
// factor rounded to it, the product rounded to it, then the integer nearest,
// halves to even.
TEST(TaxIncludedPrice, AgreesWithExtendedPrecisionAroundEveryHalf) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "no 64-bit mantissa here";
  // llrint rounds in the current rounding mode, so the lambda matches the rule only under
  // round-to-nearest.
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  const auto rule = [](int price) {
    // volatile keeps the product as a stored long double, rounded once, before llrint rounds it to
    // an integer.
    volatile long double product = static_cast<long double>(price) * 1.05L;
    return static_cast<std::int64_t>(std::llrint(product));
  };
  // Odd multiples of ten give products that end in exactly .5 in decimal, e.g. 30 → 31.5, so this
  // loop probes the halves.
  for (int price = 10; price <= 500; price += 10) EXPECT_EQ(TaxIncludedPrice(price), rule(price)) << price;
  // This sweep is exhaustive; ASSERT stops at the first mismatch instead of reporting thousands of
  // them.
  for (int price = -1000; price <= 100000; ++price) {
    ASSERT_EQ(TaxIncludedPrice(price), rule(price)) << price;
  }
  // These large values, up to INT_MAX, check the cases where the product passes 2^31.
  for (int price : {1 << 20, 12345670, 99999990, 1 << 30, INT_MAX - 9, INT_MAX}) {
    EXPECT_EQ(TaxIncludedPrice(price), rule(price)) << price;
  }
}

// Test texts are written in UTF-8 and converted to CP932 before ServiceSettings reads them.
ServiceSettings Settings(std::string_view text) { return ServiceSettings(ToCp932(text)); }

// File names come from the lines that begin with "FILE=" exactly, as they
// stand; other values through the key lookup, which ignores case and blanks.
TEST(ServiceSettings, ReadsEveryFileLineInFileOrder) {
  // "[ ozz ]" matches OZZ, so c.lzh comes in with its trailing blank. The lowercase key, the blank
  // before "=", the indented line and the FILE under [other] are left out, and "FILE=" gives an
  // empty name.
  const ServiceSettings settings = Settings(
      "[OZZ]\r\nFILE=b.lzh\r\nPRICE=100\r\nFILE=a.lzh\r\n[other]\r\nFILE=x\r\n[ ozz ]\r\nFILE=c.lzh \r\n"
      "file=d.lzh\r\nFILE = e.lzh\r\n  FILE=f.lzh\r\nFILE=\r\n");
  EXPECT_EQ(settings.LinesOf("OZZ", "FILE"), (std::vector<std::string>{"b.lzh", "a.lzh", "c.lzh ", ""}));
  EXPECT_EQ(settings.Value("Ozz", "price"), "100");
  EXPECT_EQ(settings.Value("OZZ", "PATHB"), "");
  EXPECT_TRUE(settings.HasSection("OZZ"));
  EXPECT_FALSE(settings.HasSection("SITE_AUTH"));
  // A settings file that cannot be read loads as empty settings instead of failing.
  EXPECT_TRUE(ServiceSettings::Load("/no/such/settei.txt").LinesOf("OZZ", "FILE").empty());
}

// There is one guest site and one member site, each with a URL base per provider key (URLB, URLN).
constexpr std::string_view kSites =
    "[SITE_DATA_GUEST]\r\nURLB=g.example/b/\r\nURLN=g.example/n/\r\n"
    "[SITE_DATA_MEMBER]\r\nURLB=m.example/b/\r\nURLN=m.example/n/\r\n";

TEST(ReadProductSection, PathAndPriceByProviderAndMembership) {
  // PATHB holds one path per membership, guest first, while PATHN has a single trimmed element
  // that both use. PRICE gives 100 to guests and 200 to members, which is 105 and 210 after tax.
  const ServiceSettings settings = Settings(std::string(kSites) +
                                            "[SYUTSUBA+KYOUSOUBA_ALL]\r\nPATHB=g/,m/\r\nPATHN= one/ \r\n"
                                            "PRICE=100, 200\r\nFILE=hb070520.lzh\r\nFILE=hb070521.lzh\r\n");
  const struct {
    std::string_view provider;
    int memberFlag;
    std::int64_t price;
    const char* urlBase;
  } cases[] = {
      {kBiglobe, 0, 105, "https://g.example/b/g/"},
      {kBiglobe, 1, 210, "https://m.example/b/m/"},
      {kNifty, 0, 105, "https://g.example/n/one/"},  // one element serves both
      {kNifty, 1, 210, "https://m.example/n/one/"},
  };
  for (const auto& c : cases) {
    const auto entries = ReadProductSection(settings, "SYUTSUBA+KYOUSOUBA_ALL", c.provider, c.memberFlag);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].FileName, "hb070520.lzh");
    EXPECT_EQ((*entries)[1].FileName, "hb070521.lzh");
    EXPECT_EQ((*entries)[0].Price, c.price) << c.provider << c.memberFlag;
    EXPECT_EQ(ToUtf8(PriceText((*entries)[0])), std::to_string(c.price) + "円");
    EXPECT_EQ((*entries)[0].UrlBase, c.urlBase);
    EXPECT_EQ(FileUrl((*entries)[1]), std::string(c.urlBase) + "hb070521.lzh");
  }
}

TEST(ReadProductSection, KindBySection) {
  const ServiceSettings settings = Settings(std::string(kSites) +
                                            "[SYUTSUBA+KYOUSOUBA_ALL]\r\nPRICE=10\r\nFILE=a\r\n"
                                            "[SUNDBL_SYUTSUBA+KYOUSOUBA]\r\nPRICE=10\r\nFILE=b\r\n"
                                            "[OZZ]\r\nPRICE=10\r\nFILE=c\r\n[EXTRA]\r\nPRICE=10\r\nFILE=d\r\n");
  // EXTRA has no kind of its own and gets the same kind as OZZ.
  const std::pair<const char*, const char*> cases[] = {{"SYUTSUBA+KYOUSOUBA_ALL", "出馬表+競走馬"},
                                                       {"SUNDBL_SYUTSUBA+KYOUSOUBA", "出馬表+競走馬(日曜重賞付)"},
                                                       {"OZZ", "予想オッズ"},
                                                       {"EXTRA", "予想オッズ"}};
  for (const auto& [section, kind] : cases) {
    const auto entries = ReadProductSection(settings, section, kBiglobe, 0);
    ASSERT_TRUE(entries.has_value() && entries->size() == 1u) << section;
    EXPECT_EQ(ToUtf8(entries->front().Kind), kind);
    EXPECT_EQ(entries->front().Price, 10);
  }
}

TEST(ReadProductSection, NothingWithoutSectionOrFiles) {
  // PRICE=abc would fail, but with no FILE lines the price is never parsed. The result is an empty
  // list, just as for the section that does not exist.
  const ServiceSettings settings = Settings(std::string(kSites) + "[OZZ]\r\nPATHB=x/\r\nPRICE=abc\r\n");
  for (const char* section : {"OZZ", "SYUTSUBA+KYOUSOUBA_ALL"}) {
    const auto entries = ReadProductSection(settings, section, kBiglobe, 1);
    ASSERT_TRUE(entries.has_value()) << section;  // the price is read only for a file
    EXPECT_TRUE(entries->empty());
  }
}

TEST(ReadProductSection, PriceThatIsNoIntegerFails) {
  // "100," fails for member flag 1 because its second element is empty; "99999999999" is past the
  // int range.
  for (const char* price : {"abc", "1.5", "", "100,", "99999999999"}) {
    const ServiceSettings settings = Settings("[OZZ]\r\nPRICE=" + std::string(price) + "\r\nFILE=j.lzh\r\n");
    const auto entries = ReadProductSection(settings, "OZZ", kBiglobe, 1);
    ASSERT_FALSE(entries.has_value()) << price;
    EXPECT_NE(entries.error().message.find("有効な整数ではありません"), std::string::npos);
  }
}

TEST(ReadProductSection, ANegativePriceIsNoPrice) {
  // The membership flag picks the element. The guest gets -100 and fails with that value quoted in
  // the message; the member gets 0 and succeeds.
  const ServiceSettings settings = Settings("[OZZ]\r\nPRICE=-100,0\r\nFILE=j.lzh\r\n");
  const auto guest = ReadProductSection(settings, "OZZ", kBiglobe, 0);
  ASSERT_FALSE(guest.has_value());
  EXPECT_EQ(guest.error().message, "'-100' は有効な価格ではありません");
  const auto member = ReadProductSection(settings, "OZZ", kBiglobe, 1);
  ASSERT_TRUE(member.has_value()) << "zero is a price";
  EXPECT_EQ(member->front().Price, 0);
}

TEST(ReadProductSection, OnlyPlainFileNamesAreOffered) {
  // Names with a path step, a separator, a drive colon, "#", "%" or "?" are dropped one at a time
  // without failing the section.
  const ServiceSettings settings = Settings(
      "[OZZ]\r\nPRICE=10\r\nFILE=../evil.lzh\r\nFILE=sub/x.lzh\r\nFILE=..\r\nFILE=c:x\r\nFILE=a\\b\r\n"
      "FILE=hb#frag.lzh\r\nFILE=hb%2e.lzh\r\nFILE=hb?q.lzh\r\nFILE=ok_1-2.lzh\r\n");
  const auto entries = ReadProductSection(settings, "OZZ", kBiglobe, 0);
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ(entries->front().FileName, "ok_1-2.lzh");
}

// The row has only a file name and a price of 105; its other text fields stay empty.
TRvx Entry(const char* name) { return {name, "", 105, ""}; }

std::vector<std::string> Names(const std::vector<TRvx>& rows) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.FileName);
  return names;
}

TEST(BuildFileList, SkipsListedAndLocalFiles) {
  // hb070520.lzh appears twice but is offered once, in its first place.
  const std::vector<TRvx> entries = {Entry("hb070520.lzh"), Entry("j070520.lzh"),  Entry("hb070520.lzh"),
                                     Entry("hb070527.lzh"), Entry("HB070603.lzh"), Entry("hz070610.lzh"),
                                     Entry("hb070617.lzh"), Entry("hb070624.lzh")};
  // In the second case, hb070520.lzh goes because hz070520.lzh is on disk, and hb070624.lzh goes
  // because it is on disk itself. J070520.lzh, hz070603.lzh, hb070610.lzh and hz070617.LZH remove
  // nothing, because matching keeps case and an hb file on disk does not cover an hz row.
  const struct {
    std::vector<std::string> local;
    std::vector<std::string> offered;
  } cases[] = {
      {{},
       {"hb070520.lzh", "j070520.lzh", "hb070527.lzh", "HB070603.lzh", "hz070610.lzh", "hb070617.lzh", "hb070624.lzh"}},
      {{"hz070520.lzh", "J070520.lzh", "hz070603.lzh", "hb070610.lzh", "hz070617.LZH", "hb070624.lzh"},
       {"j070520.lzh", "hb070527.lzh", "HB070603.lzh", "hz070610.lzh", "hb070617.lzh"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Names(BuildFileList(entries, c.local)), c.offered);
}

TEST(FileListCaption, SaysWhetherThereIsAnything) {
  EXPECT_EQ(ToUtf8(FileListCaption(true)), "ダウンロードしたいファイルにチェックをしてOKボタンを押してください");
  EXPECT_EQ(ToUtf8(FileListCaption(false)), "現在ダウンロードできるファイルはありません");
}

class LocalFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep apart the folders of parallel runs and of different
    // tests.
    root_ =
        std::filesystem::path(::testing::TempDir()) / ("service_files_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "RVX" / "2007" / "05");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // A failed ASSERT here returns only from Touch; the failure is recorded and the test goes on.
  void Touch(const std::filesystem::path& relative) { ASSERT_TRUE(WriteFileAtomically(root_ / relative, "x")); }

  std::filesystem::path root_;
};

TEST_F(LocalFilesTest, ListsFilesOfEverySubfolderButNoFolders) {
  Touch("RVX/j070520.lzh");
  Touch("RVX/2007/05/hz070520.lzh");
  // Names come back without their folders and in no set order, hence the sort; the folders 2007
  // and 05 are not listed.
  std::vector<std::string> names = ListLocalFiles(root_ / "RVX");
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"hz070520.lzh", "j070520.lzh"}));
  EXPECT_TRUE(ListLocalFiles(root_ / "missing").empty());
}

TEST_F(LocalFilesTest, OfferedFilesLeaveOutWhatTheFolderHas) {
  Touch("RVX/2007/05/hz070520.lzh");
  // hz070520.lzh on disk removes hb070520.lzh from the offer. Rows come in the order ALL, SUNDBL,
  // OZZ rather than text order, each priced for a guest: 300 → 315, 400 → 420, 100 → 105.
  const ServiceSettings settings = Settings(std::string(kSites) +
                                            "[OZZ]\r\nPRICE=100\r\nFILE=j070520.lzh\r\n"
                                            "[SYUTSUBA+KYOUSOUBA_ALL]\r\nPRICE=300,200\r\nFILE=hb070520.lzh\r\n"
                                            "FILE=hb070527.lzh\r\n[SUNDBL_SYUTSUBA+KYOUSOUBA]\r\nPRICE=400\r\n"
                                            "FILE=hs070527.lzh\r\n");
  const auto offered = OfferedFiles(settings, kBiglobe, 0, root_ / "RVX");
  ASSERT_TRUE(offered.has_value());
  EXPECT_EQ(Names(*offered), (std::vector<std::string>{"hb070527.lzh", "hs070527.lzh", "j070520.lzh"}));
  EXPECT_EQ((*offered)[0].Price, 315);
  EXPECT_EQ((*offered)[1].Price, 420);
  EXPECT_EQ((*offered)[2].Price, 105);
}

}  // namespace
}  // namespace orvane
