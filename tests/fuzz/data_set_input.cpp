/*
 * Splits one fuzz input into files at kFileSeparator and joins them back. DataSetFromInput hands
 * the pieces, in order, to the four slots of a data set.
 */
#include "data_set_input.hpp"

namespace orvane::fuzz {

std::vector<std::string_view> SplitInput(std::string_view input, size_t maxFiles) {
  std::vector<std::string_view> files;
  // Stops one piece short of maxFiles so the last piece keeps the rest: with maxFiles 2, "a", SEP,
  // "b", SEP, "c" gives "a" and then "b", SEP, "c".
  while (files.size() + 1 < maxFiles) {
    const size_t separator = input.find(kFileSeparator);
    if (separator == std::string_view::npos) break;
    files.push_back(input.substr(0, separator));
    input.remove_prefix(separator + kFileSeparator.size());
  }
  // An input without a separator becomes one file, and an empty input one empty file.
  files.push_back(input);
  return files;
}

std::string JoinInput(const std::vector<std::string>& files) {
  std::string input;
  for (size_t i = 0; i < files.size(); ++i) {
    if (i > 0) input += kFileSeparator;
    input += files[i];
  }
  return input;
}

DataSetBytes DataSetFromInput(std::string_view input) {
  DataSetBytes files;
  std::optional<std::string>* const order[] = {&files.raceHeaders, &files.entries, &files.horses, &files.odds};
  const std::vector<std::string_view> parts = SplitInput(input, std::size(order));
  // Only the slots the pieces reach get a value: two pieces leave horses and odds nullopt.
  for (size_t i = 0; i < parts.size(); ++i) *order[i] = std::string(parts[i]);
  return files;
}

}  // namespace orvane::fuzz
