#include "support/write_failure.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "support/temp_folder.hpp"

namespace orvane::test {
namespace fs = std::filesystem;

std::string WriteFailureName(WriteFailure failure) {
  return failure == WriteFailure::ReadOnlyFolder ? "ReadOnlyFolder" : "DiskFull";
}

namespace {

// Root writes into read-only folders all the same.
bool CanMake(WriteFailure failure) { return failure != WriteFailure::ReadOnlyFolder || geteuid() != 0; }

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

// From now on no file of this process, nor of a program it starts, grows past
// `bytes`; SIGXFSZ no longer ends it. For a child process only.
void LimitFileSize(std::uint64_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// `write` with `failure` in force: `folder` read-only (in this process) or a
// full disk of `limitBytes` (in a child process).
std::optional<std::string> RunFailingWrite(WriteFailure failure, const fs::path& folder, std::uint64_t limitBytes,
                                           const std::function<std::string()>& write) {
  if (failure == WriteFailure::DiskFull) return RunWithFileSizeLimit(limitBytes, write);
  const ReadOnlyFolder readOnly(folder);
  return write();
}

}  // namespace

std::optional<std::string> RunWithFileSizeLimit(std::uint64_t limitBytes, const std::function<std::string()>& write) {
  int channel[2];
  if (pipe(channel) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    LimitFileSize(limitBytes);
    int code = 0;
    try {
      const std::string text = write();
      for (size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(channel[1], text.data() + sent, text.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
    } catch (...) {
      code = 1;
    }
    // No destructors, no atexit handlers: they belong to the test process.
    _exit(code);
  }
  close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  return text;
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
  if (!CanMake(failure)) GTEST_SKIP() << "root writes into read-only folders";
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
