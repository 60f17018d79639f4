// The ".kd3" conversion of each of the three rearranged files; the input is
// one file's bytes. Every line the conversion finds becomes one line of
// the pieces' joined width at most.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>

#include "core/data/kd3_conversion.hpp"
#include "core/data/kd3_layout.hpp"
#include "fuzz_sandbox.hpp"

namespace {

struct Kd3File {
  std::string_view name;
  std::span<const orvane::FieldSpan> pieces;
};

constexpr Kd3File kFiles[] = {{"rvx_den1.kd3", orvane::kd3_layout::kRaceHeaderPieces},
                              {"rvx_den2.kd3", orvane::kd3_layout::kEntryPieces},
                              {"rvx_ods.kd3", orvane::kd3_layout::kOddsPieces}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (const Kd3File& file : kFiles) {
    const std::string kd2 = orvane::Kd3ToKd2(input, file.name);
    const size_t width =
        std::accumulate(file.pieces.begin(), file.pieces.end(), size_t{0},
                        [](size_t sum, orvane::FieldSpan p) { return sum + static_cast<size_t>(p.len); });
    size_t lineStart = 0;
    for (size_t end; (end = kd2.find("\r\n", lineStart)) != std::string::npos; lineStart = end + 2) {
      if (end - lineStart > width) orvane::fuzz::Fail("a converted line wider than its pieces");
    }
    if (lineStart != kd2.size()) orvane::fuzz::Fail("converted text not ended by CR LF");
  }
  if (!orvane::Kd3ToKd2(input, "rvx_uma.kd3").empty()) orvane::fuzz::Fail("a file without layout gives text");
  return 0;
}
