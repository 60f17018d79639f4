#include <charconv>
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"
#include "core/race/runner_details.hpp"

namespace orvane::cli {
namespace {

void PrintLines(const Context& context, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) context.out << ToUtf8(line) << '\n';
}

}  // namespace

// The horse details window's texts for horse number HORSE of race RACE. A
// field that stops the window half-way prints the labels it filled.
int RunHorse(Context& context, const std::vector<std::string>& args) {
  const std::optional<RaceSession> session = SessionShowing(context, args[0]);
  if (!session) return kDataError;
  const std::string& horseText = args[1];
  int horse = 0;
  const auto [end, ec] = std::from_chars(horseText.data(), horseText.data() + horseText.size(), horse);
  if (ec != std::errc{} || end != horseText.data() + horseText.size()) {
    context.err << "馬番が数字ではありません: " << horseText << '\n';
    return kDataError;
  }
  HorseDetails details;
  if (auto filled = FillRunnerDetails(details, session->Card(), *session->Race(), horse - 1); !filled) {
    PrintLines(context, DetailLabelLines(details, filled.error().filledLabels));
    context.err << filled.error().message << '\n';
    return kDataError;
  }
  PrintLines(context, DetailLabelLines(details));
  PrintLines(context, PastRunRowLines(details));
  return kOk;
}

}  // namespace orvane::cli
