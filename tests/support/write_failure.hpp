#pragma once
// Making a write fail the two ways a user meets: a folder the program may not
// write into, and a full disk. The full disk is a file size limit
// (RLIMIT_FSIZE) on the test process for the time of the write only. (A forked
// child would be simpler to contain, but a fork of a process with threads, the
// fake service's or Qt's, can hang on a lock another thread held.)
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

namespace orvane::test {

enum class WriteFailure { ReadOnlyFolder, DiskFull };

std::string WriteFailureName(WriteFailure failure);
inline void PrintTo(WriteFailure failure, std::ostream* out) { *out << WriteFailureName(failure); }

// Why this platform, or this user, cannot make `failure`; nullopt when it can.
std::optional<std::string> CannotMake(WriteFailure failure);

// Runs `write` while no file can grow past `limitBytes` (a write past it
// fails with EFBIG, as on a full disk) and gives back the text it returned
// (the message the user gets); nullopt when it threw. Not on Windows (see
// CannotMake).
std::optional<std::string> RunWithFileSizeLimit(std::uint64_t limitBytes, const std::function<std::string()>& write);

// Every file and folder below `folder`, by relative path (folders end in
// "/"), with the bytes of each file. Equal snapshots before and after a
// failed write mean that nothing changed and no temporary file was left.
using FolderSnapshot = std::map<std::string, std::string>;
FolderSnapshot SnapshotOf(const std::filesystem::path& folder);

// One writer of the program, made to fail in a folder of the test's own.
struct FailingWrite {
  const char* name;
  // Puts the earlier files into the folder.
  std::function<void(const std::filesystem::path& folder)> prepare;
  // Runs the writer over them and gives the message the user gets.
  std::function<std::string(const std::filesystem::path& folder)> write;
  // The message for each failure; "{folder}" stands for the folder.
  std::string readOnlyMessage;
  std::string diskFullMessage;
  // The folder made read-only, relative to the folder ("" for the folder itself).
  std::filesystem::path readOnlyPart = {};
};

inline void PrintTo(const FailingWrite& write, std::ostream* out) { *out << write.name; }

// The parameter of a table of writers crossed with both failures, and the
// test name it gives ("Writer_DiskFull").
using FailingWriteParam = std::tuple<FailingWrite, WriteFailure>;
std::string FailingWriteName(const ::testing::TestParamInfo<FailingWriteParam>& info);
template <typename Writers>
auto WithEveryFailure(const Writers& writers) {
  return ::testing::Combine(::testing::ValuesIn(writers),
                            ::testing::Values(WriteFailure::ReadOnlyFolder, WriteFailure::DiskFull));
}

// In a folder of the running test: prepares it, makes the write fail (a full
// disk of `limitBytes`) and expects the message, and every file below the
// folder as it was, byte for byte, with nothing added; then expects the same
// write without the failure to succeed and change the folder. Skips what
// CannotMake names.
void ExpectFailsCleanly(const FailingWriteParam& param, std::uint64_t limitBytes);

}  // namespace orvane::test
