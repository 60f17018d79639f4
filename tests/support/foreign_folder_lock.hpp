#pragma once
// The program folder's lock as another run holds it: taken through an open
// of its own, so this process's count of the locks it holds does not see it.
#include <filesystem>
#include <optional>

#include "core/data/folder_lock_platform.hpp"

namespace orvane::test {

class ForeignFolderLock {
 public:
  // Holds the lock of `folder`; Held() is false when another holds it already.
  explicit ForeignFolderLock(const std::filesystem::path& folder);
  ~ForeignFolderLock();
  ForeignFolderLock(const ForeignFolderLock&) = delete;
  ForeignFolderLock& operator=(const ForeignFolderLock&) = delete;

  bool Held() const { return held_; }

 private:
  std::optional<folder_lock_platform::Handle> handle_;
  bool held_ = false;
};

}  // namespace orvane::test
