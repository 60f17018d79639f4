#pragma once
// Whether the printout and the newsletter show the second 3連単 formation
// (the fourth bet card): only after race 8, and only while its count label
// (lblkai14) is showing.
#include "core/race/race_view.hpp"

namespace orvane {

bool ShowsSecondFormation(const RaceView& view);

}  // namespace orvane
