# What an installation holds besides the programs (their install rules sit
# beside their targets), and the Debian package that scripts/package makes
# from it with CPack.
include(GNUInstallDirs)

set(QUORVEL_PACKAGE_MAINTAINER "The Quorvel developers <quorvel@example.org>" CACHE STRING
  "Maintainer field of the Debian package")

set(dist ${PROJECT_SOURCE_DIR}/dist)
install(FILES ${dist}/org.quorvel.Quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/org.quorvel.Quorvel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${dist}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${dist}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvel)

# Man pages are installed compressed, as Debian's man expects them; -n keeps
# the time stamp out, so that the same page gives the same bytes.
set(man_pages quorvel quorvel-download quorvel-sim)
set(man_gz)
foreach(page IN LISTS man_pages)
  set(source ${PROJECT_SOURCE_DIR}/man/${page}.1)
  set(gz ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${gz}
    DEPENDS ${source} VERBATIM)
  list(APPEND man_gz ${gz})
endforeach()
add_custom_target(quorvel_man ALL DEPENDS ${man_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "download GPS loggers at flying competitions")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorvel downloads the flight log of a GPS logger over a serial line and saves
the parts the operator chooses as IGC flight-recorder files, one per
competitor and task. The package holds the window (quorvel), the same
download without a window (quorvel-download) and a simulated logger on a
pseudo-terminal for training and tests (quorvel-sim).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the programs link (Qt and the C++
# runtime) with the versions they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
