/*
 * Turns the codes of record fields into CP932 display text through static lookup tables, each
 * built on its first call and then shared. Table converts its UTF-8 literals and optional prefix
 * to CP932 once and keeps the entries sorted for binary search. It also points one-byte and
 * two-digit codes straight at their text, so those lookups are a single array read. Finish and
 * corner marks go one step further: the four variants of every two-byte code of blanks and digits
 * are made ahead in one array, and any other code is made on each call by the same function.
 */
#include "core/data/codes.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {

// One table row: the code as the record holds it and its text, both given as literals.
struct Code {
  std::string_view code;
  std::string_view text;  // UTF-8 as written here
};

// An exact-text lookup table, converted to CP932 once and kept sorted by code.
// The codes of one byte and of two digits, which most tables have only, are
// also found by their value: every record's fields go through these tables.
class Table {
 public:
  // The prefix goes in front of every listed text but not in front of the fallback, so an unknown
  // code gives the bare fallback: RaceSymbol's unknown codes give "" rather than " ".
  Table(std::initializer_list<Code> codes, std::string_view fallback = {}, std::string_view prefix = {})
      : fallback_(ToCp932(fallback)) {
    const std::string head = ToCp932(prefix);
    entries_.reserve(codes.size());
    for (const Code& c : codes) entries_.emplace_back(std::string(c.code), head + ToCp932(c.text));
    // Sorted by code so that operator[] can binary-search the codes that have no direct slot.
    std::ranges::sort(entries_, {}, &Entry::first);
    // Every direct slot starts at the fallback, so a one-byte or two-digit code missing from the
    // table still answers in one read, with the fallback.
    direct_.fill(&fallback_);
    for (const auto& [code, text] : entries_) {
      // The pointers aim into entries_, which is filled and sorted before this loop and not
      // changed after it, so they stay valid.
      if (const std::optional<size_t> index = DirectIndex(code)) direct_[*index] = &text;
    }
  }
  // Copying is off because direct_ points into this object's own members; a copy would point back
  // into the original.
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Returns a reference to text the table owns; the callers here return a copy of it as
  // std::string.
  const std::string& operator[](std::string_view code) const {
    if (const std::optional<size_t> index = DirectIndex(code)) return *direct_[*index];
    // Codes of any other shape, such as the five-digit class codes or an empty code, go through
    // the sorted entries; a miss gives the fallback.
    auto it = std::ranges::lower_bound(entries_, code, {}, [](const Entry& e) { return std::string_view(e.first); });
    return it != entries_.end() && it->first == code ? it->second : fallback_;
  }

 private:
  using Entry = std::pair<std::string, std::string>;

  // 256 slots, one for each byte value, then 100 slots for "00" to "99".
  static constexpr size_t kOneByteCodes = 256, kTwoDigitCodes = 100;

  // A one-byte code by its byte, a two-digit code by its number after those.
  static std::optional<size_t> DirectIndex(std::string_view code) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A one-byte code uses its own byte as its slot, so "A" goes to slot 65.
    if (code.size() == 1) return static_cast<unsigned char>(code[0]);
    if (code.size() == 2 && isDigit(code[0]) && isDigit(code[1])) {
      // Two digits go past the byte slots: "07" lands in slot 256 + 7 = 263, so "7" and "07" never
      // share a slot. A pair with a non-digit, such as "1A", gets no slot.
      return kOneByteCodes + static_cast<size_t>((code[0] - '0') * 10 + (code[1] - '0'));
    }
    return std::nullopt;
  }

  std::vector<Entry> entries_;
  std::string fallback_;
  // One slot for each possible direct code, each pointing either at an entry's text or at
  // fallback_.
  std::array<const std::string*, kOneByteCodes + kTwoDigitCodes> direct_;
};

// "<first four bytes as lenient integer>万": the form of every class the tables don't name.
std::string PrizeClass(std::string_view code) {
  // Only the first four bytes are read, not the whole code: "01000" goes in as LenientInt("0100").
  // The CP932 form of 万 is made only once.
  static const std::string man = ToCp932("万");
  return std::to_string(LenientInt(code.substr(0, 4))) + man;
}

}  // namespace

std::string WeekdayMark(std::string_view code) {
  // Codes "01" to "07" name the weekdays; any other code, an empty one included, gives the holiday
  // mark.
  static const Table table(
      {{"01", "(土)"}, {"02", "(日)"}, {"03", "(月)"}, {"04", "(火)"}, {"05", "(水)"}, {"06", "(木)"}, {"07", "(金)"}},
      "(祝)");
  return table[code];
}

std::string SurfaceName(std::string_view obstacleFlag, std::string_view turfFlag) {
  static const Table table({{"1", "芝"}, {"0", "ダ"}});
  static const std::string obstacle = ToCp932("障");
  // The obstacle flag wins over the turf flag; a turf flag other than "0" or "1" gives empty text.
  return obstacleFlag == "1" ? obstacle : table[turfFlag];
}

int SurfaceNumber(std::string_view surface) {
  // Compares CP932 bytes, the form that SurfaceLetter gives and SurfaceName returns; any other
  // text, UTF-8 included, gives 0.
  static const std::array<std::string, 3> letters{SurfaceLetter(1), SurfaceLetter(2), SurfaceLetter(3)};
  for (int n = 1; n <= 3; ++n) {
    if (surface == letters[static_cast<size_t>(n - 1)]) return n;
  }
  return 0;
}

std::string SurfaceLetter(int number) {
  static const std::array<std::string, 3> letters{ToCp932("芝"), ToCp932("ダ"), ToCp932("障")};
  // Numbers outside 1 to 3 give empty text instead of indexing out of range.
  return number >= 1 && number <= 3 ? letters[static_cast<size_t>(number - 1)] : std::string();
}

std::string CourseDirection(std::string_view code) {
  static const Table table({{"0", "右"}, {"1", "左"}, {"2", "直"}});
  return table[code];
}

std::string CourseSide(std::string_view code) {
  static const Table table(
      {{"0", "内"}, {"1", "外"}, {"2", "外内"}, {"3", "ﾀｽ"}, {"4", "大障"}, {"5", "内2"}, {"6", "内外"}});
  return table[code];
}

std::string RailSetting(std::string_view code) {
  static const Table table({{"0", "A"}, {"1", "B"}, {"2", "C"}, {"3", "D"}, {"4", "A1"}, {"5", "A2"}, {"6", "E"}});
  return table[code];
}

std::string RaceCategory(std::string_view code) {
  static const Table table({{"0", "サラ障害"},
                            {"1", "サラ2歳"},
                            {"2", "サラ3歳"},
                            {"3", "サラ3歳以上"},
                            {"4", "サラ4歳以上"},
                            {"5", "アラブ2歳"},
                            {"6", "アラブ3歳"},
                            {"7", "アラブ3歳以上"},
                            {"8", "サラ障害3歳以上"},
                            {"9", "サラ障害4歳以上"},
                            {"A", "アラブ4歳以上"},
                            {"B", "サラ4歳"},
                            {"C", "アラブ4歳"}});
  return table[code];
}

// The trailing blank lets callers put the race name right behind the grade.
std::string GradeText(std::string_view code) {
  static const Table table({{"0", "G1 "}, {"1", "G2 "}, {"2", "G3 "}, {"3", "JG1 "}, {"4", "JG2 "}, {"5", "JG3 "}});
  return table[code];
}

std::string WeightCondition(std::string_view code) {
  static const Table table({{"00", "別定"}, {"01", "馬齢"}, {"02", "ハンデ"}, {"03", "定量"}, {"90", "規定"}});
  return table[code];
}

std::string RaceSymbol(std::string_view code) {
  static const Table table(
      {
          {"00", "勝入"},
          {"01", "九州産馬"},
          {"02", "内国"},
          {"03", "牝"},
          {"04", "(混)"},
          {"05", "(父)"},
          {"06", "(抽)"},
          {"07", "(市)(抽)"},
          {"08", "(混勝入)"},
          {"09", "[抽]"},
          {"10", "(混牝)"},
          {"11", "(市)"},
          {"12", "(招)"},
          {"13", "(混)(指)"},
          {"14", "(抽)勝入"},
          {"15", "(抽)関西配布馬"},
          {"16", "(抽)関東配布馬"},
          {"17", "[抽]関西配布馬"},
          {"18", "[抽]関東配布馬"},
          {"19", "(市)(抽)関西配布馬"},
          {"20", "(市)(抽)関東配布馬"},
          {"21", "(指)"},
          {"22", "芦毛"},
          {"23", "栗毛"},
          {"24", "牡"},
          {"25", "交流"},
          {"26", "千葉産"},
          {"27", "(混)牡せん馬"},
          {"28", "牡せん馬"},
          {"29", "国際"},
          {"30", "(指定)"},
          {"31", "(特指)"},
          {"32", "[指定]"},
          {"33", "牡・牝"},
          {"34", "ＪＲＡ認定"},
          {"35", "牝馬(国際)"},
          {"36", "芦・白"},
          {"37", "黒鹿毛"},
          {"38", "(混)牡・牝"},
          {"39", "ＪＲＡ指定"},
          {"40", "(国際)牡・牝"},
      },
      "", " ");
  return table[code];
}

std::string DesignationMark(std::string_view code) {
  static const Table table({{"01", " (指定)"}, {"02", " (特指) "}, {"03", " [指定]"}, {"04", " (指)"}});
  return table[code];
}

std::string ClassText(std::string_view code) {
  static const Table table({{"00001", "新馬"}, {"00002", "未出走"}, {"00003", "未勝利"}, {"00004", "オープン"}});
  const std::string& text = table[code];
  // This table has no fallback, so an unlisted code such as "00500" comes back empty and falls
  // through to the prize-money form.
  return text.empty() ? PrizeClass(code) : text;
}

std::string ClassGradeText(std::string_view classCode, std::string_view gradeCode) {
  static const Table classes({
      {"00000", "未受"},     {"00001", "新馬"},
      {"00002", "未出走"},   {"00003", "未勝利"},
      {"00004", "オープン"}, {"00005", "オープン，牝馬"},
      {"00006", "指定馬"},   {"00007", "勝入オープン"},
      {"00008", "牝馬"},     {"00009", "オーブン，牝馬，アラブ混合"},
      {"00010", "A"},        {"00011", "A1"},
      {"00012", "A2"},       {"00013", "A3"},
      {"00014", "A4"},       {"00020", "B"},
      {"00021", "B1"},       {"00022", "B2"},
      {"00023", "B3"},       {"00024", "B4"},
      {"00030", "C"},        {"00031", "C1"},
      {"00032", "C2"},       {"00033", "C3"},
      {"00034", "C4"},       {"00040", "D"},
      {"00041", "D1"},       {"00042", "D2"},
      {"00043", "D3"},       {"00044", "D4"},
      {"00093", "調教試験"}, {"00094", "能力試験"},
  });
  static const Table grades({{"0", "G1"}, {"1", "G2"}, {"2", "G3"}, {"3", "J.G1"}, {"4", "J.G2"}, {"5", "J.G3"}});
  // Only an open class shows its grade instead.
  if (classCode == "00004" && !grades[gradeCode].empty()) return grades[gradeCode];
  const std::string& text = classes[classCode];
  return text.empty() ? PrizeClass(classCode) : text;
}

std::string SexName(std::string_view code) {
  static const Table table({{"0", "牡"}, {"1", "牝"}, {"2", "セン"}});
  return table[code];
}

std::string CoatColour(std::string_view code) {
  // Unlisted codes such as "14", "36" or an empty code give 鹿毛 through the fallback.
  static const Table table(
      {
          {"01", "栗毛"},
          {"02", "栃栗毛"},
          {"03", "鹿毛"},
          {"04", "黒鹿毛"},
          {"05", "青鹿毛"},
          {"06", "青毛"},
          {"07", "芦毛"},
          {"08", "栗粕毛"},
          {"09", "鹿粕毛"},
          {"10", "青粕毛"},
          {"11", "白毛"},
          {"12", "芦鹿毛"},
          {"13", "粕"},
          // Rare colours fold onto the basic ones.
          {"20", "黒鹿毛"},
          {"21", "芦毛"},
          {"22", "芦毛"},
          {"23", "鹿毛"},
          {"24", "黒鹿毛"},
          {"25", "芦毛"},
          {"26", "芦毛"},
          {"27", "芦毛"},
          {"28", "鹿毛"},
          {"29", "芦毛"},
          {"30", "鹿毛"},
          {"31", "黒鹿毛"},
          {"32", "黒鹿毛"},
          {"33", "黒鹿毛"},
          {"34", "黒鹿毛"},
          {"35", "黒鹿毛"},
      },
      "鹿毛");
  return table[code];
}

std::string HorseMark(std::string_view code) {
  // There is no fallback, so unlisted codes, 13 and 14 among them, give empty text.
  static const Table table({
      {"01", "(抽)"},     {"02", "[抽]"},         {"03", "(父)"},         {"04", "(市)"},     {"05", "(地)"},
      {"06", "(外)"},     {"07", "(父)(抽)"},     {"08", "(父)(市)"},     {"09", "(父)(地)"}, {"10", "(市)(地)"},
      {"11", "(外)(地)"}, {"12", "(父)(市)(地)"}, {"15", "(招)"},         {"16", "(招)(外)"}, {"17", "(招)(父)"},
      {"18", "(招)(市)"}, {"19", "(招)(父)(市)"}, {"20", "(父)(外)"},     {"21", "[地]"},     {"22", "(外)(地)"},
      {"23", "(父)[地]"}, {"24", "(市)[地]"},     {"25", "(父)(市)[地]"}, {"26", "[外]"},     {"27", "(父)[外]"},
  });
  return table[code];
}

std::string GoingName(std::string_view code) {
  static const Table table({{"0", "良"}, {"1", "稍"}, {"2", "重"}, {"3", "不"}});
  return table[code];
}

std::string PaceMark(std::string_view code) {
  static const Table table({{"0", "H"}, {"1", "M"}, {"2", "S"}});
  return table[code];
}

std::string TrainingCentreMark(std::string_view code) {
  static const Table table({{"50", " (栗)"}, {"51", " (南)"}, {"52", " (北)"}});
  return table[code];
}

// Only weight condition "02" gives the mark; the ASCII "H" needs no CP932 conversion.
std::string HandicapMark(std::string_view weightConditionCode) { return weightConditionCode == "02" ? "H" : ""; }

// Always two full-width characters, so lanes line up in a column.
std::string StraightLane(std::string_view code) {
  // The ideographic blank is two CP932 bytes, so each listed text, and the fallback of two such
  // blanks, is four bytes.
  static const Table table({{"0", "最内"}, {"1", "内　"}, {"2", "中　"}, {"3", "外　"}, {"4", "大外"}}, "　　");
  return table[code];
}

std::string CircledNumber(int n) {
  static const std::vector<std::string> circled = [] {
    const std::string all = ToCp932("①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱");
    std::vector<std::string> v;
    // Cuts the converted string every two bytes. This holds because each of ① to ⑱ is a two-byte
    // CP932 character, which gives 18 entries.
    for (size_t i = 0; i + 1 < all.size(); i += 2) v.push_back(all.substr(i, 2));
    return v;
  }();
  // n counts from 1: 1 gives ① and 18 gives ⑱; 0, negative numbers and 19 or more give empty text.
  return n >= 1 && n <= static_cast<int>(circled.size()) ? circled[static_cast<size_t>(n - 1)] : std::string();
}

namespace {

// The mark without bold tags; a blank or "00" position shows as three blanks.
std::expected<std::string, ConversionError> PlainFinishMark(std::string_view code, bool last) {
  static const Table accidents({{"31", "落"}, {"32", "失"}, {"33", "止"}, {"34", "消"}, {"35", "除"}});
  static const std::string wideBlank = ToCp932("　");
  // Both "00" and two blanks mean no position; they return before the dash step, so they get no
  // dash even when not last.
  if (code == "00" || code == "  ") return std::string("   ");
  // Accident codes 31 to 35 are checked before the number, because they would otherwise read as
  // positions 31 to 35; they too get no dash.
  if (const std::string& accident = accidents[code]; !accident.empty()) return accident;
  const auto n = StrictInt(code);
  if (!n) return std::unexpected(n.error());
  // Code 40 gives one ideographic blank and no dash.
  if (*n == 40) return wideBlank;
  // Below 40 is a plain position. Above 40 the position is counted from 40 and circled, so "41"
  // gives ① and "58" gives ⑱.
  std::string mark = *n < 40 ? TwoColumn(*n) : CircledNumber(*n - 40);
  // A circled number past ⑱, such as "59", has no mark and shows as three blanks, which still get
  // the dash.
  if (mark.empty()) mark = "   ";
  // A mark that reaches this step gets a dash behind it unless it is the last of its row.
  if (!last) mark += '-';
  return mark;
}

std::expected<std::string, ConversionError> MadeFinishMark(std::string_view code, bool last, bool bold) {
  auto mark = PlainFinishMark(code, last);
  // Errors and plain marks pass through unchanged; only a mark that was made gets wrapped in bold
  // tags.
  if (!mark || !bold) return mark;
  return "<B>" + *mark + "</B>";
}

// Every record's corner positions go through here: the codes of two blanks or
// digits have their marks made once, in a table indexed by the code.
constexpr std::string_view kTableBytes = " 0123456789";
// Eleven bytes make 11 × 11 = 121 codes, from "  " to "99".
constexpr size_t kTableCodes = kTableBytes.size() * kTableBytes.size();

std::optional<size_t> TableIndex(std::string_view code) {
  if (code.size() != 2) return std::nullopt;
  const size_t high = kTableBytes.find(code[0]), low = kTableBytes.find(code[1]);
  if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
  // The first byte picks the row: "12" is 2 × 11 + 3 = 25, " 5" is 0 × 11 + 6 = 6, and "  " is 0.
  return high * kTableBytes.size() + low;
}

using FinishMarkTable = std::array<std::expected<std::string, ConversionError>, 4 * kTableCodes>;

const FinishMarkTable& FinishMarks() {
  // Built on the first call, with 4 × 121 = 484 marks. Codes that StrictInt rejects store their
  // error, so a cached code returns the same error that making it directly would.
  static const FinishMarkTable table = [] {
    FinishMarkTable marks;
    // Bit 0 of the variant is `last` and bit 1 is `bold`.
    for (size_t variant = 0; variant < 4; ++variant) {
      for (size_t code = 0; code < kTableCodes; ++code) {
        // Recovers the two bytes from the slot number, the reverse of TableIndex.
        const char bytes[2] = {kTableBytes[code / kTableBytes.size()], kTableBytes[code % kTableBytes.size()]};
        marks[variant * kTableCodes + code] =
            MadeFinishMark(std::string_view(bytes, 2), (variant & 1) != 0, (variant & 2) != 0);
      }
    }
    return marks;
  }();
  return table;
}

}  // namespace

std::expected<std::string, ConversionError> FinishMark(std::string_view code, bool last, bool bold) {
  const std::optional<size_t> index = TableIndex(code);
  // A code outside the table, such as a single byte or one holding a letter, is made on every call
  // by the same function, so both paths agree.
  if (!index) return MadeFinishMark(code, last, bold);
  const size_t variant = (last ? 1 : 0) + (bold ? 2 : 0);
  // For example, "03" with last and bold picks variant 3 and slot 3 × 121 + 15 = 378.
  return FinishMarks()[variant * kTableCodes + *index];
}

}  // namespace orvane
