# cpack -G DEB in a build folder: a Debian package of exactly what cmake
# --install installs (no test, benchmark or tool is installed), for /usr.
# scripts/package-check builds, installs and runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <developers@orvane.example.jp>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.orvane.example.jp/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Handicapping of Japanese (JRA) horse races")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Orvane loads a JRA race day's data (LHA archives of Shift-JIS record\n"
       "files), evaluates every runner from its last runs, scores it with\n"
       "per-course parameter files, marks six horses and suggests bets.\n"
       "\n"
       "The package holds the desktop program, orvane-cli (the headless tool\n"
       "for scripting) with orvane-cli-pdf, and sample course parameter files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The default preset builds with debug information; a package ships without it.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, found by dpkg-shlibdeps (dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pdf command and the desktop program pick a Japanese font; without one
# the texts print as boxes.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)

include(CPack)
