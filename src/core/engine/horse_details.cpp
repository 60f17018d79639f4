/*
 * Fills a HorseDetails from a fixed-layout horse record. FillHorseDetails writes labels in
 * DetailLabel order: text fields trimmed, win/place counts through LenientInt, and prize and
 * running-style counts strictly. It then fills the past-run grid with the most recent run in the
 * last row. A strict field that holds no number stops the fill with a HorseDetailsError naming the
 * field and its byte span. Its filledLabels is the index of the label being filled, or
 * kDetailLabels for a grid failure. Everything after that point keeps its previous text.
 * DetailLabelLines and PastRunRowLines turn the result into tab-separated lines.
 */
#include "core/engine/horse_details.hpp"

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/record.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

namespace hf = horse_field;
using L = DetailLabel;

// Indexed by DetailLabel value, so the order must match the enum's 39 entries.
constexpr std::array<const char*, kDetailLabels> kLabelNames = {
    "lblSeinen",    "lblUmakigou", "lblSanti", "lblSeisansya", "lblBanusi",   "lblChokyosi",  "lblSouSyokin",
    "lblHonSyokin", "lblTiti",     "lblHaha",  "lblHahaTiti",  "lblHahaHaha", "lblKyakusitu", "lbl1",
    "lbl2",         "lbl3",        "lbl4",     "lbl5",         "lbl6",        "lbl7",         "lbl8",
    "lbl9",         "lbl10",       "lbl1000",  "lbl1200",      "lbl1400",     "lbl1600",      "lbl1800",
    "lbl2000",      "lbl2200",     "lbl2400",  "lbl1000d",     "lbl1200d",    "lbl1400d",     "lbl1600d",
    "lbl1800d",     "lbl2000d",    "lbl2200d", "lbl2400d",
};

// A win/place record label and the record block group(s) it shows; a
// second group's counts are added to the first's.
struct RecordLabel {
  DetailLabel label;
  int group;
  int addedGroup = -1;
};

// lbl2 sums groups 2 and 3; lbl6 shows group 2 alone. Entries run in enum order from lbl2, so
// looping over this array keeps the DetailLabel fill order.
constexpr RecordLabel kRecordLabels[] = {
    {L::lbl2, 2, 3},   {L::lbl3, 4, 5},   {L::lbl4, 10, 11}, {L::lbl5, 14, 15}, {L::lbl6, 2},
    {L::lbl7, 3},      {L::lbl8, 4},      {L::lbl9, 5},      {L::lbl10, 6},     {L::lbl1000, 20},
    {L::lbl1200, 21},  {L::lbl1400, 22},  {L::lbl1600, 23},  {L::lbl1800, 24},  {L::lbl2000, 25},
    {L::lbl2200, 26},  {L::lbl2400, 27},  {L::lbl1000d, 28}, {L::lbl1200d, 29}, {L::lbl1400d, 30},
    {L::lbl1600d, 31}, {L::lbl1800d, 32}, {L::lbl2000d, 33}, {L::lbl2200d, 34}, {L::lbl2400d, 35},
};

// The fields read strictly, named for the message.
struct StrictField {
  FieldSpan span;
  const char* name;
};

constexpr StrictField kPrizeFirstPart{hf::kPrizeFirstPart, "総賞金の一つ目の額"};
constexpr StrictField kPrizeSecondPart{hf::kPrizeSecondPart, "総賞金の二つ目の額"};
constexpr StrictField kMainPrize{hf::kMainPrize, "本賞金"};
constexpr const char* kStyleNames[] = {"逃", "先", "差", "追"};

using Counts = std::array<int, 4>;  // firsts, seconds, thirds, unplaced

// Each count is padded left to three bytes: {2, 0, 11, 5} gives "  2  0 11  5".
std::string CountsText(const Counts& counts) {
  std::string text;
  for (int count : counts) text += PadLeft(std::to_string(count), 3);
  return text;
}

Counts GroupCounts(std::string_view line, int group) {
  Counts counts{};
  for (int p = 0; p < 4; ++p) {
    // Lenient reading, so these counts never stop the fill.
    counts[static_cast<size_t>(p)] = LenientInt(Field(line, hf::RecordCount(group, p)));
  }
  return counts;
}

Counts CareerCounts(std::string_view line) {
  Counts counts{};
  for (int p = 0; p < 4; ++p) {
    counts[static_cast<size_t>(p)] = LenientInt(Field(line, hf::CareerCount(p)));
  }
  return counts;
}

std::string RecordText(std::string_view line, const RecordLabel& record) {
  Counts counts = GroupCounts(line, record.group);
  if (record.addedGroup >= 0) {
    const Counts added = GroupCounts(line, record.addedGroup);
    for (size_t p = 0; p < counts.size(); ++p) counts[p] += added[p];
  }
  return CountsText(counts);
}

// An amount in yen as whole units of ten thousand yen: "12万円", "0万円" below 10 000.
std::string PrizeText(long long yen) {
  static const std::string unit = ToCp932("万円");
  // The last four digits are dropped: 1234567 yen gives "123万円"; 9999 leaves "", which is written
  // "0万円".
  const std::string tenThousands = DropLast(std::to_string(yen), 4);
  return (tenThousands.empty() ? std::string("0") : tenThousands) + unit;
}

std::expected<long long, HorseDetailsError> Strict(std::string_view line, const StrictField& field, DetailLabel label) {
  auto value = StrictInteger(Field(line, field.span));
  if (!value) {
    // The message gives the field's byte position and length before the parser's own message.
    const std::string where =
        " (" + std::to_string(field.span.pos) + " バイト目から " + std::to_string(field.span.len) + " バイト): ";
    // The label's index equals the number of labels before it, which is filledLabels.
    return std::unexpected(HorseDetailsError{field.name + where + value.error().message, static_cast<int>(label)});
  }
  return *value;
}

// The prize labels, each set only when its amounts are numbers.
std::expected<void, HorseDetailsError> FillPrizes(HorseDetails& details, std::string_view line) {
  // Both parts are checked before lblSouSyokin is written, so a failure leaves it unchanged. A
  // main prize failure comes after, with the total already written.
  const auto first = Strict(line, kPrizeFirstPart, L::lblSouSyokin);
  if (!first) return std::unexpected(first.error());
  const auto second = Strict(line, kPrizeSecondPart, L::lblSouSyokin);
  if (!second) return std::unexpected(second.error());
  details[L::lblSouSyokin] = PrizeText(*first + *second);

  const auto mainPrize = Strict(line, kMainPrize, L::lblHonSyokin);
  if (!mainPrize) return std::unexpected(mainPrize.error());
  details[L::lblHonSyokin] = PrizeText(*mainPrize);
  return {};
}

// 逃2 先5 差1 追0: finishes in the first two by running style.
std::expected<std::string, HorseDetailsError> StyleText(std::string_view line) {
  std::string text;
  for (int p = 0; p < 4; ++p) {
    // Built per style because StrictField holds only a pointer; the string lives through the
    // Strict call.
    const std::string name = std::string("連対脚質の") + kStyleNames[p];
    const auto count = Strict(line, {hf::RecordCount(hf::kRunningStyleGroup, p), name.c_str()}, L::lblKyakusitu);
    if (!count) return std::unexpected(count.error());
    // The same names go as they are into the UTF-8 message and through ToCp932 into the CP932
    // label.
    text += (p == 0 ? "" : " ") + ToCp932(kStyleNames[p]) + std::to_string(*count);
  }
  return text;
}

std::string TrimmedAt(std::string_view line, FieldSpan span) { return std::string(Trim(Field(line, span))); }

}  // namespace

const char* DetailLabelName(DetailLabel label) { return kLabelNames[static_cast<size_t>(label)]; }

HorseDetails::HorseDetails() {
  // Every label from lbl1 onwards holds a counts text, so each starts at zero counts.
  for (size_t k = static_cast<size_t>(L::lbl1); k < Labels.size(); ++k) Labels[k] = CountsText({});
}

std::expected<void, HorseDetailsError> FillHorseDetails(HorseDetails& details, std::string_view line,
                                                        std::string_view sexAgeCoat) {
  // The grid is cleared before any label, so even a label failure leaves it empty.
  for (PastRunRow& row : details.Rows) row.Cells.fill({});

  details[L::lblSeinen] = sexAgeCoat;
  details[L::lblUmakigou] = HorseMark(Field(line, hf::kHorseMark));
  details[L::lblSanti] = Birthplace(Field(line, hf::kBirthplace));
  details[L::lblSeisansya] = TrimmedAt(line, hf::kBreeder);
  details[L::lblBanusi] = TrimmedAt(line, hf::kOwner);
  details[L::lblChokyosi] = TrimmedAt(line, hf::kTrainer) + TrainingCentreMark(Field(line, hf::kTrainingCentre));
  // On a prize failure the labels before it are already written.
  if (auto prizes = FillPrizes(details, line); !prizes) return prizes;
  details[L::lblTiti] = TrimmedAt(line, hf::kSire);
  details[L::lblHaha] = TrimmedAt(line, hf::kDam);
  details[L::lblHahaTiti] = TrimmedAt(line, hf::kDamSire);
  details[L::lblHahaHaha] = TrimmedAt(line, hf::kDamDam);
  auto style = StyleText(line);
  if (!style) return std::unexpected(style.error());
  details[L::lblKyakusitu] = std::move(*style);
  details[L::lbl1] = CountsText(CareerCounts(line));
  for (const RecordLabel& record : kRecordLabels) details[record.label] = RecordText(line, record);

  for (int k = 0; k < horse_field::kPastRuns; ++k) {
    // Run k (0 being the most recent) goes to row index kPastRuns-1-k: with five runs, run 0 lands
    // in grid row 5.
    auto filled = FillPastRunRow(details.Rows[static_cast<size_t>(horse_field::kPastRuns - 1 - k)], line, k);
    if (!filled) {
      return std::unexpected(
          HorseDetailsError{"通過順位 (" + std::to_string(k + 1) + "走前): " + filled.error().message, kDetailLabels});
    }
  }
  return {};
}

std::vector<std::string> DetailLabelLines(const HorseDetails& details, int count) {
  std::vector<std::string> lines;
  // count is capped at 39; zero or less gives no lines.
  for (int k = 0; k < count && k < kDetailLabels; ++k) {
    lines.push_back(std::string(kLabelNames[static_cast<size_t>(k)]) + "\t" + details.Labels[static_cast<size_t>(k)]);
  }
  return lines;
}

std::vector<std::string> PastRunRowLines(const HorseDetails& details) {
  std::vector<std::string> lines;
  for (size_t r = 0; r < details.Rows.size(); ++r) {
    const PastRunRow& row = details.Rows[r];
    // The row's kind is written as its integer value.
    std::string line = "row " + std::to_string(r + 1) + "\t" + std::to_string(static_cast<int>(row.Kind));
    for (const std::string& cell : row.Cells) line += "\t" + cell;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace orvane
