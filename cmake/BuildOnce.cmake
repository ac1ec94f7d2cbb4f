# Building the tree once, and building less of it again.
#
# A compiler cache, when there is one: the four builds of a CI run, and a
# fresh clone's rebuild of what an earlier clone compiled, take their objects
# from it. CCACHE_BASEDIR (scripts/test sets it to the tree) makes the paths
# relative, so that a clone in another folder hits too. The sloppiness lets
# the cache take sources compiled against a precompiled header; the depend
# mode takes the headers from the compiler's dependency file instead of
# running the preprocessor once more for each source it has not seen.
find_program(QUORVEL_CCACHE ccache)
option(QUORVEL_USE_CCACHE "Compile through ccache when it is installed" ON)
if(QUORVEL_CCACHE AND QUORVEL_USE_CCACHE)
  foreach(lang C CXX)
    if(NOT CMAKE_${lang}_COMPILER_LAUNCHER OR CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "^[^;]*ccache$")
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=true
        ${QUORVEL_CCACHE})
    endif()
  endforeach()
endif()

# Precompiled headers: Qt's and GoogleTest's headers are parsed once for a
# program or library of several sources, not once for each of them.
option(QUORVEL_PCH "Precompile Qt's and GoogleTest's headers for targets of several sources" ON)
if(QUORVEL_PCH AND CMAKE_CXX_COMPILER_LAUNCHER AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # ccache takes a source compiled against GCC's precompiled header only when
  # the preprocessor marks where the header goes.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

set(QUORVEL_PCH_STD <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory> <optional> <string>
  <vector>)
set(QUORVEL_PCH_QTCORE <QString> <QStringList> <QObject> <QTimer> <QDir> <QFile> <QFileInfo>)
set(QUORVEL_PCH_QTWIDGETS <QApplication> <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QPlainTextEdit>
  <QTabWidget> <QTableView> <QComboBox> <QCheckBox> <QMainWindow>)

# quorvel_precompile(<target>): the headers its sources share, precompiled,
# chosen by what it links directly (GoogleTest, Qt Core, Widgets, Test). The
# targets of one set of headers and the same compile options share one
# precompiled header, made by a target of its own that defines nothing else
# (a program's own definitions stay out of what the others read), so that
# the tree precompiles a handful of headers, not one for each target.
function(quorvel_precompile target)
  if(NOT QUORVEL_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  # Qt's compiled-in resources are data.
  if(NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY" OR target MATCHES "_resources_[0-9]+$")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  if(NOT links)
    set(links "")
  endif()
  set(headers ${QUORVEL_PCH_STD})
  set(gtest OFF)
  set(core OFF)
  set(widgets OFF)
  foreach(lib IN LISTS links)
    if(lib MATCHES "^(GTest::|quorvel_test_support$)")
      set(gtest ON)
    endif()
    if(lib MATCHES "^(Qt6::Core|quorvel_platform|quorvel_app|quorvel_editors|quorvel_test_qt_main|Qt6::Widgets)$")
      set(core ON)
    endif()
    if(lib MATCHES "^(quorvel_app|quorvel_editors|quorvel_test_qt_main|Qt6::Widgets)$")
      set(widgets ON)
    endif()
    # <QTest> stays out: it takes each test folder's own build folder
    # (QT_TESTCASE_BUILDDIR), which would make the header one a folder.
    if(lib MATCHES "^(Qt6::Test|quorvel_test_qt_main)$")
      set(gtest ON)
    endif()
  endforeach()
  if(gtest)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(core)
    list(APPEND headers ${QUORVEL_PCH_QTCORE})
  endif()
  if(widgets)
    list(APPEND headers ${QUORVEL_PCH_QTWIDGETS})
  endif()
  # Targets of the same headers and compile options are noted under one key;
  # quorvel_precompile_shared() gives each key its precompiled header.
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(NOT options)
    set(options "")
  endif()
  # Qt makes the code position-independent (-fPIE in a program, -fPIC in a
  # library), which a precompiled header must match.
  quorvel_links_qt(${target} qt)
  set(program OFF)
  if(qt AND type STREQUAL "EXECUTABLE")
    set(program ON)
  endif()
  string(MD5 key "${headers}|${options}|${qt}|${program}")
  set(libraries "")
  if(qt AND NOT core)
    list(APPEND libraries Qt6::Core)
  endif()
  if(gtest)
    list(APPEND libraries GTest::gtest)
  endif()
  if(core)
    list(APPEND libraries Qt6::Core)
  endif()
  if(widgets)
    list(APPEND libraries Qt6::Widgets)
  endif()
  list(LENGTH sources count)
  get_property(keys GLOBAL PROPERTY QUORVEL_PCH_KEYS)
  if(NOT key IN_LIST keys)
    set_property(GLOBAL APPEND PROPERTY QUORVEL_PCH_KEYS ${key})
    set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_HEADERS ${headers})
    set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_OPTIONS "${options}")
    set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_LIBRARIES ${libraries})
    set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_SOURCES 0)
    set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_PROGRAM ${program})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUORVEL_PCH_${key}_TARGETS ${target})
  get_property(total GLOBAL PROPERTY QUORVEL_PCH_${key}_SOURCES)
  math(EXPR total "${total} + ${count}")
  set_property(GLOBAL PROPERTY QUORVEL_PCH_${key}_SOURCES ${total})
endfunction()

# Each set of headers shared by at least three sources is precompiled once,
# by a target of its own: an object library of one empty source (a program
# of an empty main, for programs that link Qt) with those
# compile options and the libraries that bring the headers' folders and
# definitions, and that defines nothing of a program's own (so no program's
# definitions end up in what the others read).
function(quorvel_precompile_shared)
  get_property(keys GLOBAL PROPERTY QUORVEL_PCH_KEYS)
  set(number 0)
  foreach(key IN LISTS keys)
    get_property(total GLOBAL PROPERTY QUORVEL_PCH_${key}_SOURCES)
    if(total LESS 3)
      continue()
    endif()
    get_property(headers GLOBAL PROPERTY QUORVEL_PCH_${key}_HEADERS)
    get_property(options GLOBAL PROPERTY QUORVEL_PCH_${key}_OPTIONS)
    get_property(libraries GLOBAL PROPERTY QUORVEL_PCH_${key}_LIBRARIES)
    get_property(targets GLOBAL PROPERTY QUORVEL_PCH_${key}_TARGETS)
    math(EXPR number "${number} + 1")
    set(donor quorvel_pch_${number})
    set(empty ${PROJECT_BINARY_DIR}/pch/${donor}.cpp)
    get_property(program GLOBAL PROPERTY QUORVEL_PCH_${key}_PROGRAM)
    if(program)
      file(WRITE ${empty} "int main() { return 0; }\n")
      add_executable(${donor} ${empty})
    else()
      file(WRITE ${empty} "")
      add_library(${donor} OBJECT ${empty})
    endif()
    set_target_properties(${donor} PROPERTIES COMPILE_OPTIONS "${options}" AUTOMOC OFF UNITY_BUILD OFF)
    # GoogleTest found where the tests are is not seen from here.
    if("GTest::gtest" IN_LIST libraries AND NOT TARGET GTest::gtest)
      find_package(GTest REQUIRED)
    endif()
    target_link_libraries(${donor} PRIVATE ${libraries})
    target_precompile_headers(${donor} PRIVATE ${headers})
    foreach(target IN LISTS targets)
      target_precompile_headers(${target} REUSE_FROM ${donor})
    endforeach()
  endforeach()
endfunction()

# quorvel_test_code_folder(<folder>): the test programs' own sources (not the
# code they test, which keeps the build's flags) compiled with less
# optimisation and line tables only, when the build optimises: half the
# compile time of a test file, and stacks and sanitizer reports still name
# file and line.
option(QUORVEL_LIGHT_TEST_CODE "Compile the test programs' own sources with -O1 -g1 in optimised builds" ON)
function(quorvel_test_code_folder folder)
  if(NOT QUORVEL_LIGHT_TEST_CODE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY")
      target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release>:-O1;-g1>")
      # At -O1 GCC takes Qt's std::optional<QString> for uninitialised.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release>:-Wno-maybe-uninitialized>")
      endif()
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    quorvel_test_code_folder(${sub})
  endforeach()
endfunction()

# Unity builds: a target's sources compiled a few at a time as one source, so
# that the headers they share (the core's, GoogleTest's, Qt's) are parsed and
# their inline code compiled once a batch, not once a file. A source whose
# file-local names clash with another's is marked SKIP_UNITY_BUILD_INCLUSION
# in its folder. The batch is small enough to keep the cores of a large
# machine busy, large enough to spare a small one most of the work.
option(QUORVEL_UNITY "Compile the sources of each program and library a few at a time as one" ON)
set(QUORVEL_UNITY_BATCH 6 CACHE STRING "Sources a unity batch holds")
function(quorvel_unity target)
  get_target_property(type ${target} TYPE)
  if(NOT QUORVEL_UNITY OR NOT type MATCHES "EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORVEL_UNITY_BATCH})
endfunction()

# quorvel_links_qt(<target> <out-var>): whether <target> links Qt, directly
# or through the libraries it links.
function(quorvel_links_qt target out)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^Qt6::")
      set(${out} ON PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${item})
      get_target_property(links ${item} LINK_LIBRARIES)
      get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        if(link AND NOT link MATCHES "^\\$<")
          list(APPEND pending ${link})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} OFF PARENT_SCOPE)
endfunction()

# A target that links no Qt has nothing for moc: no moc step, and no empty
# source of moc's to compile.
function(quorvel_moc_only_qt target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  quorvel_links_qt(${target} qt)
  if(NOT qt)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# quorvel_build_once(): precompiled headers, unity batches and moc only
# where needed, for every target of the tree.
function(quorvel_build_once)
  quorvel_build_once_folder(${PROJECT_SOURCE_DIR})
  quorvel_precompile_shared()
endfunction()

function(quorvel_build_once_folder folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    quorvel_moc_only_qt(${target})
    quorvel_precompile(${target})
    quorvel_unity(${target})
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subfolders)
    quorvel_build_once_folder(${sub})
  endforeach()
endfunction()
