# What `cmake --install` and the package put where, from GNUInstallDirs:
# the program in the binaries' folder, the help file and its index in the
# data folder the program was configured with.
install(TARGETS zav RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZAV_HELP_FILE} ${ZAV_HELP_INDEX} DESTINATION ${CMAKE_INSTALL_DATADIR}/zav)
