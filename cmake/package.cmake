# `cpack -G DEB` in a Release build: a Debian package of what install.cmake
# installs, under /usr, with its library dependencies computed from the
# program (dpkg-shlibdeps), the program stripped, and a Debian revision, so
# that the changelog it carries is changelog.Debian.gz.
set(CPACK_PACKAGE_NAME zav)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vormo Software")
set(CPACK_PACKAGE_CONTACT "Vormo Software <zav@vormo-software.be>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "table-tennis tournament manager for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "ZAV (Zavelmatch) runs the competitions of a table-tennis tournament
from the organizers' table, in a terminal: up to twenty categories,
registration, pools and their round robins, knockout rounds paired by hand,
results set by set, rankings, the passage to the next round, print files,
save and restore. It is a full-screen program in French, with its manual
on F1 at the page of every screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "tmux")
include(CPack)
