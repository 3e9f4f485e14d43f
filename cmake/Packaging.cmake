# The game finds its resources in ../share/quorvel and the notifier beside itself, wherever it is installed.
install(TARGETS quorvel quorvel-notifier DESTINATION bin)
install(FILES packaging/quorvel.desktop DESTINATION share/applications)
install(FILES packaging/games.quorvel.Quorvel.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME quorvel.png)
install(FILES README.md LICENSES.md DESTINATION share/doc/quorvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_CONTACT "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION "Buy locomotives, tracks and engineers, send trains out to work, and take
the cab yourself to switch, couple and haul. Played by mouse or touch.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, ca-certificates")
include(CPack)
