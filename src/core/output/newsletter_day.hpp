#pragma once
// The newsletter pages of the session's race card: each race computed in
// turn as showing it would compute it, then the race on screen shown again.
#include <expected>
#include <filesystem>
#include <functional>
#include <string>

#include "core/output/newsletter_run.hpp"
#include "core/race/race_session.hpp"

namespace orvane {

// The pages written into `folder`; `progress` gets the gauge (0-100). An
// ended run still writes its pages (see WriteNewsletterPages).
std::expected<NewsletterOutcome, std::string> WriteDayNewsletter(RaceSession& session,
                                                                 const std::filesystem::path& folder,
                                                                 const DayRunHooks& hooks = {},
                                                                 const std::function<void(int percent)>& progress = {});

}  // namespace orvane
