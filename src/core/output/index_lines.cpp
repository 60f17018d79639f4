/*
 * Writes the external index file's lines: a CP932 header, then one comma-separated line per runner
 * with the race key, horse number, name and total points.
 */
#include "core/output/index_lines.hpp"

#include "core/data/cp932.hpp"
#include "core/data/text_helpers.hpp"
#include "core/output/race_key.hpp"

namespace orvane {

const std::string& IndexFileHeader() {
  static const std::string header = ToCp932("展開Ｐ");
  return header;
}

void AppendIndexLines(std::vector<std::string>& lines, std::string_view raceHeaderLine,
                      const std::vector<TBachu>& runners) {
  const std::string race = RaceKey(raceHeaderLine, ",") + ',';
  for (size_t k = 0; k < runners.size(); ++k) {
    const TBachu& runner = runners[k];
    // Zero total points leave the last field empty, so the line ends in a comma. The horse number
    // is the runner's position k + 1.
    const std::string points = runner.TotalPoints == 0 ? std::string() : OneDecimal(runner.TotalPoints);
    lines.push_back(race + std::to_string(k + 1) + ',' + runner.HorseName + ',' + points);
  }
}

}  // namespace orvane
