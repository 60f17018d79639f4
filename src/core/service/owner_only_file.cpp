#include "core/service/owner_only_file.hpp"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane {

#ifdef _WIN32
bool MakeOwnerOnlyFile(const std::filesystem::path&) { return true; }
#else
bool MakeOwnerOnlyFile(const std::filesystem::path& file) {
  // O_NOFOLLOW: a link planted in the file's place is not followed to another file.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  const bool tightened = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  return ::close(fd) == 0 && tightened;
}
#endif

}  // namespace orvane
