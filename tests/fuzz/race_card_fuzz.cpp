// The race-card loader: one input is the four data files (see
// data_set_input.hpp); when they load, every race is computed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data_set_input.hpp"
#include "race_day_run.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  orvane::fuzz::LoadAndComputeEveryRace(orvane::fuzz::DataSetFromInput(input));
  return 0;
}
