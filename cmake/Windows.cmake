# The Windows build (MinGW-w64 from Linux, cmake/mingw-w64.cmake; scripts/windows
# drives it). Windows 10 or later, the wide-character API, and the tests run
# under Wine.
add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 UNICODE _UNICODE)

# The MinGW runtime the programs load: beside them once installed, through
# WINEPATH in the build tree.
set(QUORVEL_MINGW_RUNTIME_DIRS /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
  CACHE STRING "Folders holding libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll")

# GoogleTest from Debian's source, built by the same compiler.
set(QUORVEL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source (Debian package googletest)")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QUORVEL_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${lib})
    add_library(GTest::${lib} ALIAS ${lib})
  endif()
endforeach()

# ctest runs each test program through Wine (cmake/wine-run: WINEDEBUG=-all,
# the runtime's folders on WINEPATH, the prefix in WINEPREFIX or one of the
# build's own); tests/CMakeLists.txt registers each program whole.
set(QUORVEL_WINE_PATH "")
foreach(dir IN LISTS QUORVEL_MINGW_RUNTIME_DIRS)
  string(APPEND QUORVEL_WINE_PATH "Z:${dir};")
endforeach()
if(QUORVEL_QT)
  get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
  get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
  string(APPEND QUORVEL_WINE_PATH "Z:${qt_bin};")
endif()
string(REPLACE "/" "\\\\" QUORVEL_WINE_PATH "${QUORVEL_WINE_PATH}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)

# The icon, as Windows takes it: one .ico of the PNG sizes the desktop
# package installs (icotool, package icoutils), and the resource that puts it
# into quorvel.exe.
set(icon_dir ${PROJECT_SOURCE_DIR}/dist/icons/hicolor)
set(QUORVEL_WINDOWS_ICO ${PROJECT_BINARY_DIR}/windows/quorvel.ico)
add_custom_command(OUTPUT ${QUORVEL_WINDOWS_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
  COMMAND icotool -c -o ${QUORVEL_WINDOWS_ICO}
    ${icon_dir}/16x16/apps/org.quorvel.Quorvel.png ${icon_dir}/24x24/apps/org.quorvel.Quorvel.png
    ${icon_dir}/32x32/apps/org.quorvel.Quorvel.png ${icon_dir}/48x48/apps/org.quorvel.Quorvel.png
    ${icon_dir}/64x64/apps/org.quorvel.Quorvel.png ${icon_dir}/128x128/apps/org.quorvel.Quorvel.png
    -r ${icon_dir}/256x256/apps/org.quorvel.Quorvel.png
  DEPENDS ${icon_dir}/16x16/apps/org.quorvel.Quorvel.png ${icon_dir}/256x256/apps/org.quorvel.Quorvel.png
  VERBATIM)
# The resource compiler reads the icon from the folder it runs in, so the
# resource names it by its whole path; the target makes sure it is made
# before any program that carries it (the program is in another folder).
add_custom_target(windows_icon DEPENDS ${QUORVEL_WINDOWS_ICO})
# Each program's resource: the icon, shown by Explorer and the task bar, and
# the version that Explorer's Details page and the installed programs read.
# quorvel_windows_resource(<target> <description>) adds it to the program.
function(quorvel_windows_resource target description)
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  set(numbers ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
  if(PROJECT_VERSION_PATCH)
    set(numbers ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  endif()
  file(WRITE ${rc}.in "1 ICON \"${QUORVEL_WINDOWS_ICO}\"
1 VERSIONINFO
FILEVERSION ${numbers}
PRODUCTVERSION ${numbers}
FILEOS 0x40004
FILETYPE 0x1
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040904B0\"
    BEGIN
      VALUE \"CompanyName\", \"The Quorvel developers\"
      VALUE \"FileDescription\", \"${description}\"
      VALUE \"FileVersion\", \"${PROJECT_VERSION}\"
      VALUE \"InternalName\", \"${target}\"
      VALUE \"LegalCopyright\", \"GNU General Public License, version 3 or later\"
      VALUE \"OriginalFilename\", \"${target}.exe\"
      VALUE \"ProductName\", \"Quorvel\"
      VALUE \"ProductVersion\", \"${PROJECT_VERSION}\"
    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x409, 1200
  END
END
")
  configure_file(${rc}.in ${rc} COPYONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${QUORVEL_WINDOWS_ICO})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} windows_icon)
endfunction()
