// The files orvane-cli writes for the user, written into a read-only folder or
// onto a full disk: exit code 2, the message on standard error, and the
// earlier file as it was.
#include "support/write_failure.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/line_reader.hpp"
#include "support/cli_runner.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::FailingWrite;

// Smaller than every file written below, with room for the message on
// standard error, which is a file too.
constexpr std::uint64_t kDiskRoom = 300;

// The test race day in "home" and an earlier `file` in "out"; orvane-cli
// runs `arguments`, where "{out}" stands for the folder "out".
FailingWrite CliWriter(const char* name, std::vector<std::string> arguments, const char* file) {
  const std::string expected = std::string("2 ファイルを作成できません: {folder}/out/") + file + "\n";
  return {name,
          [file](const fs::path& folder) {
            test::WriteTestRaceDay(folder / "home");
            fs::create_directories(folder / "out");
            ASSERT_TRUE(WriteFileAtomically(folder / "out" / file, "earlier\r\n"));
          },
          [arguments](const fs::path& folder) {
            std::vector<std::string> args = arguments;
            for (std::string& arg : args) {
              if (const size_t at = arg.find("{out}"); at != std::string::npos) {
                arg.replace(at, 5, (folder / "out").string());
              }
            }
            const test::CliRun run = test::RunCli(ORVANE_CLI, folder / "home", args);
            // Exit code and standard error; nothing when all went well.
            return run.exitCode == 0 && run.err.empty() ? "" : std::to_string(run.exitCode) + " " + run.err;
          },
          expected,
          "2 ファイルを書き込めません: {folder}/out/" + std::string(file) + "\n",
          "out"};
}

const FailingWrite kWriters[] = {
    CliWriter("BetFile", {"kmi", "0", "{out}/kaime.kmi"}, "kaime.kmi"),
    CliWriter("IndexFile", {"idx", "{out}/ov070520.idx"}, "ov070520.idx"),
    CliWriter("BulkBetFile", {"bulk", "{out}/ov070520.kmi"}, "ov070520.kmi"),
    CliWriter("NewsletterPages", {"html", "{out}"}, "ovm070520_a.html"),
    CliWriter("RaceSheetPdf", {"pdf", "--race", "0", "{out}/race.pdf"}, "race.pdf"),
    CliWriter("DaySheetPdf", {"pdf", "{out}/day.pdf"}, "day.pdf"),
};

class CliWriteFailureTest : public ::testing::TestWithParam<test::FailingWriteParam> {};

TEST_P(CliWriteFailureTest, IsReportedAndChangesNothing) { test::ExpectFailsCleanly(GetParam(), kDiskRoom); }

INSTANTIATE_TEST_SUITE_P(Writers, CliWriteFailureTest, test::WithEveryFailure(kWriters), test::FailingWriteName);

}  // namespace
}  // namespace orvane
