#pragma once
// A race's bet details as the bet details window shows them.
#include <QStringList>
#include <string>

#include "core/race/race_view.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui::test {

inline QString BetDetailsText(const RaceView& race) {
  QStringList lines;
  for (const std::string& line : race.BetDetails) lines << QStringFromCp932(line);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace orvane::ui::test
