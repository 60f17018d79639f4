#pragma once
// Fixed-width record access. Fields are addressed by 1-based byte position and
// byte length, exactly as the record layouts give them.
#include <string>
#include <string_view>

namespace orvane {

// Where a field lies in a record: 1-based byte position and byte length. The
// record layouts (*_layout.hpp) name every field the program reads.
struct FieldSpan {
  int pos;
  int len;
};

// The last byte position of the field.
constexpr int EndOf(FieldSpan field) { return field.pos + field.len - 1; }

// The parts of a date field written yyyymmdd (a race date, a past run's date).
namespace yyyymmdd_field {
inline constexpr int kLength = 8;
inline constexpr FieldSpan kYear{1, 4};
inline constexpr FieldSpan kMonth{5, 2};
inline constexpr FieldSpan kDay{7, 2};
}  // namespace yyyymmdd_field

// The field at 1-based position `pos`, `len` bytes long; shorter or empty
// where the line ends earlier.
std::string_view Field(std::string_view line, int pos, int len);
inline std::string_view Field(std::string_view line, FieldSpan field) { return Field(line, field.pos, field.len); }

// Removes leading and trailing bytes 0..32 (blanks, control characters).
// A full-width blank is two bytes above 32 and therefore stays.
std::string_view Trim(std::string_view text);

// Field and Trim together, as most text fields are read.
std::string TrimmedField(std::string_view line, int pos, int len);
inline std::string TrimmedField(std::string_view line, FieldSpan field) {
  return TrimmedField(line, field.pos, field.len);
}

}  // namespace orvane
