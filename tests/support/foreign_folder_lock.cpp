/*
 * Takes the folder lock through an open of its own, and closes that handle when destroyed.
 */
#include "support/foreign_folder_lock.hpp"

namespace orvane::test {

ForeignFolderLock::ForeignFolderLock(const std::filesystem::path& folder) {
  folder_lock_platform::Handle handle{};
  // If the open fails, no handle is kept, Held() stays false, and the destructor closes nothing.
  if (folder_lock_platform::Open(folder, handle) != folder_lock_platform::Opened::kOk) return;
  handle_ = handle;
  held_ = folder_lock_platform::TryLock(handle);
}

ForeignFolderLock::~ForeignFolderLock() {
  if (handle_) folder_lock_platform::Close(*handle_);
}

}  // namespace orvane::test
