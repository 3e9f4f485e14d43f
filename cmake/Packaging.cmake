# The programs go in games and their resources in share/games/quorvel, as for a game; the game finds those in
# ../share/games/quorvel and the notifier beside itself, wherever it is installed.
set(GAMES_DIR games)

# Who answers for the package, with an address. The owner sets it here, or gives -DQUORVEL_MAINTAINER=...
set(QUORVEL_MAINTAINER "Quorvel developers <maintainer@example.org>"
    CACHE STRING "The name and address that the Debian package gives as its maintainer")

set(PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(PACKAGING_BUILD_DIR ${PROJECT_BINARY_DIR}/packaging)
set(DOC_DIR share/doc/quorvel)

install(TARGETS quorvel quorvel-notifier DESTINATION ${GAMES_DIR})
# A stripping install also drops what the plain strip keeps and a package has no use for: the names of the
# compiler and the linker.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GAMES_DIR}/quorvel\"
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${GAMES_DIR}/quorvel-notifier\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
")
install(FILES ${PACKAGING_DIR}/games.quorvel.Quorvel.metainfo.xml DESTINATION share/metainfo)
install(FILES assets/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME quorvel.png)
install(FILES ${PACKAGING_DIR}/copyright DESTINATION ${DOC_DIR})

# Some files name the folders that the game is installed in, which are known only as it installs: packaging
# installs into /usr, whatever the build was configured with. So these are made then, with @PREFIX@ standing
# for that folder and @GAME@ for the game.
# quorvel_install_configured(<file> <path>) installs it as <path> in the prefix, compressed if that ends in .gz.
function(quorvel_install_configured file path)
  cmake_path(GET path FILENAME name)
  cmake_path(GET path PARENT_PATH folder)
  set(made ${PACKAGING_BUILD_DIR}/installed/${name})
  string(REGEX REPLACE "\\.gz$" "" plain ${made})
  set(compress "")
  if(NOT plain STREQUAL made)
    set(compress "execute_process(COMMAND gzip -9nf [[${plain}]] COMMAND_ERROR_IS_FATAL ANY)")
  endif()
  install(CODE "
    set(PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    set(GAME \"\${CMAKE_INSTALL_PREFIX}/${GAMES_DIR}/quorvel\")
    configure_file([[${file}]] [[${plain}]] @ONLY)
    ${compress}
    file(INSTALL [[${made}]] DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${folder}\")
  ")
endfunction()

# Not every desktop session has the games folder on its PATH, so the desktop entry names the game in full.
quorvel_install_configured(${PACKAGING_DIR}/quorvel.desktop.in share/applications/quorvel.desktop)
# The repository's README is for working on the game; the installed one is for playing it.
quorvel_install_configured(${PACKAGING_DIR}/player-README.md.in ${DOC_DIR}/README.md)

# LICENSES.md names the shipped material where it lies in the source tree; the installed copy names it where
# it is installed.
set(installedLicenses ${PACKAGING_BUILD_DIR}/installed/LICENSES.md)
install(CODE "
  file(READ [[${PROJECT_SOURCE_DIR}/LICENSES.md]] notices)
  string(REPLACE \"`data/\" \"`\${CMAKE_INSTALL_PREFIX}/${RESOURCE_INSTALL_DIR}/data/\" notices \"\${notices}\")
  file(WRITE [[${installedLicenses}]] \"\${notices}\")
  file(INSTALL [[${installedLicenses}]] DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${DOC_DIR}\")
")

# The changelog, the AppStream release, the program's --version and the shipped backend must all tell the same
# version. The game offers an upgrade whenever its backend names another one than its own.
set(BACKEND_CONFIGURATION ${PROJECT_SOURCE_DIR}/data/backend/Configuration/qvl-config.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PACKAGING_DIR}/changelog.in
             ${PACKAGING_DIR}/games.quorvel.Quorvel.metainfo.xml ${BACKEND_CONFIGURATION})
file(STRINGS ${PACKAGING_DIR}/changelog.in latest LIMIT_COUNT 1)
file(READ ${PACKAGING_DIR}/games.quorvel.Quorvel.metainfo.xml metainfo)
string(FIND "${latest}" "quorvel (${PROJECT_VERSION})" changelogAt)
string(FIND "${metainfo}" "<release version=\"${PROJECT_VERSION}\"" metainfoAt)
if(NOT changelogAt EQUAL 0 OR metainfoAt LESS 0)
  message(FATAL_ERROR "packaging/changelog.in and the AppStream file need an entry for ${PROJECT_VERSION}")
endif()
file(READ ${BACKEND_CONFIGURATION} backendConfiguration)
string(JSON backendVersion ERROR_VARIABLE backendError GET "${backendConfiguration}" version)
if(NOT backendVersion STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/backend/Configuration/qvl-config.json must give the version ${PROJECT_VERSION}, "
                      "not \"${backendVersion}\"")
endif()
configure_file(${PACKAGING_DIR}/changelog.in ${PACKAGING_BUILD_DIR}/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${PACKAGING_BUILD_DIR}/changelog
                OUTPUT_FILE ${PACKAGING_BUILD_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PACKAGING_BUILD_DIR}/changelog.gz DESTINATION ${DOC_DIR})

# Manual pages in section 6, as for games, made from each program's --help and the sections in
# packaging/<program>.h2m.
find_program(HELP2MAN help2man REQUIRED)
add_custom_target(manuals ALL)
function(quorvel_manual program name)
  set(page ${PACKAGING_BUILD_DIR}/${program}.6)
  set(sections ${PACKAGING_DIR}/${program}.h2m)
  add_custom_command(OUTPUT ${page}
                     COMMAND ${HELP2MAN} --no-info --section=6 --name=${name} --version-string=${PROJECT_VERSION}
                             --include=${sections} --output=${page} $<TARGET_FILE:${program}>
                     DEPENDS ${program} ${sections} COMMENT "Writing the manual page of ${program}" VERBATIM)
  target_sources(manuals PRIVATE ${page})
  quorvel_install_configured(${page} share/man/man6/${program}.6.gz)
endfunction()
quorvel_manual(quorvel "run a rail yard and drive its locomotives")
quorvel_manual(quorvel-notifier "hold and show the notifications of a Quorvel game")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "Buy locomotives, tracks and engineers, send trains out to work, and take
the cab yourself to switch, couple and haul. Played by mouse or touch.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-open finds the player's browser for the game's links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, ca-certificates, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
