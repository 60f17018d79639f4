#include "support/foreign_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvane::test {

ForeignFolderLock::ForeignFolderLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

ForeignFolderLock::~ForeignFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace orvane::test
