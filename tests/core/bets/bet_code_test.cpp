/*
 * Checks how horse numbers become bet codes and how codes become display text: each number takes
 * two digits, codes are three numbers long with "00" in an unused place, and text shows each
 * number right-aligned in two columns joined by "-".
 */
#include "core/bets/bet_code.hpp"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(BetCode, HorseNumbersAreTwoDigits) {
  EXPECT_EQ(TwoDigitHorse(0), "00");
  EXPECT_EQ(TwoDigitHorse(7), "07");
  EXPECT_EQ(TwoDigitHorse(18), "18");
  // A two-horse code still takes six digits: 12 and 3 give "12" + "03" + "00".
  EXPECT_EQ(BetCode(12, 3), "120300");
  EXPECT_EQ(BetCode(3, 7, 12), "030712");
}

TEST(BetCode, TextShowsTwoColumnNumbersJoinedByDash) {
  struct Case {
    const char* code;
    int horses;
    const char* text;
  };
  // BetText reads the code in two-digit pairs and shows only the first `horses` of them, so the
  // trailing "00" of "030500" never shows.
  for (const Case& c : {Case{"030500", 2, " 3- 5"}, Case{"031200", 2, " 3-12"}, Case{"030512", 3, " 3- 5-12"},
                        Case{"121018", 3, "12-10-18"}, Case{"120000", 3, "12- 0- 0"}}) {
    EXPECT_EQ(BetText(c.code, c.horses), c.text) << c.code;
  }
}

// Numbers outside two digits and codes that are not digits read as the
// lenient number they hold.
TEST(BetCode, OddNumbersAndCodes) {
  // 100 keeps its three digits and -1 becomes "0-1", so each code grows to seven characters.
  EXPECT_EQ(BetCode(100, 5), "1000500");
  EXPECT_EQ(BetCode(-1, 5), "0-10500");
  EXPECT_EQ(BetCode(99, 10, 9), "991009");
  struct Case {
    const char* code;
    int horses;
    const char* text;
  };
  // Missing pairs read as 0 ("03" gives 3 and 0), a pair with a non-digit reads its leading digits
  // ("0a" gives 0), and one horse gives a lone number with no dash.
  for (const Case& c : {Case{" 305", 2, " 3- 5"}, Case{"03", 2, " 3- 0"}, Case{"0a05", 2, " 0- 5"},
                        Case{"-10500", 2, " -1- 5"}, Case{"", 2, " 0- 0"}, Case{"99", 1, "99"}}) {
    EXPECT_EQ(BetText(c.code, c.horses), c.text) << c.code;
  }
}

}  // namespace
}  // namespace orvane
