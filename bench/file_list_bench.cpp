// The offered-file list from a settings file of N "FILE=" lines (half of them
// names the download folder already has, a tenth listed twice): reading the
// settings and building the list grow linearly with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/service/account.hpp"
#include "core/service/file_list.hpp"
#include "core/service/service_settings.hpp"

namespace {

std::string SettingsText(int files) {
  std::string text = "[SITE_DATA_MEMBER]\r\nURLB=data.example/m/\r\n[OZZ]\r\nPATHB=odds/\r\nPRICE=100,70\r\n";
  for (int i = 0; i < files; ++i) text += "FILE=j" + std::to_string(i % (files - files / 10)) + ".lzh\r\n";
  return text;
}

std::vector<std::string> LocalNames(int files) {
  std::vector<std::string> names;
  for (int i = 0; i < files; i += 2) names.push_back("j" + std::to_string(i) + ".lzh");
  return names;
}

void BM_OfferedFileList(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const std::string text = SettingsText(files);
  const std::vector<std::string> local = LocalNames(files);
  for (auto _ : state) {
    const orvane::ServiceSettings settings(text);
    const auto entries = orvane::ReadProductSection(settings, "OZZ", orvane::kBiglobe, 1);
    benchmark::DoNotOptimize(orvane::BuildFileList(entries.value(), local));
  }
  state.SetComplexityN(files);
}
BENCHMARK(BM_OfferedFileList)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
