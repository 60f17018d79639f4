/*
 * Splits text into lines in pieces. Feed passes each remaining chunk to FeedLf or FeedCrOrLf,
 * which find the next line end, append the bytes before it through Take and close the line with
 * EndLine, which calls the sink. State carries across Feed calls, so a line or a CR LF split
 * between pieces is joined. done_ stops all further work once 0x1A, a limit or Finish is reached.
 */
#include "core/data/line_splitter.hpp"

namespace orvane {

bool LineSplitter::Feed(std::string_view bytes) {
  while (!done_ && !bytes.empty()) {
    if (ends_ == LineEnds::kLf) {
      FeedLf(bytes);
    } else {
      FeedCrOrLf(bytes);
    }
  }
  return !done_;
}

void LineSplitter::FeedLf(std::string_view& bytes) {
  // open_ is set by Take, so 0x1A counts only before the first byte of a line, even when that line
  // began in an earlier piece.
  if (!open_ && bytes.front() == '\x1A') {
    done_ = true;
    return;
  }
  const size_t end = bytes.find('\n');
  if (!Take(bytes.substr(0, end), true)) return;
  if (end == std::string_view::npos) {
    bytes = {};
    return;
  }
  bytes.remove_prefix(end + 1);
  EndLine();
}

void LineSplitter::FeedCrOrLf(std::string_view& bytes) {
  if (afterCr_) {
    afterCr_ = false;
    if (bytes.front() == '\n') {
      bytes.remove_prefix(1);
      return;
    }
  }
  const size_t end = bytes.find_first_of("\r\n");
  if (!Take(bytes.substr(0, end), false)) return;
  if (end == std::string_view::npos) {
    bytes = {};
    return;
  }
  // A CR is remembered so that an LF opening the next bytes, even in the next Feed, is skipped as
  // the second half of CR LF.
  afterCr_ = bytes[end] == '\r';
  bytes.remove_prefix(end + 1);
  EndLine();
}

// Adds bytes to the current line, run by run between the CRs it drops (a
// search per run, not a test per byte: the horse file is megabytes); false
// when the line grows past its limit.
bool LineSplitter::Take(std::string_view piece, bool dropCr) {
  if (piece.empty()) return true;
  open_ = true;
  while (!piece.empty()) {
    const size_t cr = dropCr ? piece.find('\r') : std::string_view::npos;
    const std::string_view run = piece.substr(0, cr);
    // The remaining room is compared instead of lineBytes_ + size, so the default SIZE_MAX limit
    // cannot overflow.
    if (run.size() > limits_.maxLineBytes - lineBytes_) {
      fault_ = LineFault::kLineTooLong;
      lines_ += 1;
      done_ = true;
      return false;
    }
    lineBytes_ += run.size();
    line_.append(run);
    piece.remove_prefix(cr == std::string_view::npos ? piece.size() : cr + 1);
  }
  return true;
}

void LineSplitter::EndLine() {
  // The line past maxLines is refused before it reaches the sink.
  if (lines_ == limits_.maxLines) {
    fault_ = LineFault::kTooManyLines;
    lines_ += 1;
    done_ = true;
    return;
  }
  lines_ += 1;
  sink_(line_);
  line_.clear();
  lineBytes_ = 0;
  open_ = false;
}

void LineSplitter::Finish() {
  if (!done_ && open_) EndLine();
  done_ = true;
}

}  // namespace orvane
