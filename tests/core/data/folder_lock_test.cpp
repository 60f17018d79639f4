/*
 * Tests the lock that keeps a second program run out of a program folder. FolderLock::Acquire
 * returns either a lock or a message, and test::ForeignFolderLock plays the other run: its Held()
 * must be false while this process holds the folder and true once it is free. The cases cover
 * taking the lock again in the same process, moving it, being refused, a missing folder and a
 * plain file.
 */
#include "core/data/folder_lock.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/foreign_folder_lock.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;
using std::chrono::milliseconds;

TEST(FolderLock, KeepsOtherRunsOutUntilTheLastHolderReleasesIt) {
  const fs::path folder = test::FolderForThisTest();
  {
    auto outer = FolderLock::Acquire(folder, milliseconds(0));
    ASSERT_TRUE(outer.has_value()) << outer.error();
    {
      // Held again within the process, through another name of the same folder.
      const auto inner = FolderLock::Acquire(folder / "." / "", milliseconds(0));
      ASSERT_TRUE(inner.has_value()) << inner.error();
      EXPECT_FALSE(test::ForeignFolderLock(folder).Held());
    }
    EXPECT_FALSE(test::ForeignFolderLock(folder).Held());
    // Moving must not release the lock. Only when both the moved-from and the moved-to object end
    // at the closing brace can the other run take it.
    const FolderLock moved = std::move(*outer);
    EXPECT_FALSE(test::ForeignFolderLock(folder).Held());
  }
  EXPECT_TRUE(test::ForeignFolderLock(folder).Held());
}

TEST(FolderLock, SaysTheFolderIsInUseWhileAnotherRunHoldsIt) {
  const fs::path folder = test::FolderForThisTest();
  {
    const test::ForeignFolderLock other(folder);
    ASSERT_TRUE(other.Held());
    const auto refused = FolderLock::Acquire(folder, milliseconds(0));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), "プログラムフォルダー (" + folder.string() +
                                   ") は別の Orvane が使用中です。しばらくしてからもう一度お試しください。");
  }
  // Once the other holder's scope has ended, a zero-wait acquire succeeds.
  EXPECT_TRUE(FolderLock::Acquire(folder, milliseconds(0)).has_value());
}

// A folder that is not there holds no data set to protect; a file is no folder.
TEST(FolderLock, AMissingFolderNeedsNoLockAndAFileCannotBeLocked) {
  const fs::path folder = test::FolderForThisTest();
  EXPECT_TRUE(FolderLock::Acquire(folder / "missing", milliseconds(0)).has_value());
  std::ofstream(folder / "file") << "x";
  const auto file = FolderLock::Acquire(folder / "file", milliseconds(0));
  ASSERT_FALSE(file.has_value());
  EXPECT_THAT(file.error(), ::testing::HasSubstr("プログラムフォルダーを開けません"));
}

}  // namespace
}  // namespace orvane
