/*
 * Builds the three-line past-performance text of one run for the race grid, joining its lines with
 * <BR>. Each Append helper writes one fixed-width piece onto a shared string, and PastRunText
 * calls them in display order. The only failure is a corner field that FinishMark cannot convert.
 * CheckPastRunText repeats the same missing-course test and the same corner conversions without
 * building any text.
 */
#include "core/engine/past_run_text.hpp"

#include <algorithm>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/record.hpp"
#include "core/data/width.hpp"

namespace orvane {
namespace {

using namespace past_run_field;

struct Words {
  std::string chukyo = ToCp932("中京"), nagoya = ToCp932("名");
  std::string shinba = ToCp932("新馬"), mishusso = ToCp932("未出走"), mishori = ToCp932("未勝利");
  std::string man = ToCp932("万"), nin = ToCp932("人"), chaku = ToCp932("着");
  std::string mae = ToCp932("前"), ato = ToCp932("後"), tou = ToCp932("ﾄ"), gate = ToCp932("ｹﾞ");
};

const Words& W() {
  static const Words words;
  return words;
}

// F is only a shorter name for PastField.
std::string_view F(std::string_view line, int k, BlockSpan field) { return PastField(line, k, field); }

// `piece`, then blanks up to `width` bytes.
void AppendPadded(std::string& text, std::string_view piece, size_t width) {
  text += piece;
  // A piece longer than `width` is kept whole, so the later columns shift right.
  if (piece.size() < width) text.append(width - piece.size(), ' ');
}

// The count in two columns and its unit; "--" for 0: the record holds no such number.
void AppendCount(std::string& text, std::string_view field, std::string_view unit) {
  const int value = LenientInt(field);
  if (value == 0) {
    // A value that reads as 0 prints "--"; the unit follows in either case.
    text += "--";
  } else {
    text += TwoColumn(value);
  }
  text += unit;
}

std::string ShortCourse(std::string_view code) {
  std::string name = CourseName(code);
  // Any other name keeps only its first two bytes: one double-byte character, or two single-byte
  // ones. The missing-course name "----" therefore becomes "--", which is kNoCourse.
  if (name == W().chukyo) return W().nagoya;
  name.resize(std::min<size_t>(name.size(), 2));
  return name;
}

std::string ClassPiece(std::string_view line, int k) {
  const std::string_view code = F(line, k, kClass);
  std::string text;
  if (code == "00001") {
    text = W().shinba;
  } else if (code == "00002") {
    text = W().mishusso;
  } else if (code == "00003") {
    text = W().mishori;
  } else if (code == "00004") {
    text = GradeText(F(line, k, kGrade));
  } else {
    // An unlisted code keeps the number in its first four bytes: "01000" gives 100.
    text = std::to_string(LenientInt(code.substr(0, 4)));
  }
  // A class that reads as "0" is dropped, so it adds nothing after a race name.
  if (text == "0") text.clear();

  const std::string_view raceName = F(line, k, kRaceNameInGrid);
  if (raceName != "      ") {
    std::string name = CutToBytes(raceName, 6);
    // A named race always shows at most 6 bytes of its name; the class text is appended only for a
    // JRA course code.
    if (IsJraCourseCode(F(line, k, kCourse))) name += text;
    return name;
  }
  const int value = LenientInt(text);
  if (value >= 100) return text + W().man;
  // Without a race name, a value of 100 or more gets 万 (100 gives "100万"). A value from 1 to 99
  // gives nothing, and any other text is returned as it is.
  if (value >= 1) return {};
  return text;
}

std::string JockeyPiece(std::string_view line, int k) {
  // The name is trimmed before it is cut to the field's length. The handicap mark and the carried
  // weight are appended uncut.
  std::string text = CutToBytes(Trim(F(line, k, kJockeyInGrid)), kJockeyInGrid.len);
  text += HandicapMark(F(line, k, kWeightCondition));
  text += F(line, k, kWeightWhole);
  text += '.';
  text += F(line, k, kWeightTenths);
  return text;
}

void AppendCourse(std::string& text, std::string_view line, int k, const PastRun& run) {
  text += SurfaceLetter(run.SurfaceNumber);
  // Only the first two digits of the distance are shown: 1600 gives "16", and a distance of 0
  // gives "0".
  text += std::string_view(std::to_string(run.Distance)).substr(0, 2);
  std::string layout = CourseSide(F(line, k, kCourseSide));
  layout += RailSetting(F(line, k, kRailSetting));
  AppendPadded(text, layout, 6);
}

void AppendTime(std::string& text, std::string_view line, int k) {
  const std::string_view time = Trim(F(line, k, kTime));
  if (time.empty()) {
    text += "----";
    return;
  }
  // A time is right-aligned to 4 bytes; a longer one is appended whole.
  if (time.size() < 4) text.append(4 - time.size(), ' ');
  text += time;
}

void AppendMargin(std::string& text, std::string_view line, int k) {
  const std::string_view field = F(line, k, kMargin);
  if (field == "   ") return;
  const int v = LenientInt(field);
  // A blank field or 998 adds no margin at all, not even the brackets.
  if (v == 998) return;
  const bool won = LenientInt(F(line, k, kFinish)) == 1;
  text += '(';
  text += OneDecimal(won ? -v / 10.0 : v / 10.0);
  text += ')';
}

void AppendSplitTimes(std::string& text, std::string_view line, int k) {
  const size_t start = text.size();
  text += PaceMark(F(line, k, kPace));
  struct Split {
    const std::string* word;
    BlockSpan seconds, tenths;
  };
  for (const auto& [word, seconds, tenths] : {Split{&W().mae, kFirstFurlongsSeconds, kFirstFurlongsTenths},
                                              Split{&W().ato, kLastFurlongsSeconds, kLastFurlongsTenths}}) {
    text += *word;
    const std::string_view secondsText = F(line, k, seconds), tenthsText = F(line, k, tenths);
    // A half counts as missing only when both its seconds and its tenths are blank; a partly blank
    // half prints as it stands.
    if (secondsText == "  " && tenthsText == " ") {
      text += "--.-";
    } else {
      text += secondsText;
      text += '.';
      text += tenthsText;
    }
  }
  const size_t width = text.size() - start;
  // The width is measured from `start`, so the pace mark is included in the 13 bytes.
  if (width < 13) text.append(13 - width, ' ');
}

constexpr std::string_view kNoCourse = "--";

// Appends the corner passing text; fails when a position is not a number.
std::expected<void, ConversionError> AppendCorners(std::string& text, std::string_view line, int k, bool counted) {
  std::string corners;
  for (int corner = 0; corner < 4; ++corner) {
    const bool last = corner == 3;
    // The last corner gets the second flag, and it gets the third flag only for a counted run.
    auto mark = FinishMark(F(line, k, Corner(corner)), last, last && counted);
    if (!mark) return std::unexpected(mark.error());
    corners += *mark;
  }
  if (Trim(corners).empty()) {
    // Thirteen blanks stand in for corners that are all blank, so the runner and horse-number
    // counts that follow keep their place.
    text.append(13, ' ');
    return {};
  }
  // A counted run's corners are wrapped in a red font tag inside the brackets.
  text += counted ? "[<font color=\"#FF0000\">" : "[";
  text += corners;
  text += counted ? "</font>]" : "]";
  return {};
}

}  // namespace

std::expected<std::string, ConversionError> PastRunText(std::string_view line, int k, const PastRun& run) {
  const std::string course = ShortCourse(F(line, k, kCourse));
  // Only ShortCourse's "--" stops the text, so a course name that is itself two bytes long would
  // stop it too.
  if (course == kNoCourse) return std::string();

  std::string text;
  // Reserving space only avoids regrowing the string while the pieces are appended; the result is
  // the same without it.
  text.reserve(256);
  text += course;
  text += F(line, k, kDateMonth);
  text += '/';
  text += F(line, k, kDateDay);
  text += ' ';
  AppendPadded(text, ClassPiece(line, k), 10);
  text += ' ';
  AppendPadded(text, JockeyPiece(line, k), 11);
  text += ' ';
  AppendCount(text, F(line, k, kPopularity), W().nin);
  text += "<BR>";
  AppendCourse(text, line, k, run);
  text += ' ';
  AppendTime(text, line, k);
  text += ' ';
  AppendCount(text, F(line, k, kFinish), W().chaku);
  text += ' ';
  text += CutToBytes(ToHalfWidth(Trim(F(line, k, kOpponentInGrid))), 8);
  AppendMargin(text, line, k);
  text += "<BR>";
  AppendSplitTimes(text, line, k);
  // On a corner failure the partly built text is discarded and only the error is returned.
  if (auto corners = AppendCorners(text, line, k, run.Counted); !corners) return std::unexpected(corners.error());
  text += ' ';
  AppendCount(text, F(line, k, kRunners), W().tou);
  AppendCount(text, F(line, k, kHorseNumber), W().gate);
  return text;
}

std::expected<void, ConversionError> CheckPastRunText(std::string_view line, int k) {
  if (ShortCourse(F(line, k, kCourse)) == kNoCourse) return {};
  for (int corner = 0; corner < 4; ++corner) {
    // The mark is built and dropped only to catch a conversion error. Its flags are both false
    // here, unlike in AppendCorners.
    if (auto mark = FinishMark(F(line, k, Corner(corner)), false, false); !mark) return std::unexpected(mark.error());
  }
  return {};
}

}  // namespace orvane
