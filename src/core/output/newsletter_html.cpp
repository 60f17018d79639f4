/*
 * Assembles a newsletter page from fixed HTML parts in CP932: the head with the page style
 * classes, the course menu, one section per race and the closing tags. NewsletterPageOpening
 * starts a page, then AppendRaceSection is called once per race and AppendPageClosing ends it. The
 * anchors written by the menu and by the sections must use the same letter and numbering, or the
 * menu links go nowhere.
 */
#include "core/output/newsletter_html.hpp"

#include "core/data/cp932.hpp"
#include "core/output/newsletter_styles.hpp"
#include "core/output/race_html.hpp"

namespace orvane {
namespace {

// Converted to CP932 where it is used, matching the shift_jis charset the head declares.
constexpr const char* kNewsletterTitle = "Orvane メルマガサービス";
constexpr const char* kBodyColour = "#FFFFFF";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::vector<std::string> HtmlHead(std::string_view title, std::string_view bodyColour) {
  std::vector<std::string> lines{
      "<HTML>",
      "<HEAD>",
      "<TITLE>" + std::string(title) + "</TITLE>",
      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=shift_jis\">",
      "<STYLE TYPE=\"text/css\">",
      "<!--",
      ".small{ font-size:12px;}",
      "a{ text-decoration: none;}",
      "a:hover{ text-decoration: underline;}",
      "a:active{ text-decoration: underline;}",
      "#result { width: 650px;\tpadding-left: 45px;}",
  };
  const auto& bodies = PageStyleBodies();
  // Class names follow the index into PageStyleBodies, so the first body becomes c0.
  for (size_t n = 0; n < bodies.size(); ++n) lines.push_back(".c" + std::to_string(n) + " " + bodies[n]);
  // Comes after the style bodies so that the commented style block closes after all of them.
  lines.insert(lines.end(), {"-->", "</STYLE>", "</HEAD>"});
  lines.push_back("<BODY BGCOLOR=" + Quoted(bodyColour) +
                  " TEXT=\"#000000\" LINK=\"#336699\" VLINK=\"#336699\" ALINK=\"#3399CC\">");
  return lines;
}

std::vector<std::string> HtmlTail() { return {"</BODY>", "</HTML>"}; }

std::vector<std::string> CourseMenuLines(const NewsletterPage& page, const std::vector<RaceSummary>& races) {
  // Converted once and reused on every call.
  static const std::string headings = ToCp932(
      "<tr><td width=\"20\" height=\"20\" align=\"center\" bgcolor=\"#CCCCCC\"><div align=\"center\"><b>Ｒ</b></div></td>"
      "<td width=\"230\" height=\"20\" align=\"center\" bgcolor=\"#CCCCCC\"><b>レース名</b></td></tr>");
  std::vector<std::string> lines{
      "<a name=\"a0\"></a>",
      "<table width=\"250\" border=\"0\" cellpadding=\"2\" cellspacing=\"1\" CLASS=\"small\"><tr><td colspan=\"2\" "
      "align=\"center\" bgcolor=" +
          Quoted(page.MenuColour) + "><b><font color=\"#FFFFFF\">" + page.VenueName + "</font></b></td></tr>",
      headings,
  };
  // k counts from 1 so that the menu number and the link "#" + letter + k match the anchors
  // AppendRaceSection writes. Example: on page b the second race links to "#b2".
  for (size_t k = 1; k <= page.Races.size(); ++k) {
    const std::string number = std::to_string(k);
    lines.push_back(
        "<tr><td width=\"20\" height=\"20\" align=\"center\" bgcolor=\"#CCCCCC\"><div align=\"center\">"
        "<font color=\"#000000\">" +
        number +
        "</font></div></td><td width=\"230\" height=\"20\" bgcolor=\"#EEEEEE\"><font color=\"#000000\">"
        "<a HREF=" +
        Quoted("#" + std::string(1, page.Letter) + number) + ">" +
        races[static_cast<size_t>(page.Races[k - 1])].ShortTitle + "</a></font></td></tr>");
  }
  lines.push_back("</table>");
  return lines;
}

void AppendFragment(std::vector<std::string>& page, const std::vector<std::string>& fragment) {
  page.insert(page.end(), fragment.begin(), fragment.end());
  // The empty element stands for the line left after the fragment's final line break.
  page.emplace_back();
}

std::vector<std::string> NewsletterPageOpening(const NewsletterPage& page, const std::vector<RaceSummary>& races) {
  std::vector<std::string> lines = HtmlHead(ToCp932(kNewsletterTitle), kBodyColour);
  AppendFragment(lines, CourseMenuLines(page, races));
  lines.insert(lines.end(), {"<DIV ID=\"result\">", "<HR align=\"left\" width=\"600\" size=\"1\">", "<BR>"});
  return lines;
}

void AppendRaceSection(std::vector<std::string>& page, char letter, int k, const RaceView& view) {
  static const std::string topMenuLink = ToCp932(
      "<BR><HR align=\"left\" width=\"600\" size=\"1\"><TABLE WIDTH=\"600\" BORDER=\"0\" CELLSPACING=\"0\" "
      "CELLPADDING=\"0\"><TR><TD ALIGN=\"RIGHT\"><font size=\"2\"><a href=\"#a0\">トップメニュー</a></font></TD></TR>"
      "</TABLE><BR>");
  // The target of the course menu's link. k must be the race's 1-based place on the page.
  page.push_back("<a name=" + Quoted(std::string(1, letter) + std::to_string(k)) + "></a>");
  AppendFragment(page, RaceHtml(view));
  // Links back to the "a0" anchor written at the top of CourseMenuLines.
  page.push_back(topMenuLink);
}

void AppendPageClosing(std::vector<std::string>& page) {
  // Closes the result DIV that NewsletterPageOpening opened.
  page.push_back("</DIV>");
  AppendFragment(page, HtmlTail());
}

}  // namespace orvane
