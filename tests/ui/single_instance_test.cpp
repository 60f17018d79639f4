// One program per user: a second start asks the first to come to the front.
#include "ui/app/single_instance.hpp"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ui/base/per_user_server.hpp"
#include "ui/support/main_window_fixture.hpp"

namespace orvane::ui::test {
namespace {

// Each name joins this process's id with the test's own word, so parallel test runs and the
// separate tests never meet on one local server name.
QString UniqueName(const char* what) {
  return QStringLiteral("OrvaneMutexTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(what));
}

TEST(SingleInstanceTest, TheNameIsTheMutexName) {
  EXPECT_TRUE(SingleInstance::DefaultName().endsWith(QStringLiteral("OrvaneMutex")));
}

TEST(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItselfAndDoesNotRun) {
  SingleInstance first(UniqueName("raise"));
  ASSERT_TRUE(first.Claim());
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
  SingleInstance second(UniqueName("raise"));
  EXPECT_FALSE(second.Claim());
  // The request may already have arrived while the second instance was claiming, so a signal
  // already counted passes at once; otherwise the spy runs the event loop for up to 3000 ms
  // waiting for it.
  EXPECT_TRUE(raised.size() == 1 || raised.wait(3000));
}

TEST(SingleInstanceTest, ASecondStartHandsItsFileToTheFirst) {
  SingleInstance first(UniqueName("file"));
  ASSERT_TRUE(first.Claim());
  QSignalSpy raised(&first, &SingleInstance::RaiseRequested);
  QSignalSpy handed(&first, &SingleInstance::FileHandedOver);
  // Any character of a file name arrives as it was, a line end included.
  const QString file = QStringLiteral("/tmp/データ %1\n#2.lzh");
  SingleInstance second(UniqueName("file"));
  EXPECT_FALSE(second.Claim(file));
  ASSERT_TRUE(handed.size() == 1 || handed.wait(3000));
  // handed.front() is the first emission's argument list and its first argument is the file name,
  // compared character for character with what the second start sent.
  EXPECT_EQ(handed.front().front().toString(), file);
  // Handing over a file also raises the first instance, and does so exactly once.
  EXPECT_EQ(raised.size(), 1);
}

// The running instance is asked only once it is known to be this user's.
TEST(SingleInstanceTest, AServerOfThisUsersOwnIsRecognised) {
  const QString name = UniqueName("owner");
  QLocalServer server;
  // UserAccessOption lets only the current user reach the socket, like the server of this user's
  // running instance.
  server.setSocketOptions(QLocalServer::UserAccessOption);
  ASSERT_TRUE(server.listen(name));
  QLocalSocket socket;
  socket.connectToServer(name);
  ASSERT_TRUE(socket.waitForConnected(3000));
  // ServedBySameUser is given the connected client side and must recognise the peer behind it as
  // this user's.
  EXPECT_TRUE(ServedBySameUser(socket));
}

#ifndef Q_OS_WIN
// The runtime folder of the tests: $XDG_RUNTIME_DIR and $TMPDIR set for the
// test's life, then put back.
class RuntimeFolderTest : public ::testing::Test {
 protected:
  // Both variables are saved before anything changes, and TMPDIR points into the temporary folder
  // so any fallback folder is made there and not in the real temp folder.
  RuntimeFolderTest() : xdg_(qgetenv("XDG_RUNTIME_DIR")), tmp_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", temp_.path().toLocal8Bit());
  }
  // TMPDIR is unset again when the saved value was empty, and otherwise restored.
  ~RuntimeFolderTest() override {
    qputenv("XDG_RUNTIME_DIR", xdg_);
    if (tmp_.isEmpty())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", tmp_);
  }
  // mkdir alone lets the umask clear bits, so 0777 under umask 022 would become 0755; the chmod
  // sets exactly `mode`.
  QString Folder(const char* name, mode_t mode) {
    const QString path = temp_.filePath(QString::fromUtf8(name));
    EXPECT_EQ(::mkdir(QFile::encodeName(path).constData(), mode), 0);
    ::chmod(QFile::encodeName(path).constData(), mode);  // past the umask
    return path;
  }
  // The fallback folder expected under TMPDIR, named after the effective user id, e.g. orvane-1000
  // for uid 1000.
  QString OwnFallback() const { return temp_.filePath(QStringLiteral("orvane-%1").arg(::geteuid())); }
  static mode_t Mode(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    // lstat looks at the path itself, not at a link's target, and only the permission bits are
    // kept.
    return info.st_mode & 0777;
  }

 private:
  QByteArray xdg_, tmp_;
  QTemporaryDir temp_;
};

TEST_F(RuntimeFolderTest, TheSocketLivesInTheUsersOwnRuntimeFolder) {
  const QString runtime = Folder("run", 0700);
  qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  EXPECT_EQ(SingleInstance::DefaultName(), runtime + QStringLiteral("/OrvaneMutex"));
}

TEST_F(RuntimeFolderTest, WithoutAPrivateRuntimeFolderAFolderOfTheUsersOwnIsMade) {
  // An empty value leaves XDG_RUNTIME_DIR empty; "open" points it at a folder others may read
  // (0755), which does not count as private either.
  for (const char* xdg : {"", "open"}) {
    SCOPED_TRACE(xdg);
    qputenv("XDG_RUNTIME_DIR", *xdg ? Folder(xdg, 0755).toLocal8Bit() : QByteArray());
    EXPECT_EQ(SingleInstance::DefaultName(), OwnFallback() + QStringLiteral("/OrvaneMutex"));
    EXPECT_EQ(Mode(OwnFallback()), 0700u);
  }
}

TEST_F(RuntimeFolderTest, AFolderOfTheUsersOwnLeftOpenIsClosedToOthers) {
  qunsetenv("XDG_RUNTIME_DIR");
  // The fallback folder exists beforehand and is open to everyone, so DefaultName must narrow it
  // to 0700 itself.
  Folder(QFileInfo(OwnFallback()).fileName().toUtf8().constData(), 0777);
  EXPECT_EQ(SingleInstance::DefaultName(), OwnFallback() + QStringLiteral("/OrvaneMutex"));
  EXPECT_EQ(Mode(OwnFallback()), 0700u);
}

// Someone else took the folder's name first (here a link to elsewhere): the
// program runs, unguarded, instead of ending without a word.
TEST_F(RuntimeFolderTest, ANameHeldBySomeoneElseNeverEndsTheProgram) {
  qunsetenv("XDG_RUNTIME_DIR");
  const QString elsewhere = Folder("elsewhere", 0700);
  // The fallback's name is taken by a symbolic link to another of the user's folders, which
  // DefaultName refuses with an empty name.
  ASSERT_TRUE(QFile::link(elsewhere, OwnFallback()));
  EXPECT_TRUE(SingleInstance::DefaultName().isEmpty());
  SingleInstance unguarded{QString()};
  // With an empty name Claim succeeds for each instance, so both of these run.
  EXPECT_TRUE(unguarded.Claim());
  SingleInstance another{QString()};
  EXPECT_TRUE(another.Claim());
}
#endif

TEST(SingleInstanceTest, ASocketLeftByAProgramThatDiedDoesNotBlockTheStart) {
  const QString name = UniqueName("stale");
  // On Unix a local server with a plain name has its socket in QDir::tempPath(), so this ordinary
  // file occupies the very path Claim must listen on.
  QFile stale(QDir(QDir::tempPath()).filePath(name));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  SingleInstance instance(name);
  EXPECT_TRUE(instance.Claim());
}

using RaiseTest = MainWindowFixture;

TEST_F(RaiseTest, TheFirstInstancesWindowIsRestoredFromMinimised) {
  TfrmOrvane& window = Start();
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  SingleInstance first(UniqueName("window"));
  ASSERT_TRUE(first.Claim());
  // Without this connection the raise request would reach the first instance but leave the window
  // alone.
  QObject::connect(&first, &SingleInstance::RaiseRequested, &window, &TfrmOrvane::BringToFront);
  SingleInstance second(UniqueName("window"));
  EXPECT_FALSE(second.Claim());
  // qWaitFor keeps the event loop running so the request sent over the socket can reach the first
  // instance and restore its window.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMinimized(); }, 3000));
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace orvane::ui::test
