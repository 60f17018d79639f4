/*
 * Checks a race argument against the loaded card, printing the valid range when it fails.
 */
#include "cli/cli_context.hpp"

#include <charconv>
#include <ostream>

namespace orvane::cli {

bool Context::ParseRace(const std::string& text, const RaceCard& card, int& race) const {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), race);
  // Trailing text fails too: with 12 races, "3a" and "12" both fail, and the message shows 0～11.
  if (ec != std::errc{} || end != text.data() + text.size() || race < 0 || race >= card.RaceCount()) {
    err << "レース番号が範囲外です: " << text << " (0～" << card.RaceCount() - 1 << ")\n";
    return false;
  }
  return true;
}

}  // namespace orvane::cli
