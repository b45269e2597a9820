# What `cmake --install` and the package put where, from GNUInstallDirs:
# the program in the binaries' folder, the help file and its index in the
# data folder the program was configured with, the man pages (English and
# French, compressed as Debian wants them: gzip -9n, no name or time in
# the header), the desktop entry, and the copyright and changelog files.
find_program(ZAV_GZIP gzip REQUIRED)

set(ZAV_DOC_FILES)
# zav_gzip(SOURCE OUTPUT): OUTPUT is SOURCE compressed with gzip -9n.
function(zav_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${ZAV_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
  set(ZAV_DOC_FILES ${ZAV_DOC_FILES} ${output} PARENT_SCOPE)
endfunction()

set(man ${CMAKE_BINARY_DIR}/man)
configure_file(${CMAKE_SOURCE_DIR}/data/man/zav.1 ${man}/en/zav.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/man/zav.fr.1 ${man}/fr/zav.1 @ONLY)
zav_gzip(${man}/en/zav.1 ${man}/en/zav.1.gz)
zav_gzip(${man}/fr/zav.1 ${man}/fr/zav.1.gz)
zav_gzip(${CMAKE_SOURCE_DIR}/data/debian/changelog.Debian ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_target(zav_docs ALL DEPENDS ${ZAV_DOC_FILES})

install(TARGETS zav RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZAV_HELP_FILE} ${ZAV_HELP_INDEX} DESTINATION ${CMAKE_INSTALL_DATADIR}/zav)
install(FILES ${man}/en/zav.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${man}/fr/zav.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1)
install(FILES ${CMAKE_SOURCE_DIR}/data/zav.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/debian/copyright ${CMAKE_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
