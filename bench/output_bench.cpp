// The batch outputs of the whole sample day, each race computed as showing
// it would compute it and the files written as the desktop program writes
// them: the bet file of every race, the external index file, the bulk bet
// file and the newsletter pages. (The whole-day race sheet PDF needs Qt:
// bench/ui/day_sheet_bench.cpp.)
#include <benchmark/benchmark.h>

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/bench_folder.hpp"
#include "core/output/bet_file.hpp"
#include "core/output/day_files.hpp"
#include "core/output/newsletter_day.hpp"
#include "core/output/race_key.hpp"
#include "core/race/race_session.hpp"

namespace {
namespace fs = std::filesystem;
using namespace orvane::bench;

// The sample day imported into a program folder, race 0 on screen as after
// the program's start, and a folder for the output.
class SampleDayOutput {
 public:
  explicit SampleDayOutput(benchmark::State& state) {
    if (!ImportSampleDay(program_.Path()) || !session_.LoadCard().loaded || !session_.ShowRace(0)) {
      state.SkipWithError("the sample day did not import");
    }
  }
  orvane::RaceSession& Session() { return session_; }
  const fs::path& Folder() const { return output_.Path(); }

 private:
  TempFolder program_{"orvane-output-bench"};
  TempFolder output_{"orvane-output-bench-files"};
  orvane::RaceSession session_{orvane::ProgramFolder(program_.Path()), SampleToday};
};

// Runs `write` once per iteration; a failure ends the benchmark with its message.
template <class Write>
void Measure(benchmark::State& state, Write write) {
  SampleDayOutput day(state);
  for (auto _ : state) {
    if (std::expected<void, std::string> written = write(day); !written) {
      state.SkipWithError(written.error().c_str());
      break;
    }
  }
}

void BM_BetFileOfEveryRace(benchmark::State& state) {
  Measure(state, [](SampleDayOutput& day) -> std::expected<void, std::string> {
    orvane::RaceSession& session = day.Session();
    std::expected<void, std::string> written;
    auto run = session.RunDay(
        {},
        [&](const orvane::RaceView& view) {
          if (!written) return;
          const std::string_view header = session.Card().RaceLine(view.Race);
          written = orvane::WriteBetFile(day.Folder() / (orvane::RaceKey(header) + ".kmi"), header, view.Marks,
                                         view.Bets.Lists);
        },
        orvane::RaceDetail::MarksAndBets);
    return run ? written : run;
  });
}
BENCHMARK(BM_BetFileOfEveryRace)->Unit(benchmark::kMillisecond);

void BM_IndexFile(benchmark::State& state) {
  Measure(state,
          [](SampleDayOutput& day) { return orvane::WriteIndexFile(day.Folder() / "ov260524.idx", day.Session()); });
}
BENCHMARK(BM_IndexFile)->Unit(benchmark::kMillisecond);

void BM_BulkBetFile(benchmark::State& state) {
  Measure(state,
          [](SampleDayOutput& day) { return orvane::WriteBulkBetFile(day.Folder() / "ov260524.kmi", day.Session()); });
}
BENCHMARK(BM_BulkBetFile)->Unit(benchmark::kMillisecond);

void BM_NewsletterPages(benchmark::State& state) {
  Measure(state, [](SampleDayOutput& day) -> std::expected<void, std::string> {
    auto pages = orvane::WriteDayNewsletter(day.Session(), day.Folder());
    if (!pages) return std::unexpected(pages.error());
    return {};
  });
}
BENCHMARK(BM_NewsletterPages)->Unit(benchmark::kMillisecond);

}  // namespace
