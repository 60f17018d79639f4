// The user popularity file reader and writer; the input is a day's file.
// Reading gives ranks of the runner count or nothing, and ranks saved into
// the file read back unchanged while its other races stay as they were.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/engine/popularity.hpp"
#include "fuzz_sandbox.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane;
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  static const std::string section = ToCp932("東京11R");
  static const std::string other = ToCp932("京都01R");
  const std::vector<int> ranks = {3, 1, 2};

  for (const int runners : {0, 1, 3, 18}) {
    const auto read = ParseUserPopularity(file, section, runners);
    if (read && read->Ranks.size() != static_cast<size_t>(runners)) fuzz::Fail("ranks not of the runner count");
  }
  const auto text = UserPopularityText(file, section, ranks);
  if (!text) return 0;
  const auto back = ParseUserPopularity(*text, section, static_cast<int>(ranks.size()));
  if (!back || back->Ranks != ranks || !back->Shown) fuzz::Fail("saved ranks do not read back");
  if (ParseUserPopularity(*text, other, 2) != ParseUserPopularity(file, other, 2)) {
    fuzz::Fail("saving one race changed another");
  }
  return 0;
}
