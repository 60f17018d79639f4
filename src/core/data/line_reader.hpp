#pragma once
// Reading the data files line by line.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/line_splitter.hpp"

namespace orvane {

// Splits record file bytes into lines: a line ends at LF (a CR before it is
// part of the line end); a CR not followed by LF is dropped; a 0x1A byte at
// the start of a line ends the file.
std::vector<std::string> SplitRecordLines(std::string_view bytes);

// Hands the file's bytes to `splitter` piece by piece until it wants no more,
// then finishes it; a message naming the file when it cannot be read.
std::expected<void, std::string> FeedFile(const std::filesystem::path& path, LineSplitter& splitter);

// Why `splitter` stopped, for the user (UTF-8), ending in the sentence that
// the data cannot be loaded: `what` names the lines ("レース").
std::string LineFaultText(const LineSplitter& splitter, std::string_view what);

// The whole file as bytes, or a message naming the file when it cannot be read.
std::expected<std::string, std::string> ReadFileBytes(const std::filesystem::path& path);

// True for a file there whose owner may not write it: the user protects it.
bool IsMarkedReadOnly(const std::filesystem::path& file);

// Writes bytes to a temporary file beside `path` and renames it into place, so
// a failure never leaves a half-written file or destroys the old one. A file
// marked read-only is not replaced: a rename would go over it unasked.
std::expected<void, std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace orvane
