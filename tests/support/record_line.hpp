#pragma once
// Builds a fixed-width record line by placing fields at their 1-based byte
// positions, the way the record layouts describe them.
#include <string>
#include <string_view>

#include "core/data/record.hpp"

namespace orvane::test {

class RecordLine {
 public:
  explicit RecordLine(size_t length = 0) : bytes_(length, ' ') {}

  // Places raw bytes at `pos`, growing the line with blanks when needed.
  RecordLine& Put(int pos, std::string_view bytes);
  // Places a number zero-padded to `width` digits.
  RecordLine& Put(int pos, int value, int width);
  // Places UTF-8 text as CP932, blank-padded (or cut) to `width` bytes.
  RecordLine& PutText(int pos, std::string_view utf8, int width);

  // The same at a field of a record layout, the width being the field's.
  RecordLine& Put(FieldSpan field, std::string_view bytes) { return Put(field.pos, bytes); }
  RecordLine& Put(FieldSpan field, int value) { return Put(field.pos, value, field.len); }
  RecordLine& PutText(FieldSpan field, std::string_view utf8) { return PutText(field.pos, utf8, field.len); }

  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace orvane::test
