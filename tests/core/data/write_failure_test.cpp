// Writes into the program folder that fail, into a read-only folder or onto a
// full disk: the user is told, and every earlier file stays as it was.
#include "support/write_failure.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/archive_import.hpp"
#include "core/data/kd3_conversion.hpp"
#include "core/data/line_reader.hpp"
#include "support/lha_fixtures.hpp"
#include "support/record_line.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::FailingWrite;

using test::kFixtures;

// Smaller than every file written below.
constexpr std::uint64_t kDiskRoom = 64;

void Put(const fs::path& file, std::string_view bytes) { ASSERT_TRUE(WriteFileAtomically(file, bytes)); }

const std::string kExtractionError = "データの展開でエラーが発生しました。\r\n\r\n";
const std::string kContactUs = "\r\n開発元にお問い合わせください。";

std::string MessageOf(const std::expected<void, std::string>& done) { return done ? "" : done.error(); }

std::string Import(const fs::path& folder, const char* archive) {
  RaceCard card;
  return ImportArchive(kFixtures / archive, ProgramFolder(folder), card).message;
}

// An earlier data set in the folder, then a failing import of an archive
// and its companion whose members end in `extension`. A full disk fails
// every member.
FailingWrite ImportOver(const char* name, const char* archive, const std::string& companion,
                        const std::string& extension) {
  std::string tooLarge;
  for (const char* member : {"rvx_den1", "rvx_den2", "rvx_uma"}) {
    tooLarge += "27 : " + std::string(archive) + ": " + member + extension + ": File too large\r\n";
  }
  tooLarge += "27 : " + companion + ": rvx_ods" + extension + ": File too large\r\n";
  return {name, [](const fs::path& folder) { ASSERT_EQ(Import(folder, "hb260607.lzh"), ""); },
          [archive](const fs::path& folder) { return Import(folder, archive); },
          kExtractionError + "13 : {folder}/.orvane-import: Permission denied\r\n" + kContactUs,
          kExtractionError + tooLarge + kContactUs};
}

const FailingWrite kWriters[] = {
    {"ReplacedFile", [](const fs::path& folder) { Put(folder / "out.txt", "earlier\r\n"); },
     [](const fs::path& folder) { return MessageOf(WriteFileAtomically(folder / "out.txt", std::string(4096, 'x'))); },
     "ファイルを作成できません: {folder}/out.txt", "ファイルを書き込めません: {folder}/out.txt"},
    {"Kd3Conversion",
     [](const fs::path& folder) {
       Put(folder / "rvx_den1.kd2", "earlier\r\n");
       Put(folder / "rvx_den1.kd3", test::RecordLine(846).Put(1, "0400000203101120260531").str() + "\r\n");
     },
     [](const fs::path& folder) { return MessageOf(RewriteAsKd2(folder / "rvx_den1.kd3")); },
     "ファイルを作成できません: {folder}/rvx_den1.kd2", "ファイルを書き込めません: {folder}/rvx_den1.kd2"},
    ImportOver("ImportedDataSet", "hb260531.lzh", "j260531.lzh", ".kd2"),
    ImportOver("ImportedKd3DataSet", "kd3_hb260531.lzh", "kd3_jb260531.lzh", ".kd3"),
};

class DataWriteFailureTest : public ::testing::TestWithParam<test::FailingWriteParam> {};

TEST_P(DataWriteFailureTest, IsReportedAndChangesNothing) { test::ExpectFailsCleanly(GetParam(), kDiskRoom); }

INSTANTIATE_TEST_SUITE_P(Writers, DataWriteFailureTest, test::WithEveryFailure(kWriters), test::FailingWriteName);

}  // namespace
}  // namespace orvane
