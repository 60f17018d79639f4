#pragma once
// Splitting text into lines piece by piece, so that a file is never held
// whole and a limit ends the reading as soon as it is passed.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace orvane {

enum class LineEnds {
  // The data files: a line ends at LF, a CR anywhere is dropped, and the byte
  // 0x1A at the start of a line ends the text.
  kLf,
  // A line ends at CR, at LF or at CR LF.
  kCrOrLf,
};

struct LineLimits {
  size_t maxLines = SIZE_MAX;
  size_t maxLineBytes = SIZE_MAX;  // the bytes a line keeps (no line end, no CR)
};

enum class LineFault { kNone, kTooManyLines, kLineTooLong };

class LineSplitter {
 public:
  using Sink = std::function<void(std::string_view line)>;

  LineSplitter(LineEnds ends, LineLimits limits, Sink sink) : ends_(ends), limits_(limits), sink_(std::move(sink)) {}

  // Splits the next bytes of the text, handing every complete line to the
  // sink. False once the text has ended or a limit was passed: nothing more
  // is read.
  bool Feed(std::string_view bytes);
  // The end of the text: its last line when no line end closed it.
  void Finish();

  LineFault Fault() const { return fault_; }
  const LineLimits& Limits() const { return limits_; }
  // Lines handed over so far (on a fault, 1-based: the line that passed the limit).
  size_t LineNumber() const { return lines_; }

 private:
  void FeedLf(std::string_view& bytes);
  void FeedCrOrLf(std::string_view& bytes);
  bool Take(std::string_view piece, bool dropCr);
  void EndLine();

  LineEnds ends_;
  LineLimits limits_;
  Sink sink_;
  std::string line_;
  size_t lineBytes_ = 0;  // kept in the current line
  bool open_ = false;     // the current line has a byte
  bool afterCr_ = false;  // kCrOrLf: an LF now ends nothing
  bool done_ = false;
  size_t lines_ = 0;
  LineFault fault_ = LineFault::kNone;
};

}  // namespace orvane
