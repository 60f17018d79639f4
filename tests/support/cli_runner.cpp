/*
 * Runs the command-line program in a child process and captures what it prints. Standard input,
 * output and error are redirected to unlinked temporary files, and the child is waited for before
 * the outputs are read back. Because the outputs are files rather than pipes, a child that prints
 * a lot never blocks, and no reader thread is needed. A failure to set up the input or to fork
 * gives an exit code of -1.
 */
#include "support/cli_runner.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.hpp"

namespace orvane::test {
namespace {

// An unlinked temporary file: each run gets its own, so tests may run in parallel.
int AnonymousFile() {
  // mkstemp rewrites the XXXXXX in place, so the name must be a writable buffer. Unlinking at once
  // leaves the file reachable only through the descriptor, and it vanishes when that is closed.
  std::string name = (ProcessTempFolder() / "cli-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

// An anonymous file holding `bytes`, read from its start.
int FileHolding(std::string_view bytes) {
  const int fd = AnonymousFile();
  // A short write or a failed rewind closes the descriptor and returns -1, so the child never
  // starts with partial input.
  if (fd >= 0 &&
      (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || lseek(fd, 0, SEEK_SET) != 0)) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string ReadAll(int fd) {
  std::string text;
  // The child inherited the same open file, so its writes moved the shared offset to the end;
  // rewind before reading.
  lseek(fd, 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

std::vector<std::string> CliRun::Lines() const {
  std::vector<std::string> lines;
  std::istringstream text(out);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

CliRun RunCli(const std::filesystem::path& cli, const std::filesystem::path& home,
              const std::vector<std::string>& arguments, std::string_view input) {
  return RunCliWhile(cli, home, arguments, input, {});
}

CliRun RunCliWhile(const std::filesystem::path& cli, const std::filesystem::path& home,
                   const std::vector<std::string>& arguments, std::string_view input,
                   const std::function<void(pid_t)>& whileRunning) {
  std::vector<std::string> argv{cli.string(), "--home", home.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const int inFd = FileHolding(input), outFd = AnonymousFile(), errFd = AnonymousFile();
  CliRun run;
  // Without an input file there is no fork, and exitCode stays -1.
  const pid_t pid = inFd >= 0 ? fork() : -1;
  if (pid == 0) {
    dup2(inFd, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only when execv fails; _exit skips the parent's atexit handlers and stdio flushing,
    // and 127 marks the failed exec.
    _exit(127);
  }
  int status = 0;
  if (pid > 0 && whileRunning) whileRunning(pid);
  if (pid > 0) waitpid(pid, &status, 0);
  // A child killed by a signal has no exit status, so it is recorded as -1.
  run.exitCode = pid > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (inFd >= 0) close(inFd);
  run.out = ReadAll(outFd);
  run.err = ReadAll(errFd);
  return run;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace orvane::test
