/*
 * Reads a course parameter file into two 4x4 tables of one-decimal texts. LoadCourseParams builds
 * the file name from the race and falls back from an outer-course "SO" file to the "S" file when
 * the former is absent. It hands the bytes to ParseCourseParamFile, which swaps the nibbles back.
 * ParseCourseParams then splits the text at CR LF and fills each table row from one line of the
 * chosen four-line block. Each failure returns Loaded false with all-"0.0" tables: Message is set
 * for a malformed or unreadable file, MissingFile for an absent one.
 */
#include "core/engine/course_params.hpp"

#include <charconv>
#include <filesystem>
#include <vector>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/divide.hpp"
#include "core/data/line_reader.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Each line holds six groups of three fields: win value, return value and case count.
constexpr int kFieldsPerLine = 18;
// A group with at least this many cases is used as it stands; otherwise the replacement group's
// values are reduced.
constexpr int kEnoughCases = 30;
// Both blocks must be present even though only one is read; a shorter file loads nothing and sets
// no message.
constexpr int kLinesUsed = 8;

// The tables of an unloaded result: every cell holds the text "0.0".
ParamTable ZeroTable() {
  ParamTable table;
  for (auto& row : table) row.fill("0.0");
  return table;
}

// Every CR LF ends a line; a final one does not start another (empty) line,
// so seven lines each ending in CR LF are seven lines.
std::vector<std::string_view> SplitAtCrLf(std::string_view text) {
  std::vector<std::string_view> lines;
  // "a\r\nb" gives "a" and "b"; "a\r\n\r\n" gives "a" and "" because only the last CR LF ends
  // without a following line.
  for (size_t p = text.find("\r\n"); p != std::string_view::npos; p = text.find("\r\n")) {
    lines.push_back(text.substr(0, p));
    text.remove_prefix(p + 2);
  }
  if (!text.empty()) lines.push_back(text);
  return lines;
}

std::string_view StripBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A case count: a whole decimal number, blanks around it allowed.
std::optional<int> CaseCount(std::string_view text) {
  // The blanks are stripped because from_chars rejects leading blanks. "" fails, " 12 " gives 12,
  // and "12x" fails because parsing stops before the x.
  text = StripBlanks(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A value that must be a number: the texts that LenientReal reads as one.
std::optional<double> StrictReal(std::string_view text) {
  text = StripBlanks(text);
  std::string_view body = text;
  // The sign is stripped and applied by hand, since from_chars refuses a leading '+'. Requiring a
  // digit or '.' next rejects "inf", "nan", "--1" and a lone sign. "-0.5" parses "0.5" and returns
  // -0.5.
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec != std::errc() || end != body.data() + body.size()) return std::nullopt;
  return text.front() == '-' ? -value : value;
}

// A replacement value from a group with few cases: two thirds, never below 1.0.
std::string Reduced(double value) {
  // 9.0 gives 6.0, written "6.0"; 1.2 gives 0.8, which is raised to "1.0", as is any negative
  // value.
  const double product = value * 2 / 3;
  return product < 1.0 ? std::string("1.0") : OneDecimal(product);
}

// win and ret view into the line's `fields` vector, so a Group must not outlive it.
struct Group {
  std::string_view win, ret;
  int cases = 0;
};

// Fills row `r` of both tables from one line; false when the line is malformed.
bool ParseRow(std::string_view line, int r, CourseParams& params) {
  const TDivide divide(line, ',');
  // Exactly 18 fields; any other count makes the whole line malformed.
  if (divide.Count() != kFieldsPerLine) return false;
  const std::vector<std::string> fields = divide.Fields();
  std::array<Group, 6> groups;
  for (size_t g = 0; g < groups.size(); ++g) {
    // The counts of all six groups must be whole numbers, even for groups whose values go unused.
    const auto cases = CaseCount(fields[3 * g + 2]);
    if (!cases) return false;
    groups[g] = {fields[3 * g], fields[3 * g + 1], *cases};
  }
  for (size_t c = 0; c < 4; ++c) {
    std::string& win = params.WinParams[r][c];
    std::string& ret = params.ReturnParams[r][c];
    const Group& own = groups[c];
    // Columns 0-2 fall back to group 4 and the other-track column to group 5; groups 4 and 5 fill
    // no column of their own.
    const Group& replacement = groups[c == 3 ? 5 : 4];
    // If the own group has 30 or more cases its values are used; if not and the replacement has 30
    // or more, the replacement's are used unchanged. Example: own 12 cases, replacement 40 takes
    // the replacement as is; own 12, replacement 20 with win "9.0" gives "6.0".
    if (own.cases >= kEnoughCases || replacement.cases >= kEnoughCases) {
      const Group& used = own.cases >= kEnoughCases ? own : replacement;
      win = OneDecimal(LenientReal(used.win));
      ret = OneDecimal(LenientReal(used.ret));
    } else {
      // Only this branch demands numeric texts; a non-number here makes the line malformed.
      const auto w = StrictReal(replacement.win), v = StrictReal(replacement.ret);
      if (!w || !v) return false;
      win = Reduced(*w);
      ret = Reduced(*v);
    }
  }
  return true;
}

std::string MalformedMessage(std::string_view fileName) {
  return std::string(fileName) + "が不正です。処理を中止します。";
}

}  // namespace

std::optional<std::string> CourseParamFileName(const RaceSummary& race) {
  // The race's fields are CP932, so the words are converted once for comparison.
  static const std::string turf = ToCp932("芝"), dirt = ToCp932("ダ"), outer = ToCp932("外");
  std::string letters;
  if (race.SurfaceName == turf) {
    // Venue code "05", outer 芝, distance "1600" gives "05SO1600.dat".
    letters = race.CourseSideText == outer ? "SO" : "S";
  } else if (race.SurfaceName == dirt) {
    letters = "D";
  } else {
    return std::nullopt;
  }
  const std::string code = CourseCode(race.VenueName);
  if (code.empty()) return std::nullopt;
  return code + letters + race.DistanceText + ".dat";
}

std::string SwapNibbles(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    c = static_cast<char>(static_cast<unsigned char>((b << 4) | (b >> 4)));
  }
  return out;
}

CourseParams ParseCourseParams(std::string_view plain, int frontRunners, std::string_view fileName) {
  // A failing row leaves earlier rows filled, but Loaded stays false.
  CourseParams params{false, {}, {}, ZeroTable(), ZeroTable()};
  const std::vector<std::string_view> lines = SplitAtCrLf(plain);
  if (lines.size() < kLinesUsed) return params;
  const size_t blockStart = frontRunners < 3 ? 0 : 4;
  for (int r = 0; r < 4; ++r) {
    if (!ParseRow(lines[blockStart + static_cast<size_t>(r)], r, params)) {
      params.Message = MalformedMessage(fileName);
      return params;
    }
  }
  params.Loaded = true;
  return params;
}

CourseParams ParseCourseParamFile(std::string_view stored, int frontRunners, std::string_view fileName) {
  return ParseCourseParams(SwapNibbles(stored), frontRunners, fileName);
}

CourseParams LoadCourseParams(const ProgramFolder& folder, const RaceSummary& race, int frontRunners) {
  CourseParams none{false, {}, {}, ZeroTable(), ZeroTable()};
  std::optional<std::string> name = CourseParamFileName(race);
  if (!name) return none;
  // Keeps the race's own name, so MissingFile names the "SO" file even after the fallback name was
  // tried.
  const std::string ownName = *name;
  const fs::path dataFolder = folder.DataFolder();
  std::error_code ec;
  auto bytes = ReadFileBytes(dataFolder / *name);
  // The fallback is taken only when the "SO" file is absent, not when it exists but cannot be
  // read.
  if (!bytes && name->compare(2, 2, "SO") == 0 && !fs::exists(dataFolder / *name, ec)) {
    name->erase(3, 1);  // "SO" -> "S": the outer course shares the inner course's file
    bytes = ReadFileBytes(dataFolder / *name);
  }
  if (!bytes) {
    // A missing file is no error; one that is there but unreadable is.
    if (fs::exists(dataFolder / *name, ec)) {
      none.Message = bytes.error();
    } else {
      none.MissingFile = ownName;
    }
    return none;
  }
  // The message names the file actually read.
  return ParseCourseParamFile(*bytes, frontRunners, *name);
}

}  // namespace orvane
