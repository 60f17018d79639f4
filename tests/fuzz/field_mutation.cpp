/*
 * Changes one record of a data set input while keeping the rest byte for byte. The input is split
 * into files and then into lines. A random file that holds records is chosen, then one of its
 * records. That record is doubled, dropped or has one field from FieldsByDataFile rewritten to a
 * value of the field's width. The lines and files are then joined back the same way.
 */
#include "field_mutation.hpp"

#include <algorithm>
#include <vector>

#include "core/data/text_helpers.hpp"
#include "data_set_input.hpp"
#include "record_fields.hpp"

namespace orvane::fuzz {
namespace {

using Random = std::minstd_rand;

// `bound` must be at least 1; the result is uniform over 0 to bound - 1.
size_t Below(Random& random, size_t bound) { return std::uniform_int_distribution<size_t>(0, bound - 1)(random); }

// A file's lines without their LF; the piece after the last LF is the last element.
std::vector<std::string> Lines(std::string_view file) {
  std::vector<std::string> lines;
  // "a\nb\n" gives "a", "b" and "", and an empty file gives one empty line, so JoinLines rebuilds
  // the same bytes.
  for (size_t end; (end = file.find('\n')) != std::string_view::npos; file.remove_prefix(end + 1)) {
    lines.emplace_back(file.substr(0, end));
  }
  lines.emplace_back(file);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string file;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) file += '\n';
    file += lines[i];
  }
  return file;
}

// `value` right-aligned in `len` bytes, padded with zeros or blanks; its last
// bytes when it is longer.
std::string Fitted(long long value, size_t len, bool zeros) {
  std::string text = std::to_string(value);
  // Fitted(12345, 3, …) keeps "345". Zeros go before a sign, so Fitted(-5, 4, true) gives "00-5".
  if (text.size() >= len) return text.substr(text.size() - len);
  return std::string(len - text.size(), zeros ? '0' : ' ') + text;
}

std::string NumberOfWidth(size_t len, std::string_view current, Random& random) {
  long long top = 1;
  // top becomes 10^len, capped at 10^12 for wider fields: for len 3, top - 1 is 999 and -(top / 10
  // - 1) is -99, both exactly three bytes.
  for (size_t i = 0; i < len && top < 1'000'000'000'000LL; ++i) top *= 10;
  // The field's current text gives the off-by-one picks.
  const long long now = LenientInt(current);
  const long long picks[] = {0,
                             1,
                             -1,
                             top - 1,
                             -(top / 10 - 1),
                             now + 1,
                             now - 1,
                             17,
                             18,
                             19,
                             99,
                             999,
                             30,
                             31,
                             35,
                             static_cast<long long>(Below(random, static_cast<size_t>(top)))};
  // Half the values are padded with zeros, half with blanks.
  return Fitted(picks[Below(random, std::size(picks))], len, Below(random, 2) == 0);
}

std::string Filled(size_t len, Random& random, bool anyByte) {
  std::string text(len, ' ');
  for (char& c : text) {
    do {
      // Draws printable ASCII 0x20 to 0x7E, or any byte, and redraws LF and CR so the record keeps
      // its line.
      c = static_cast<char>(anyByte ? Below(random, 256) : 0x20 + Below(random, 0x5F));
    } while (c == '\n' || c == '\r');
  }
  return text;
}

// Full-width digits (0x82 0x4F on), and at times half a character at the end.
std::string DoubleByte(size_t len, Random& random) {
  std::string text;
  // For len 5 this writes two full-width digits and then a lone 0x83 lead byte.
  while (text.size() + 2 <= len) {
    text += '\x82';
    text += static_cast<char>(0x4F + Below(random, 10));
  }
  if (text.size() < len) text += '\x83';
  return text;
}

std::string ValueOfWidth(size_t len, std::string_view current, Random& random) {
  // Three cases in eight give numbers; the other five give blanks, a repeated mark, printable
  // bytes, any bytes or double-byte text.
  switch (Below(random, 8)) {
    case 0:
    case 1:
    case 2:
      return NumberOfWidth(len, current, random);
    case 3:
      return std::string(len, ' ');
    case 4:
      return std::string(len, "*-09"[Below(random, 4)]);
    case 5:
      return Filled(len, random, false);
    case 6:
      return Filled(len, random, true);
    default:
      return DoubleByte(len, random);
  }
}

void SetField(std::string& line, FieldSpan field, Random& random) {
  // The CR is taken off before editing so that padding and cuts never land after it, and it is put
  // back at the end.
  const bool crLf = line.ends_with('\r');
  if (crLf) line.pop_back();
  // Field positions are one-based.
  const auto start = static_cast<size_t>(field.pos - 1);
  const auto len = static_cast<size_t>(field.len);
  // One time in 32, the record is cut before the field instead.
  if (Below(random, 32) == 0) {
    line.resize(std::min(line.size(), start));  // the record ends before the field
  } else {
    // A line too short for the field is padded with blanks until the field exists.
    if (line.size() < start + len) line.resize(start + len, ' ');
    line.replace(start, len, ValueOfWidth(len, std::string_view(line).substr(start, len), random));
  }
  if (crLf) line += '\r';
}

}  // namespace

std::optional<std::string> MutateOneField(std::string_view input, Random& random) {
  const auto& fields = FieldsByDataFile();
  std::vector<std::string> files;
  for (std::string_view file : SplitInput(input, kDataFiles)) files.emplace_back(file);

  std::vector<size_t> withRecords;
  std::vector<std::vector<std::string>> lines;
  for (size_t f = 0; f < files.size(); ++f) {
    lines.push_back(Lines(files[f]));
    // A file counts as holding records when it has a line end or any bytes at all.
    if (lines[f].size() > 1 || !lines[f][0].empty()) withRecords.push_back(f);
  }
  if (withRecords.empty()) return std::nullopt;

  const size_t f = withRecords[Below(random, withRecords.size())];
  std::vector<std::string>& records = lines[f];
  // The piece after the last line end is no record unless it holds bytes.
  const size_t count = records.size() > 1 && records.back().empty() ? records.size() - 1 : records.size();
  const size_t r = Below(random, count);
  // One time in 24 the record is doubled, one time in 24 dropped, and otherwise one of its fields
  // is set.
  switch (Below(random, 24)) {
    case 0:
      records.insert(records.begin() + static_cast<std::ptrdiff_t>(r), records[r]);
      break;
    case 1:
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(r));
      break;
    default:
      // fields is indexed by the file's place in the input, so FieldsByDataFile must list the
      // files in split order.
      SetField(records[r], fields[f][Below(random, fields[f].size())], random);
  }
  files[f] = JoinLines(records);
  return JoinInput(files);
}

}  // namespace orvane::fuzz
