/*
 * The constructor copies any earlier value into old_ before setting the variable; the destructor
 * sets that copy back, or removes the variable when there was none.
 */
#include "support/scoped_env.hpp"

#include <cstdlib>

namespace orvane::test {
namespace {

void Set(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");
#else
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
#endif
}

}  // namespace

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = std::getenv(name)) old_ = old;
  Set(name, value);
}

ScopedEnv::~ScopedEnv() { Set(name_, old_ ? old_->c_str() : nullptr); }

}  // namespace orvane::test
