/*
 * Gives the test process one private temporary folder and each test an empty folder inside it.
 * ProcessTempFolder holds a ProcessFolder as a function-local static, so the folder is made on the
 * first call only. It is removed, with everything in it, when statics are destroyed at exit.
 * FolderForThisTest names a subfolder after the running test's suite and name, and clears that
 * subfolder before returning it.
 */
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace orvane::test {
namespace {

class ProcessFolder {
 public:
  // A new folder of a random name, only the owner's (as mkdtemp makes it, which
  // Windows lacks): creating a folder fails when the name is taken.
  ProcessFolder() {
    const std::filesystem::path base(::testing::TempDir());
    std::random_device random;
    // create_directory returns false for a name already taken, so a clash moves on to another
    // random name; after 100 clashes the constructor throws.
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = base / ("orvane-test-" + std::to_string(random()));
      std::error_code ec;
      if (std::filesystem::create_directory(path_, ec)) {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        return;
      }
    }
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
  }
  ~ProcessFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ProcessTempFolder() {
  static const ProcessFolder folder;
  return folder.Path();
}

std::filesystem::path FolderForThisTest() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      ProcessTempFolder() / (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace orvane::test
