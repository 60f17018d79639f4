#pragma once
// Other programs run by the benchmarks, timed as a user would meet them:
// from the start of the process.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orvane::bench {

using Seconds = std::chrono::duration<double>;

// Runs `argv` (the program looked up on PATH) to its end; false when it
// could not start or did not end with exit code 0.
bool RunToEnd(const std::vector<std::string>& argv);

struct ProcessTimes {
  Seconds wall;  // from its start to its end
  Seconds cpu;   // user and system time of the process
};

// Runs `argv` to its end with its standard output thrown away, and gives
// what the whole process took; nullopt when it could not start or did not
// end with exit code 0.
std::optional<ProcessTimes> TimeToEnd(const std::vector<std::string>& argv);

// Runs `argv` and gives the time from its start until it writes its first
// byte to standard output, once it has ended with exit code 0; nullopt when
// it could not start, wrote nothing or failed.
std::optional<Seconds> TimeToFirstOutput(const std::vector<std::string>& argv);

}  // namespace orvane::bench
