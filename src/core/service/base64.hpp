#pragma once
// Base64 with the RFC 2045 alphabet and "=" padding, without line breaks.
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

std::string Base64Encode(std::string_view bytes);

// "=" characters are skipped wherever they stand. Nothing for any other
// character outside the alphabet, or for a single character left over at the
// end (it cannot hold a whole byte).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace orvane
