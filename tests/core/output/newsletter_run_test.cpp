/*
 * Writes newsletter pages from a loaded card through a hand-made ShowRace that computes each race
 * as a session would. It checks which pages appear, what they hold, the Progress and Continue
 * callbacks, and that a failed write or race leaves existing pages as they were.
 * GroupNewsletterPages is checked on its own: races of the first date are grouped by course into
 * at most three pages, lettered a, b and c.
 */
#include "core/output/newsletter_run.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/output/newsletter_pages.hpp"
#include "core/output/race_html.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

// The test race day is 東京 11R (marks, pattern 2), 札幌 3R (no marks) and
// 東京 12R (marks, pattern 1); the tests move races to other courses and dates.
class NewsletterRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FolderForThisTest();
    fs::create_directories(root_ / "out");
    folder_ = ProgramFolder(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Load(const test::TestRaceDay& day) {
    test::WriteTestRaceDay(root_, day);
    ASSERT_TRUE(card_.Load(root_).loaded);
  }
  // Races 0 and 1 at 東京, race 2 at 札幌: pages a (two races) and b (one).
  void LoadTwoCourses() {
    test::TestRaceDay day = test::MakeTestRaceDay();
    day.raceLines[1] = test::RaceHeader().Course("04").RaceNumber(3).Dirt().Distance(1200).Runners(4).str();
    day.raceLines[2] = test::RaceHeader().Course("08").RaceNumber(12).Turf().Distance(1600).Runners(3).str();
    Load(day);
  }

  // Shows races as the session would: each race hands its formation pattern on.
  NewsletterRun Run() {
    NewsletterRun run;
    run.OutputFolder = root_ / "out";
    run.ProgramFolder = root_;
    for (int r = 0; r < card_.RaceCount(); ++r) run.Races.push_back(card_.Summary(r));
    // Each shown race is recorded and computed with the previous view's formation pattern, so
    // patterns carry from race to race. Its section HTML is kept by race to compare with the
    // pages. The returned pointer is to view_, which the next call overwrites.
    run.ShowRace = [this](int race) -> std::expected<const RaceView*, std::string> {
      shown_.push_back(race);
      auto view = ComputeRace(card_, race, folder_, false, view_.Bets.Lists.FormationPattern, kToday);
      if (!view) return std::unexpected(view.error());
      view_ = std::move(*view);
      sections_[race] = RaceHtml(view_);
      return &view_;
    };
    return run;
  }

  std::string Page(char letter) {
    // Page files are "ovm", the first race's date as yymmdd, "_" and the page letter; a missing
    // page reads as "(missing)".
    return ReadFileBytes(root_ / "out" / ("ovm070520_" + std::string(1, letter) + ".html")).value_or("(missing)");
  }
  std::string Section(int race) {
    // Rebuilds the section as it appears in the file, each line ending in CRLF.
    std::string text;
    for (const auto& line : sections_.at(race)) text += line + "\r\n";
    return text;
  }
  std::vector<fs::path> Files(std::initializer_list<const char*> names) {
    std::vector<fs::path> files;
    for (const char* name : names) files.push_back(root_ / "out" / name);
    return files;
  }

  fs::path root_;
  ProgramFolder folder_{{}};
  RaceCard card_;
  RaceView view_;
  std::vector<int> shown_;
  std::map<int, std::vector<std::string>> sections_;
};

// Counts every occurrence, overlapping ones too, as the search resumes one byte after each hit.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

const std::string kTopLink = ToCp932("<a href=\"#a0\">トップメニュー</a>");

TEST_F(NewsletterRunTest, OneCourseDayGivesOnePage) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Moving race 1 to course 04 puts all three races at 東京, so there is one page and no page b.
  day.raceLines[1] = test::RaceHeader().Course("04").RaceNumber(3).Dirt().Distance(1200).Runners(4).str();
  Load(day);
  const auto outcome = WriteNewsletterPages(Run());
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(outcome->Files, Files({"ovm070520_a.html"}));
  EXPECT_FALSE(outcome->Aborted);
  EXPECT_FALSE(fs::exists(root_ / "out" / "ovm070520_b.html"));
  EXPECT_THAT(shown_, ElementsAre(0, 1, 2));

  const std::string page = Page('a');
  for (int k = 1; k <= 3; ++k) {
    const std::string anchor = "a" + std::to_string(k);
    EXPECT_THAT(page, HasSubstr("<a HREF=\"#" + anchor + "\">"));
    // Each race sits under its anchor, followed by an empty line and then the rule that starts its
    // closing.
    EXPECT_THAT(page, HasSubstr("<a name=\"" + anchor + "\"></a>\r\n" + Section(k - 1) + "\r\n" +
                                "<BR><HR align=\"left\" width=\"600\" size=\"1\">"));
  }
  EXPECT_EQ(Count(page, kTopLink), 3u);
  EXPECT_TRUE(page.ends_with("</DIV>\r\n</BODY>\r\n</HTML>\r\n\r\n"));
}

TEST_F(NewsletterRunTest, TwoCourseDayGivesPagesAAndB) {
  LoadTwoCourses();
  // A leftover ov.tmp in the program folder must be gone after the run.
  ASSERT_TRUE(WriteFileAtomically(root_ / "ov.tmp", "left over"));
  std::vector<int> gauge;
  NewsletterRun run = Run();
  run.Progress = [&](int percent) { gauge.push_back(percent); };
  const auto outcome = WriteNewsletterPages(run);
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(outcome->Files, Files({"ovm070520_a.html", "ovm070520_b.html"}));
  // One value per shown race, 1/3 and 2/3 rounded to 33 and 67, then 100, and 100 once more at the
  // end.
  EXPECT_THAT(gauge, ElementsAre(33, 67, 100, 100));
  EXPECT_FALSE(fs::exists(root_ / "ov.tmp"));

  const std::string a = Page('a'), b = Page('b');
  EXPECT_THAT(a, HasSubstr("bgcolor=\"#666633\"><b><font color=\"#FFFFFF\">" + ToCp932("東京") + "</font>"));
  EXPECT_THAT(b, HasSubstr("bgcolor=\"#660000\"><b><font color=\"#FFFFFF\">" + ToCp932("札幌") + "</font>"));
  EXPECT_THAT(a, HasSubstr("<a HREF=\"#a2\">" + card_.Summary(1).ShortTitle + "</a>"));
  EXPECT_THAT(b, HasSubstr("<a HREF=\"#b1\">" + card_.Summary(2).ShortTitle + "</a>"));
  EXPECT_THAT(b, HasSubstr("<a name=\"b1\"></a>\r\n" + Section(2)));
  EXPECT_THAT(b, Not(HasSubstr("<a name=\"b2\">")));
  EXPECT_EQ(Count(a, kTopLink), 2u);
  EXPECT_EQ(Count(b, kTopLink), 1u);
  // The menu links use upper-case HREF and are not counted, so the one match is the top link back
  // to #a0.
  EXPECT_EQ(Count(b, "<a href=\"#"), 1u) << "every race links back to #a0, also on page b";
  EXPECT_THAT(a, HasSubstr(ToCp932("馬連(流し) 9点"))) << "race 0 has marks";
  // Race 0's bracket 5 runner cell takes page style c6.
  EXPECT_THAT(a, HasSubstr("<td class='c6'><P ALIGN=\"center\">5</P></td>")) << "bracket 5 of race 0";
}

TEST_F(NewsletterRunTest, RacesOfAnotherDateAndOfAFourthCourseAreLeftOut) {
  test::TestRaceDay day = test::MakeTestRaceDay();  // 東京, 札幌, 東京: three pages
  // 東京, 札幌, 東京 already fill three pages, so a race at course 06 would need a fourth and is never
  // shown.
  day.raceLines.push_back(test::RaceHeader().Course("06").RaceNumber(1).Runners(1).str());
  day.entryLines.push_back(test::Entry().Name("フク").str());
  day.horseLines.push_back(test::HorseRecord().Name("フク").str());
  Load(day);
  auto outcome = WriteNewsletterPages(Run());
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(outcome->Files, Files({"ovm070520_a.html", "ovm070520_b.html", "ovm070520_c.html"}));
  EXPECT_THAT(shown_, ElementsAre(0, 1, 2));
  // The second 東京 block gets its own page c with the third menu colour.
  EXPECT_THAT(Page('c'), HasSubstr("bgcolor=\"#003366\"><b><font color=\"#FFFFFF\">" + ToCp932("東京") + "</font>"));
  EXPECT_THAT(Page('b'), Not(HasSubstr(ToCp932("馬連(流し)")))) << "札幌 3R has no marks";

  // Race 2 now falls on the next day, so it and every race after it are dropped, as in the "second
  // date" grouping case. Only two pages are written.
  day.raceLines[2] = test::RaceHeader().Course("04").Date("20070521").RaceNumber(12).Turf().Distance(1600).Runners(3);
  Load(day);
  shown_.clear();
  fs::remove_all(root_ / "out");
  fs::create_directories(root_ / "out");
  outcome = WriteNewsletterPages(Run());
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_EQ(outcome->Files, Files({"ovm070520_a.html", "ovm070520_b.html"}));
  EXPECT_THAT(shown_, ElementsAre(0, 1));
}

TEST_F(NewsletterRunTest, AbortDuringTheFirstPageKeepsItsRacesAndWritesLaterMenus) {
  LoadTwoCourses();
  std::vector<std::pair<int, int>> asked;
  std::vector<int> gauge;
  NewsletterRun run = Run();
  run.Continue = [&](int done, int total) {
    asked.emplace_back(done, total);
    // Stops after race 0: asked with (0,3), then with (1,3), which returns false, and never again.
    return done < 1;
  };
  run.Progress = [&](int percent) { gauge.push_back(percent); };
  const auto outcome = WriteNewsletterPages(run);
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_TRUE(outcome->Aborted);
  EXPECT_EQ(outcome->Files, Files({"ovm070520_a.html", "ovm070520_b.html"}));
  EXPECT_THAT(asked, ElementsAre(std::pair{0, 3}, std::pair{1, 3})) << "not asked again after the abort";
  EXPECT_THAT(shown_, ElementsAre(0));
  EXPECT_THAT(gauge, ElementsAre(33));

  const std::string a = Page('a'), b = Page('b');
  // Page a keeps race 0's section but not race 1's, and page b is still written with its menu and
  // an empty result div.
  EXPECT_THAT(a, HasSubstr("<a name=\"a1\"></a>\r\n" + Section(0)));
  EXPECT_THAT(a, Not(HasSubstr("<a name=\"a2\">")));
  EXPECT_THAT(a, HasSubstr("<a HREF=\"#a2\">")) << "the menu still lists every race";
  EXPECT_THAT(b, HasSubstr("<a HREF=\"#b1\">"));
  EXPECT_THAT(b, HasSubstr("<DIV ID=\"result\">\r\n<HR align=\"left\" width=\"600\" size=\"1\">\r\n<BR>\r\n</DIV>\r\n"
                           "</BODY>\r\n</HTML>\r\n\r\n"));
}

TEST_F(NewsletterRunTest, FailedWriteLeavesTheOldPageIntact) {
  LoadTwoCourses();
  ASSERT_TRUE(WriteFileAtomically(root_ / "out" / "ovm070520_a.html", "old page"));
  // A folder at the page's .tmp path makes writing page a fail. The old page must stay and the
  // error must name it, and ov.tmp is still removed.
  fs::create_directories(root_ / "out" / "ovm070520_a.html.tmp");  // where the new page would be written first
  ASSERT_TRUE(WriteFileAtomically(root_ / "ov.tmp", "left over"));
  const auto outcome = WriteNewsletterPages(Run());
  ASSERT_FALSE(outcome);
  EXPECT_THAT(outcome.error(), HasSubstr("ovm070520_a.html"));
  EXPECT_EQ(Page('a'), "old page");
  EXPECT_FALSE(fs::exists(root_ / "ov.tmp"));
}

TEST_F(NewsletterRunTest, RaceThatCannotBeShownEndsTheRunBeforeAnyPageIsWritten) {
  LoadTwoCourses();
  ASSERT_TRUE(WriteFileAtomically(root_ / "out" / "ovm070520_a.html", "old page"));
  NewsletterRun run = Run();
  const auto show = run.ShowRace;
  run.ShowRace = [&](int race) -> std::expected<const RaceView*, std::string> {
    // Race 2 is on page b, yet page a stays as it was. A race that cannot be shown ends the run
    // with its message before any page is written.
    if (race == 2) return std::unexpected("3番の馬柱: 不正");
    return show(race);
  };
  const auto outcome = WriteNewsletterPages(run);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error(), "3番の馬柱: 不正");
  EXPECT_EQ(Page('a'), "old page");
  EXPECT_FALSE(fs::exists(root_ / "out" / "ovm070520_b.html"));
}

TEST(NewsletterPages, GroupedByCourseOnTheFirstDate) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> races;  // date, course
    std::vector<std::vector<int>> pages;
  };
  // Pages follow runs of one course in race order, so a course met again after another starts a
  // new page. From the first race of another date on, races are dropped, even one back on the
  // first date. A fourth page and everything after it are dropped, and no races give no pages.
  const std::vector<Case> cases{
      {"one course", {{"d1", "A"}, {"d1", "A"}, {"d1", "A"}}, {{0, 1, 2}}},
      {"two courses", {{"d1", "A"}, {"d1", "A"}, {"d1", "B"}, {"d1", "B"}}, {{0, 1}, {2, 3}}},
      {"second date", {{"d1", "A"}, {"d1", "B"}, {"d2", "B"}, {"d1", "C"}}, {{0}, {1}}},
      {"fourth course", {{"d1", "A"}, {"d1", "B"}, {"d1", "C"}, {"d1", "D"}, {"d1", "A"}}, {{0}, {1}, {2}}},
      {"a course again", {{"d1", "A"}, {"d1", "B"}, {"d1", "A"}}, {{0}, {1}, {2}}},
      {"no races", {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<RaceSummary> races;
    for (const auto& [date, course] : c.races) {
      races.emplace_back();
      races.back().DateText = date;
      races.back().VenueName = course;
    }
    const auto pages = GroupNewsletterPages(races);
    ASSERT_EQ(pages.size(), c.pages.size()) << c.name;
    // Page p gets letter 'a' + p, the p-th of these menu colours, and the venue name of its first
    // race.
    const std::array<const char*, 3> colours{"#666633", "#660000", "#003366"};
    for (size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].Races, c.pages[p]) << c.name << " page " << p;
      EXPECT_EQ(pages[p].Letter, static_cast<char>('a' + p)) << c.name;
      EXPECT_EQ(pages[p].MenuColour, colours[p]) << c.name;
      EXPECT_EQ(pages[p].VenueName, races[static_cast<size_t>(c.pages[p][0])].VenueName) << c.name;
    }
  }
}

TEST(NewsletterPages, FileNameFromTheFirstRaceDate) {
  RaceSummary first;
  first.DateText = ToCp932("2007/05/20(日)");
  // "ovm", the date as yymmdd, "_", the letter and ".html".
  EXPECT_EQ(NewsletterFileName(first, 'a'), "ovm070520_a.html");
  EXPECT_EQ(NewsletterFileName(first, 'c'), "ovm070520_c.html");
}

}  // namespace
}  // namespace orvane
