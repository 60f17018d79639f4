// Where the program folder and its course parameter files are found.
#include "core/data/program_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/data/platform_paths.hpp"
#include "support/scoped_env.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::ScopedEnv;

// Where the per-user data folder is taken from.
#ifdef _WIN32
constexpr const char* kUserDataVariable = "LOCALAPPDATA";
#else
// Each test points this variable into its own layout, so that UserDataFolder never resolves to the
// real user's folder.
constexpr const char* kUserDataVariable = "XDG_DATA_HOME";
#endif

// An installed prefix (prefix/bin, prefix/share/orvane/Data), a --home folder,
// an $ORVANE_HOME folder and the per-user data folder's parent, all in one folder.
struct Layout {
  // remove_all makes every run start empty. Only bin and the installed Data folder are created;
  // the other roots are left missing so that the resolve test can check the chosen one gets
  // created.
  explicit Layout(fs::path base) : base(std::move(base)) {
    fs::remove_all(this->base);
    fs::create_directories(Bin());
    fs::create_directories(Installed());
  }
  fs::path Bin() const { return base / "prefix/bin"; }
  fs::path Installed() const { return base / "prefix/share/orvane/Data"; }
  fs::path Home() const { return base / "home"; }
  fs::path EnvHome() const { return base / "env-home"; }
  fs::path UserData() const { return base / "user-data"; }

  fs::path base;
};

// One folder per test, named after the running test; the order test adds an index below it for
// each case.
fs::path TestFolder() {
  return test::ProcessTempFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The rows go from highest priority down, and each row drops the source above it to show which one
// comes next.
TEST(ProgramFolderTest, ResolvesInTheOrderHomeEnvironmentPortableProgramFolderUserFolder) {
  enum class Root { Home, EnvHome, Bin, UserData };
  const struct {
    const char* what;
    bool home;
    const char* orvaneHome;  // "" for an empty $ORVANE_HOME, nullptr for none
    bool portable;           // the marker lies beside the program
    Root root;
  } cases[] = {
      {"--home first", true, "set", true, Root::Home},
      {"then $ORVANE_HOME", false, "set", true, Root::EnvHome},
      {"an empty $ORVANE_HOME counts as none", false, "", true, Root::Bin},
      {"then the program's folder in a portable layout", false, nullptr, true, Root::Bin},
      {"else the user's data folder, however writable the program's folder is", false, nullptr, false, Root::UserData},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh layout for each case keeps a marker or folder created by one case from leaking into
    // the next.
    const Layout layout(TestFolder() / std::to_string(index++));
    if (c.portable) std::ofstream(layout.Bin() / ProgramFolder::kPortableMarkerName).put('\n');
    // envHome is empty both for "" and for nullptr. ScopedEnv gets nullptr to unset the variable
    // and "" to set it empty, and the string stays alive while the variable is in use.
    const std::string envHome = c.orvaneHome && *c.orvaneHome ? layout.EnvHome().string() : "";
    const ScopedEnv orvaneHome("ORVANE_HOME", c.orvaneHome ? envHome.c_str() : nullptr);
    const ScopedEnv userData(kUserDataVariable, layout.UserData().string().c_str());

    const auto home = c.home ? std::optional<fs::path>(layout.Home()) : std::nullopt;
    const ProgramFolder folder = ProgramFolder::Resolve(home, layout.Bin());

    // For "then $ORVANE_HOME", home is false and the variable is set, so EnvHome is expected. The
    // user's folder is expected as UserData()/"Orvane".
    const fs::path expected = c.root == Root::Home      ? layout.Home()
                              : c.root == Root::EnvHome ? layout.EnvHome()
                              : c.root == Root::Bin     ? layout.Bin()
                                                        : layout.UserData() / "Orvane";
    EXPECT_EQ(folder.Root(), expected);
    EXPECT_TRUE(fs::is_directory(expected)) << "the folder is created when missing";
  }
}

TEST(ProgramFolderTest, WithoutEnvironmentTheUserFolderIsTheOneGiven) {
  const Layout layout(TestFolder());
  const ScopedEnv orvaneHome("ORVANE_HOME", nullptr);
  // The third argument stands in for the per-user data folder. With no marker beside bin, Resolve
  // falls through to it, and it must not write the marker itself.
  const ProgramFolder folder = ProgramFolder::Resolve(std::nullopt, layout.Bin(), layout.base / "user");
  EXPECT_EQ(folder.Root(), layout.base / "user");
  EXPECT_FALSE(fs::exists(layout.Bin() / ProgramFolder::kPortableMarkerName));
}

TEST(ProgramFolderTest, UserDataFolderFollowsXdgDataHomeElseHome) {
#ifdef _WIN32
  // On Windows the rest would test variables that the platform does not consult.
  GTEST_SKIP() << "Windows keeps the user's data under %LOCALAPPDATA%, not XDG_DATA_HOME or HOME";
#endif
  const ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
  EXPECT_EQ(UserDataFolder(), fs::path("/xdg/Orvane"));
  // With XDG_DATA_HOME unset, the folder falls back to HOME/.local/share/Orvane.
  const ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
  const ScopedEnv home("HOME", "/home/someone");
  EXPECT_EQ(UserDataFolder(), fs::path("/home/someone/.local/share/Orvane"));
}

TEST(ProgramFolderTest, TheBuildTreeIsPortable) {
  // The test binary's own folder carries the marker, so a run from the build tree resolves as
  // portable.
  EXPECT_TRUE(fs::is_regular_file(RunningExecutableDir() / ProgramFolder::kPortableMarkerName));
}

TEST(ProgramFolderTest, ParameterFilesComeFromTheFoldersOwnDataElseFromThoseInstalledBesideTheProgram) {
  const Layout layout(TestFolder());
  const ProgramFolder folder = ProgramFolder::Resolve(layout.Home(), layout.Bin());
  // equivalent rather than equality, because the installed path may be spelled differently, for
  // example through "..".
  EXPECT_TRUE(fs::equivalent(folder.DataFolder(), layout.Installed()));

  // The same object now returns Home/Data, so the choice of data folder is made on each call, not
  // once in Resolve.
  fs::create_directories(layout.Home() / "Data");
  EXPECT_EQ(folder.DataFolder(), layout.Home() / "Data");
}

TEST(InstalledDataFolder, LiesInTheShareFolderBesideTheProgramsFolder) {
  // Found by going up from bin to its parent, then down into share/orvane/Data.
  EXPECT_EQ(InstalledDataFolder("/opt/orvane/bin"), fs::path("/opt/orvane/share/orvane/Data"));
}

TEST(InstalledDataFolder, TheBuildTreeMirrorsTheInstalledLayout) {
  // ORVANE_BINARY_DIR names the build tree, and its bin folder must be where the tests run from.
  EXPECT_TRUE(fs::equivalent(RunningExecutableDir(), fs::path(ORVANE_BINARY_DIR) / "bin"));
  const fs::path root = TestFolder();
  fs::create_directories(root);
  // A root without its own Data falls back to the folder installed beside the test executable,
  // which holds a real parameter file.
  const fs::path data = ProgramFolder(root).DataFolder();
  EXPECT_EQ(data, InstalledDataFolder(RunningExecutableDir()));
  EXPECT_TRUE(fs::is_regular_file(data / "04S1600.dat"));
}

}  // namespace
}  // namespace orvane
