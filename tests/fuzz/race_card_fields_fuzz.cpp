// The race-card loader as race_card_fuzz.cpp runs it, fed by a mutator that
// changes one field of one record at a time (field_mutation.hpp), so that the
// fuzzer explores the values of fields instead of breaking records apart.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string_view>

#include "data_set_input.hpp"
#include "field_mutation.hpp"
#include "race_day_run.hpp"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  const auto mutated =
      orvane::fuzz::MutateOneField(std::string_view(reinterpret_cast<const char*>(data), size), random);
  // An input without records, or one grown past the limit, takes libFuzzer's own mutations.
  if (!mutated || mutated->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, mutated->data(), mutated->size());
  return mutated->size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  orvane::fuzz::LoadAndComputeEveryRace(orvane::fuzz::DataSetFromInput(input));
  return 0;
}
