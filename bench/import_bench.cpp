// Import of the sample day (hb260524.lzh with its companion j260524.lzh)
// beside lhasa's extraction of the same two archives. Every iteration takes
// the whole import (extract, convert, load), the bare extraction by the
// program's LHA reader and lhasa (one process per archive, as a user runs
// it) in turn, each into a fresh folder, so the ratios hold on a busy machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "common/bench_folder.hpp"
#include "common/child_process.hpp"
#include "core/data/archive_import.hpp"

namespace {
namespace fs = std::filesystem;
using orvane::bench::SampleFolder;
using orvane::bench::TempFolder;
using Clock = std::chrono::steady_clock;

constexpr const char* kArchives[] = {"hb260524.lzh", "j260524.lzh"};

// The seconds `step` takes in a fresh folder; nullopt when it fails.
template <class Step>
std::optional<double> TimeInFreshFolder(const char* name, Step step) {
  TempFolder folder(name);
  const auto start = Clock::now();
  if (!step(folder.Path())) return std::nullopt;
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Import(const fs::path& folder) {
  orvane::RaceCard card;
  return orvane::ImportArchive(SampleFolder() / kArchives[0], orvane::ProgramFolder(folder), card).loaded;
}

bool Extract(const fs::path& folder) {
  for (const char* archive : kArchives) {
    if (!orvane::ExtractLhaArchive(SampleFolder() / archive, folder).errors.empty()) return false;
  }
  return true;
}

bool ExtractWithLhasa(const fs::path& folder) {
  for (const char* archive : kArchives) {
    if (!orvane::bench::RunToEnd({"lhasa", "-xq2fw=" + folder.string(), (SampleFolder() / archive).string()})) {
      return false;
    }
  }
  return true;
}

void BM_ImportBesideLhasa(benchmark::State& state) {
  double import = 0, extract = 0, lhasa = 0;
  for (auto _ : state) {
    const std::optional<double> importOnce = TimeInFreshFolder("orvane-import-bench", Import);
    const std::optional<double> extractOnce = TimeInFreshFolder("orvane-extract-bench", Extract);
    const std::optional<double> lhasaOnce = TimeInFreshFolder("orvane-lhasa-bench", ExtractWithLhasa);
    if (!importOnce || !extractOnce || !lhasaOnce) {
      state.SkipWithError(!importOnce ? "the sample day did not import: run tools/make_sample_archives.sh"
                                      : "an extraction failed (is lhasa installed?)");
      return;
    }
    state.SetIterationTime(*importOnce);
    import += *importOnce;
    extract += *extractOnce;
    lhasa += *lhasaOnce;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["extract_ms"] = 1e3 * extract / iterations;
  state.counters["lhasa_ms"] = 1e3 * lhasa / iterations;
  state.counters["import_per_lhasa"] = import / lhasa;
  state.counters["extract_per_lhasa"] = extract / lhasa;
}
BENCHMARK(BM_ImportBesideLhasa)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
