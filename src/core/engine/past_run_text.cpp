#include "core/engine/past_run_text.hpp"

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

std::string_view F(std::string_view line, int k, BlockSpan field) { return PastField(line, k, field); }

// " 0" + unit becomes "--" + unit: the record holds no such number.
std::string CountText(std::string_view field, const std::string& unit) {
  const std::string text = TwoColumn(LenientInt(field));
  return (text == " 0" ? std::string("--") : text) + unit;
}

std::string ShortCourse(std::string_view code) {
  const std::string name = CourseName(code);
  return name == W().chukyo ? W().nagoya : name.substr(0, 2);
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
    text = std::to_string(LenientInt(code.substr(0, 4)));
  }
  if (text == "0") text.clear();

  const std::string_view raceName = F(line, k, kRaceNameInGrid);
  if (raceName != "      ") {
    const std::string name = CutToBytes(raceName, 6);
    return IsJraCourseCode(F(line, k, kCourse)) ? name + text : name;
  }
  const int value = LenientInt(text);
  if (value >= 100) return text + W().man;
  if (value >= 1) return {};
  return text;
}

std::string JockeyPiece(std::string_view line, int k) {
  return CutToBytes(Trim(F(line, k, kJockeyInGrid)), kJockeyInGrid.len) + HandicapMark(F(line, k, kWeightCondition)) +
         std::string(F(line, k, kWeightWhole)) + "." + std::string(F(line, k, kWeightTenths));
}

std::string CoursePiece(std::string_view line, int k, const PastRun& run) {
  return SurfaceLetter(run.SurfaceNumber) + std::to_string(run.Distance).substr(0, 2) +
         PadRight(CourseSide(F(line, k, kCourseSide)) + RailSetting(F(line, k, kRailSetting)), 6);
}

std::string TimePiece(std::string_view line, int k) {
  const std::string_view time = Trim(F(line, k, kTime));
  return time.empty() ? std::string("----") : PadLeft(time, 4);
}

std::string MarginPiece(std::string_view line, int k) {
  const std::string_view field = F(line, k, kMargin);
  if (field == "   ") return {};
  const int v = LenientInt(field);
  if (v == 998) return {};
  const bool won = LenientInt(F(line, k, kFinish)) == 1;
  return "(" + OneDecimal(won ? -v / 10.0 : v / 10.0) + ")";
}

std::string SplitTimes(std::string_view line, int k) {
  std::string text = PaceMark(F(line, k, kPace));
  struct Split {
    const std::string* word;
    BlockSpan seconds, tenths;
  };
  for (const auto& [word, seconds, tenths] : {Split{&W().mae, kFirstFurlongsSeconds, kFirstFurlongsTenths},
                                              Split{&W().ato, kLastFurlongsSeconds, kLastFurlongsTenths}}) {
    const std::string part = std::string(F(line, k, seconds)) + "." + std::string(F(line, k, tenths));
    text += *word + (part == "  . " ? std::string("--.-") : part);
  }
  return PadRight(text, 13);
}

// Appends the corner passing text; fails when a position is not a number.
std::expected<void, ConversionError> AppendCorners(std::string& text, std::string_view line, int k, bool counted) {
  std::string corners;
  for (int corner = 0; corner < 4; ++corner) {
    const bool last = corner == 3;
    auto mark = FinishMark(F(line, k, Corner(corner)), last, last && counted);
    if (!mark) return std::unexpected(mark.error());
    corners += *mark;
  }
  if (Trim(corners).empty()) {
    text.append(13, ' ');
  } else if (counted) {
    text += "[<font color=\"#FF0000\">" + corners + "</font>]";
  } else {
    text += "[" + corners + "]";
  }
  return {};
}

}  // namespace

std::expected<std::string, ConversionError> PastRunText(std::string_view line, int k, const PastRun& run) {
  const std::string course = ShortCourse(F(line, k, kCourse));
  if (course == "--") return std::string();

  std::string text;
  text.reserve(256);
  text += course;
  text += F(line, k, kDateMonth);
  text += '/';
  text += F(line, k, kDateDay);
  text += ' ';
  text += PadRight(ClassPiece(line, k), 10) + " ";
  text += PadRight(JockeyPiece(line, k), 11) + " ";
  text += CountText(F(line, k, kPopularity), W().nin);
  text += "<BR>";
  text += CoursePiece(line, k, run) + " ";
  text += TimePiece(line, k) + " ";
  text += CountText(F(line, k, kFinish), W().chaku) + " ";
  text += CutToBytes(ToHalfWidth(Trim(F(line, k, kOpponentInGrid))), 8) + MarginPiece(line, k);
  text += "<BR>";
  text += SplitTimes(line, k);
  if (auto corners = AppendCorners(text, line, k, run.Counted); !corners) return std::unexpected(corners.error());
  text += ' ';
  text += CountText(F(line, k, kRunners), W().tou);
  text += CountText(F(line, k, kHorseNumber), W().gate);
  return text;
}

}  // namespace orvane
