// The course parameter file reader; the input is a file's bytes as stored.
// Both blocks of lines are read, and every cell must be a one-decimal number.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/engine/course_params.hpp"
#include "fuzz_sandbox.hpp"

namespace {

bool IsOneDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  return text.size() >= 3 && text[text.size() - 2] == '.' && isDigit(text.back()) &&
         std::all_of(text.begin(), text.end() - 2, isDigit);
}

void Check(const orvane::ParamTable& table) {
  for (const auto& row : table) {
    for (const auto& cell : row) {
      if (!IsOneDecimal(cell)) orvane::fuzz::Fail("a parameter cell that is no one-decimal number");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stored(reinterpret_cast<const char*>(data), size);
  for (const int frontRunners : {0, 3}) {
    const orvane::CourseParams params = orvane::ParseCourseParamFile(stored, frontRunners, "04S1600.dat");
    if (params.Loaded && !params.Message.empty()) orvane::fuzz::Fail("loaded with a message");
    Check(params.WinParams);
    Check(params.ReturnParams);
  }
  return 0;
}
