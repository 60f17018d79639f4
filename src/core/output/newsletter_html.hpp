#pragma once
// The fixed parts of a newsletter page and how the parts are put together:
// head, course menu, race sections, tail. CP932, one element per line.
#include <string>
#include <string_view>
#include <vector>

#include "core/output/newsletter_pages.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

// The page head up to the <BODY> tag, with the page styles c0-c9.
std::vector<std::string> HtmlHead(std::string_view title, std::string_view bodyColour);
// "</BODY>", "</HTML>".
std::vector<std::string> HtmlTail();

// The anchor "a0" and the menu table: the course in the page's colour, then
// one row per race linking to the anchor letter + k (k from 1).
std::vector<std::string> CourseMenuLines(const NewsletterPage& page, const std::vector<RaceSummary>& races);

// The page written as a list of lines takes a text of several lines as one
// element, so the text's final line break leaves an empty line after it.
void AppendFragment(std::vector<std::string>& page, const std::vector<std::string>& fragment);

// Head, course menu and the opening of the result block.
std::vector<std::string> NewsletterPageOpening(const NewsletterPage& page, const std::vector<RaceSummary>& races);
// The k-th race of the page (k from 1): its anchor, RaceHtml and the link back to the menu.
void AppendRaceSection(std::vector<std::string>& page, char letter, int k, const RaceView& view);
// The end of the result block and the tail.
void AppendPageClosing(std::vector<std::string>& page);

}  // namespace orvane
