/*
 * Tests the record-line helpers: SplitRecordLines on a whole buffer, LineSplitter fed in pieces
 * with its two line-end modes and its limits, WriteFileAtomically replacing a file, and
 * ReadFileBytes failing. The piecewise test reuses the SplitRecordLines table, so the incremental
 * splitter must give exactly the whole-buffer results wherever the cuts fall. SplitInPieces builds
 * a fresh splitter for each call, feeds it, calls Finish, and only then reads Fault and
 * LineNumber.
 */
#include "core/data/line_reader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.hpp"

namespace orvane {
namespace {

// The name becomes the test's suffix through the lambda at the end of the instantiation, so it
// must be a valid test name.
struct SplitCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class SplitRecordLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRecordLinesTest, SplitsAsTheDataFilesExpect) {
  EXPECT_EQ(SplitRecordLines(GetParam().bytes), GetParam().lines);
}

// Traced: "a\rb\r\nc" drops the lone CR and gives "ab" and "c"; 0x1A at the start of a line ends
// reading, but inside a line it is kept as data.
INSTANTIATE_TEST_SUITE_P(Cases, SplitRecordLinesTest,
                         ::testing::Values(SplitCase{"CrLf", "ab\r\ncd\r\n", {"ab", "cd"}},
                                           SplitCase{"BareLf", "ab\ncd\n", {"ab", "cd"}},
                                           SplitCase{"LastLineWithoutEnd", "ab\r\ncd", {"ab", "cd"}},
                                           SplitCase{"LoneCrDropped", "a\rb\r\nc", {"ab", "c"}},
                                           SplitCase{"EofMarkAfterLastLine", "ab\r\n\x1A", {"ab"}},
                                           SplitCase{"EofMarkStopsReading",
                                                     "ab\r\n\x1A"
                                                     "cd\r\n",
                                                     {"ab"}},
                                           SplitCase{"EofMarkInsideLineIsData",
                                                     "a\x1A"
                                                     "b\r\n",
                                                     {"a\x1A"
                                                      "b"}},
                                           SplitCase{"EmptyLinesKept", "\r\n\r\nx\r\n", {"", "", "x"}},
                                           SplitCase{"Empty", "", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lines a splitter hands over, fed `bytes` in pieces of `piece` bytes.
struct Split {
  std::vector<std::string> lines;
  LineFault fault;
  size_t lineNumber;
};
// A false return from Feed ends the loop early, but Finish is still called. The last piece may be
// short, because substr clamps it: "abcde" in pieces of 2 is fed as "ab", "cd", "e".
Split SplitInPieces(LineEnds ends, LineLimits limits, std::string_view bytes, size_t piece) {
  Split split;
  // Each line handed to the sink is copied into split.lines in the order it arrives.
  LineSplitter splitter(ends, limits, [&](std::string_view line) { split.lines.emplace_back(line); });
  for (size_t at = 0; at < bytes.size() && splitter.Feed(bytes.substr(at, piece)); at += piece) {
  }
  splitter.Finish();
  split.fault = splitter.Fault();
  split.lineNumber = splitter.LineNumber();
  return split;
}

// Fed a byte at a time, the splitter gives the lines it gives for the whole
// text: a line end, a CR or the end mark cut apart from its line changes nothing.
TEST_P(SplitRecordLinesTest, PiecesSplitAsTheWholeDoes) {
  // Pieces of 1 to 3 bytes cut CR, LF and 0x1A from their lines at every offset; for example,
  // "ab\r\ncd\r\n" in threes arrives as "ab\r", "\ncd", "\r\n".
  for (const size_t piece : {1, 2, 3}) {
    const Split split = SplitInPieces(LineEnds::kLf, {}, GetParam().bytes, piece);
    EXPECT_EQ(split.lines, GetParam().lines) << piece;
    EXPECT_EQ(split.fault, LineFault::kNone);
  }
}

TEST(LineSplitter, CrOrLfEndsALineAtEachKindOfLineEnd) {
  for (const size_t piece : {1, 2, 100}) {
    // Here a lone CR ends a line, and CR LF still counts as one end.
    EXPECT_EQ(SplitInPieces(LineEnds::kCrOrLf, {}, "a\r\nb\rc\nd", piece).lines,
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // Traced: "a" ends at \n, "" at \r\n, "" at the lone \r, and "b" at \r\n. In this mode the
    // trailing 0x1A is no end mark: Finish hands it over as a last line.
    EXPECT_EQ(SplitInPieces(LineEnds::kCrOrLf, {}, "a\n\r\n\rb\r\n\x1A", piece).lines,
              (std::vector<std::string>{"a", "", "", "b", "\x1A"}));
  }
}

// A limit ends the reading where it is passed: nothing after it reaches the
// sink, so a text of endless lines or one endless line costs no memory.
TEST(LineSplitter, StopsAtTheFirstLinePastALimit) {
  struct Case {
    const char* what;
    LineEnds ends;
    LineLimits limits;
    std::string bytes;
    std::vector<std::string> lines;  // handed over before the stop
    LineFault fault;
    size_t lineNumber;
  };
  const Case cases[] = {
      {"as many lines as allowed",
       LineEnds::kLf,
       {.maxLines = 2},
       "a\r\nb\r\n\x1A\r\n",
       {"a", "b"},
       LineFault::kNone,
       2},
      {"one line more", LineEnds::kLf, {.maxLines = 2}, "a\r\nb\r\nc", {"a", "b"}, LineFault::kTooManyLines, 3},
      {"endless line ends",
       LineEnds::kLf,
       {.maxLines = 39},
       std::string(1 << 20, '\n'),
       std::vector<std::string>(39, ""),
       LineFault::kTooManyLines,
       40},
      {"a line as long as allowed", LineEnds::kLf, {.maxLineBytes = 4}, "abcd\r\n", {"abcd"}, LineFault::kNone, 1},
      // A CR is no byte of the line.
      {"a line one byte too long",
       LineEnds::kLf,
       {.maxLineBytes = 4},
       "ab\r\nab\rc\rde\r\n",
       {"ab"},
       LineFault::kLineTooLong,
       2},
      {"one endless line",
       LineEnds::kLf,
       {.maxLineBytes = 4096},
       std::string(1 << 20, 'x'),
       {},
       LineFault::kLineTooLong,
       1},
      {"too many kd3 lines", LineEnds::kCrOrLf, {.maxLines = 1}, "a\rb\r", {"a"}, LineFault::kTooManyLines, 2},
      {"a kd3 line too long", LineEnds::kCrOrLf, {.maxLineBytes = 2}, "ab\r\nabc", {"ab"}, LineFault::kLineTooLong, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A piece of 7 cuts lines at offsets unrelated to their ends, while the last size feeds
    // everything at once.
    for (const size_t piece : {size_t{1}, size_t{7}, c.bytes.size()}) {
      const Split split = SplitInPieces(c.ends, c.limits, c.bytes, piece);
      EXPECT_EQ(split.lines, c.lines);
      EXPECT_EQ(split.fault, c.fault);
      EXPECT_EQ(split.lineNumber, c.lineNumber);
    }
  }
}

// The second write replaces an existing file; a directory holding only one entry shows that no
// temporary file was left behind.
TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporary) {
  const auto dir = test::ProcessTempFolder() / "atomic_write";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "out.txt";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  ASSERT_TRUE(WriteFileAtomically(file, "new\r\n"));
  EXPECT_EQ(*ReadFileBytes(file), "new\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(WriteFileAtomically, FailureKeepsTheOldFile) {
  const auto dir = test::ProcessTempFolder() / "atomic_write_fail";
  std::filesystem::remove_all(dir);
  // The temporary file goes beside the target as "<name>.tmp", so a folder under that name makes
  // the write fail before the target is touched.
  std::filesystem::create_directories(dir / "blocked.txt.tmp");  // the temporary name is taken by a folder
  std::ofstream(dir / "blocked.txt") << "keep";
  EXPECT_FALSE(WriteFileAtomically(dir / "blocked.txt", "lost"));
  EXPECT_EQ(*ReadFileBytes(dir / "blocked.txt"), "keep");
}

// As the platform keeps it on Windows, for every user, root too.
TEST(WriteFileAtomically, AFileMarkedReadOnlyIsKept) {
  const auto dir = test::FolderForThisTest();
  ASSERT_TRUE(WriteFileAtomically(dir / "kept.kmi", "keep"));
  // With only owner_read set, the replace must fail. The error names the file, and no temporary
  // file is left next to it.
  std::filesystem::permissions(dir / "kept.kmi", std::filesystem::perms::owner_read);
  const auto written = WriteFileAtomically(dir / "kept.kmi", "lost");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error(), "ファイルを作成できません: " + (dir / "kept.kmi").string());
  EXPECT_EQ(*ReadFileBytes(dir / "kept.kmi"), "keep");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(ReadFileBytes, MissingFileIsAnErrorNamingTheFile) {
  // The error text must contain the file name so that the user can tell which file was missing.
  auto bytes = ReadFileBytes("/nonexistent/rvx_den1.kd2");
  ASSERT_FALSE(bytes);
  EXPECT_NE(bytes.error().find("rvx_den1.kd2"), std::string::npos);
}

}  // namespace
}  // namespace orvane
