# What `cmake --install` puts in place and what `cpack -G DEB` packs: the two
# programs, their man pages, the documentation (share/doc/vexa) and the
# example scenes (share/vexa/scenes).
include(GNUInstallDirs)

install(TARGETS vexa rawview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/man/vexa.1 docs/man/rawview.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES docs/man/vexa-scene.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR} PATTERN man EXCLUDE)
install(DIRECTORY scenes/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vexa/scenes
        FILES_MATCHING PATTERN "*.vexa")

set(CPACK_PACKAGE_NAME vexa)
set(CPACK_PACKAGE_VENDOR "vexa developers")
set(CPACK_PACKAGE_CONTACT "vexa developers <vexa@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ray tracer driven by a small scene language, and its 256-colour viewer")
set(CPACK_PACKAGE_DESCRIPTION
    "vexa reads a scene in its own small language, traces it and writes a raw image file \
(and, when asked, a PNG). rawview shows such a file on an emulated 256-colour VGA card, \
in a window or in the terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# Depends is worked out from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
