/*
 * Starts benchmark children with posix_spawnp, which looks the program up on PATH and passes this
 * process's environment, then waits for them with wait4. RunToEnd checks only how the child ended.
 * TimeToEnd sends standard output to /dev/null, times wall time from spawn to reap, and reads user
 * plus system time from wait4's resource usage. TimeToFirstOutput makes a pipe the child's
 * standard output and stops the clock at the first byte read from it.
 */
#include "common/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Starts `argv` with `actions` applied to its file descriptors; 0 when it could not start.
pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions) {
  // posix_spawnp takes non-const char pointers, so the arguments are copied and their buffers
  // pointed to.
  std::vector<std::string> arguments = argv;
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  return posix_spawnp(&child, pointers[0], actions, nullptr, pointers.data(), environ) == 0 ? child : 0;
}

bool EndedWell(pid_t child, rusage* usage = nullptr) {
  int status = 0;
  // A child killed by a signal or exiting nonzero counts as a failure.
  return wait4(child, &status, 0, usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Seconds Took(const timeval& time) {
  return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

}  // namespace

bool RunToEnd(const std::vector<std::string>& argv) {
  const pid_t child = Spawn(argv, nullptr);
  return child != 0 && EndedWell(child);
}

std::optional<ProcessTimes> TimeToEnd(const std::vector<std::string>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  const pid_t child = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  rusage usage{};
  if (child == 0 || !EndedWell(child, &usage)) return std::nullopt;
  return ProcessTimes{Clock::now() - start, Took(usage.ru_utime) + Took(usage.ru_stime)};
}

std::optional<Seconds> TimeToFirstOutput(const std::vector<std::string>& argv) {
  int pipeEnds[2];
  // Both ends close in the child on exec; it keeps only the copy on its standard output.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  const Clock::time_point start = Clock::now();
  const pid_t child = Spawn(argv, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must close here, or a child that writes nothing would leave the read
  // below blocked instead of seeing end of file.
  close(pipeEnds[1]);
  char byte = 0;
  const bool wrote = child != 0 && read(pipeEnds[0], &byte, 1) == 1;
  const Seconds taken = Clock::now() - start;
  close(pipeEnds[0]);
  if (child == 0 || !EndedWell(child) || !wrote) return std::nullopt;
  return taken;
}

}  // namespace orvane::bench
