#include "support/write_failure.hpp"

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/temp_folder.hpp"

namespace orvane::test {
namespace fs = std::filesystem;

std::string WriteFailureName(WriteFailure failure) {
  return failure == WriteFailure::ReadOnlyFolder ? "ReadOnlyFolder" : "DiskFull";
}

std::optional<std::string> CannotMake(WriteFailure failure) {
#ifdef _WIN32
  if (failure == WriteFailure::ReadOnlyFolder) return "Windows creates files in a read-only folder all the same";
  return "Windows has no limit on a process's file size to stand in for a full disk";
#else
  if (failure == WriteFailure::ReadOnlyFolder && geteuid() == 0) return "root writes into read-only folders";
  return std::nullopt;
#endif
}

namespace {

// Takes the write permission off a folder while it lives, and gives it back
// so that the test can clean up.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)), before_(fs::status(folder_).permissions()) {
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  ~ReadOnlyFolder() {
    std::error_code ignored;
    fs::permissions(folder_, before_, ignored);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

 private:
  fs::path folder_;
  fs::perms before_;
};

#ifndef _WIN32
// While it lives no file of this process, nor of a program it starts, grows
// past `bytes`, and SIGXFSZ no longer ends the process: a write past the limit
// fails with EFBIG, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = std::min(static_cast<rlim_t>(bytes), before_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
};
#endif

// `write` with `failure` in force: `folder` read-only or a full disk of `limitBytes`.
std::optional<std::string> RunFailingWrite(WriteFailure failure, const fs::path& folder, std::uint64_t limitBytes,
                                           const std::function<std::string()>& write) {
  if (failure == WriteFailure::DiskFull) return RunWithFileSizeLimit(limitBytes, write);
  const ReadOnlyFolder readOnly(folder);
  return write();
}

}  // namespace

std::optional<std::string> RunWithFileSizeLimit(std::uint64_t limitBytes, const std::function<std::string()>& write) {
#ifdef _WIN32
  (void)limitBytes, (void)write;
  throw std::logic_error(*CannotMake(WriteFailure::DiskFull));
#else
  const FileSizeLimit limit(limitBytes);
  try {
    return write();
  } catch (...) {
    return std::nullopt;
  }
#endif
}

FolderSnapshot SnapshotOf(const fs::path& folder) {
  FolderSnapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_directory()) {
      snapshot[name + "/"];
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      snapshot[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  return snapshot;
}

void ExpectFailsCleanly(const FailingWriteParam& param, std::uint64_t limitBytes) {
  const auto& [write, failure] = param;
  if (const auto why = CannotMake(failure)) GTEST_SKIP() << *why;
  const fs::path folder = FolderForThisTest();
  write.prepare(folder);
  const FolderSnapshot before = SnapshotOf(folder);
  const auto message = RunFailingWrite(failure, folder / write.readOnlyPart, limitBytes,
                                       [&write, &folder] { return write.write(folder); });
  std::string expected = failure == WriteFailure::ReadOnlyFolder ? write.readOnlyMessage : write.diskFullMessage;
  for (size_t at; (at = expected.find("{folder}")) != std::string::npos;) expected.replace(at, 8, folder.string());
  EXPECT_EQ(message, expected);
  EXPECT_EQ(SnapshotOf(folder), before);
  // Without the failure the same write goes through and changes the folder.
  EXPECT_EQ(write.write(folder), "");
  EXPECT_NE(SnapshotOf(folder), before);
}

std::string FailingWriteName(const ::testing::TestParamInfo<FailingWriteParam>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + WriteFailureName(std::get<1>(info.param));
}

}  // namespace orvane::test
