# The Windows package: one folder with the two programs, the Qt libraries and
# plugins they load, and the MinGW runtime (build-windows/stage/quorvel-<version>/),
# then an NSIS installer and a zip of that same folder in build-windows/package/.
#   cmake --build build-windows --target windows_package
if(NOT QUORVEL_QT)
  return()
endif()

set(runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  find_file(QUORVEL_RUNTIME_${dll} ${dll} PATHS ${QUORVEL_MINGW_RUNTIME_DIRS} NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  if(NOT QUORVEL_RUNTIME_${dll})
    message(FATAL_ERROR "${dll} not found in ${QUORVEL_MINGW_RUNTIME_DIRS}")
  endif()
  list(APPEND runtime ${QUORVEL_RUNTIME_${dll}})
endforeach()

set(QUORVEL_PACKAGE_NAME quorvel-${PROJECT_VERSION})
set(stage ${PROJECT_BINARY_DIR}/stage/${QUORVEL_PACKAGE_NAME})
set(package_dir ${PROJECT_BINARY_DIR}/package)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quorvel.nsi.in ${PROJECT_BINARY_DIR}/windows/quorvel.nsi @ONLY)

add_custom_target(windows_package
  COMMAND ${CMAKE_COMMAND}
    -D STAGE=${stage}
    -D PACKAGE_DIR=${package_dir}
    -D NAME=${QUORVEL_PACKAGE_NAME}
    -D STRIP=${CMAKE_STRIP}
    "-D PROGRAMS=$<TARGET_FILE:quorvel>;$<TARGET_FILE:quorvel-download>"
    "-D LIBRARIES=${runtime};$<TARGET_FILE:Qt6::Core>;$<TARGET_FILE:Qt6::Gui>;$<TARGET_FILE:Qt6::Widgets>"
    -D PLATFORM_PLUGIN=$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    -D STYLE_PLUGIN=$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
    "-D DOCUMENTS=${PROJECT_SOURCE_DIR}/LICENSE;${PROJECT_SOURCE_DIR}/README.md"
    -D NSI=${PROJECT_BINARY_DIR}/windows/quorvel.nsi
    -P ${CMAKE_CURRENT_LIST_DIR}/WindowsStage.cmake
  DEPENDS quorvel quorvel-download ${QUORVEL_WINDOWS_ICO}
  VERBATIM)
