# Build speed: a fresh build of both presets must fit the suite's time on two
# cores. No effect on what is built or how it behaves.

# lld links the Qt and sanitizer programs in about a third of the time of the
# default linker. (MSVC's linker would only warn about the unknown option.)
if(NOT MSVC)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ORVANE_HAVE_LLD)
  if(ORVANE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Precompiled headers: the standard library, Qt and GoogleTest headers are
# parsed once per kind of target instead of once per file. Targets whose
# compile flags are the same share one (REUSE_FROM). Off with
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON; ccache does not cache files that use
# them, so they are left out when ccache is the compiler launcher.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

set(ORVANE_PCH_STD
    <algorithm> <array> <chrono> <expected> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <span> <sstream> <string> <string_view> <utility> <vector>)
set(ORVANE_PCH_QT
    <QApplication> <QColor> <QDir> <QFile> <QFont> <QLabel> <QMainWindow> <QMenu> <QPainter> <QPixmap>
    <QSettings> <QString> <QStringList> <QTableView> <QWidget>)
# The race sheet and orvane-cli-pdf have Qt Gui only.
set(ORVANE_PCH_QT_GUI <QColor> <QFont> <QPainter> <QPixmap> <QString> <QStringList> <QTextDocument>)
set(ORVANE_PCH_GTEST <gmock/gmock.h> <gtest/gtest.h>)


# Debug info: line tables and function names (-g1) are what backtraces,
# sanitizer reports and profiles read; the variables and types of a full -g
# make an optimised file take up to twice as long to compile. -DORVANE_DEBUG_INFO=-g
# for a debugger's view of the variables.
set(ORVANE_DEBUG_INFO "-g1" CACHE STRING "Debug-info flag of the RelWithDebInfo and Debug builds")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND ORVANE_DEBUG_INFO)
  # After CMake's own -g on the command line, so this level is the one that holds.
  add_compile_options("$<$<CONFIG:RelWithDebInfo,Debug>:${ORVANE_DEBUG_INFO}>")
endif()

# The core libraries in batches too (unity build), but only where no benchmark
# times them: a batch lets the optimiser inline across files.
option(ORVANE_CORE_UNITY_BUILD "Compile the core libraries in batches (unity build)" OFF)
