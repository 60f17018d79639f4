#pragma once
// Sets (or, with nullptr, removes) an environment variable for the time of a
// test and puts back what was there before.
#include <optional>
#include <string>

namespace orvane::test {

class ScopedEnv {
 public:
  // Windows knows no empty variable: there an empty value removes it.
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace orvane::test
